// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

namespace screen {

// The largest rectangle with the aspect of `shape` that fits centred in `area`;
// what is left over either side is margin.
QRect fitAspect(const QSize& area, const QSizeF& shape);

// Maps window coordinates onto a picture of the given size: the window's first corner
// goes to the picture's top-left, its second corner to the bottom-right.
QTransform windowToPicture(const QRectF& window, const QSizeF& picture);

} // namespace screen
