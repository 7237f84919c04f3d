// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace forms {

// Places and sizes are laid out in twips: 15 twips to a logical pixel.
constexpr int twipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The place in logical pixels, at a zoom.
QRect toPixels(const Twips& place, double zoom = 1);

} // namespace forms
