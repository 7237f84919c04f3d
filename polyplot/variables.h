// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace polyplot {

// The program's variables: single-precision, program-wide, living for the whole run.
struct Variables {
    float A = 0; // coefficients of x⁴, x³, x², x and the constant term, in the order typed
    float B = 0;
    float C = 0;
    float D = 0;
    float E = 0;
    float MM = 0;   // window x units per x unit
    float IKAI = 0; // window x of the first sample
    float II = 0;   // step between samples, in window x units
    float I = 0;    // window x of the current sample
    float Y = 0;    // window y of the current sample
    float N = 0;    // left and right ends of the horizontal grid lines
    float M = 0;
    float X = 0;   // counter of the grid loops
    float IR1 = 0; // colour of the current horizontal grid line
    QString introKey;
    QString menuKey;

    // The window y of the sample at window x `I` for the current coefficients. Throws
    // std::overflow_error when a step of the sum overflows.
    float KAN(float I) const;
};

} // namespace polyplot
