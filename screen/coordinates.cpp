// SPDX-License-Identifier: MIT
#include "coordinates.h"

#include <algorithm>
#include <cmath>

namespace screen {

// Fits a shape into an area and maps window units to picture units; a 2 by 1 shape in 100 by 100
// becomes 100 by 50 at (0, 25).
QRect fitAspect(const QSize& area, const QSizeF& shape)
{
    const double scale = std::min(area.width() / std::abs(shape.width()), area.height() / std::abs(shape.height()));
    const QSize fitted(qRound(std::abs(shape.width()) * scale), qRound(std::abs(shape.height()) * scale));
    return {QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted};
}

QTransform windowToPicture(const QRectF& window, const QSizeF& picture)
{
    // Points are translated first, then scaled; a negative window height flips the y axis.
    return QTransform()
        .scale(picture.width() / window.width(), picture.height() / window.height())
        .translate(-window.left(), -window.top());
}

} // namespace screen
