// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <QImage>
#include <QResource>
#include <QSize>

namespace windowing {

// A picture kept in the program's resources as its bare pixels: premultiplied ARGB32 rows
// of `size`, beginning `pixelsAt` bytes in, stored uncompressed (rcc --no-compress). It is
// read in place, with no image decoder, decompressor or image plugin; null unless the
// resource holds exactly that.
QImage storedPicture(const QResource& stored, QSize size, qint64 pixelsAt = 0);
// Writes the picture's pixels as storedPicture reads them, at build time; whether all were
// written.
bool writeStoredPicture(QIODevice& file, const QImage& picture);

} // namespace windowing
