// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace polyplot {

// The polynomial of these coefficients, highest degree first, as a reader hears it:
// "y = 2x + 1", "y = x の3乗 - 9x". Powers are written in words, since a raised "³" is
// read as "superscript 3" or as a plain 3.
QString curveText(float a, float b, float c, float d, float e);

} // namespace polyplot
