// SPDX-License-Identifier: MIT
#include "twips.h"

#include <QtMath>

namespace forms {

// Converts a place from twips to whole pixels, rounding each number separately: 100 twips at zoom
// 1 give 7.
QRect toPixels(const Twips& place, double zoom)
{
    auto pixels = [zoom](int twips) { return qRound(twips * zoom / twipsPerPixel); };
    return QRect(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

} // namespace forms
