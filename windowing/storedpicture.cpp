// SPDX-License-Identifier: MIT
#include "storedpicture.h"

namespace windowing {

QImage storedPicture(const QResource& stored, QSize size, qint64 pixelsAt)
{
    if (stored.compressionAlgorithm() != QResource::NoCompression || size.isEmpty() || pixelsAt < 0
        || stored.size() != pixelsAt + qint64(size.width()) * size.height() * 4)
        return {};
    // The resource's bytes are the program's own, there for as long as it runs.
    return QImage(stored.data() + pixelsAt, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
}

bool writeStoredPicture(QIODevice& file, const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !pixels.isNull()
           && file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes())
                  == pixels.sizeInBytes();
}

} // namespace windowing
