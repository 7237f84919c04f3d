// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace forms {

// Reads the number a text begins with: leading blanks, an optional sign, digits with at
// most one decimal point and an optional exponent. The full-width digits, signs, point,
// "ｅ"/"Ｅ" and the ideographic space, and the minus sign U+2212, count as their ASCII
// forms. Text that does not begin with a number gives 0; a number beyond the range of a
// double gives the largest finite value of its sign.
double leadingNumber(QStringView text);

// The standard number-to-text form: up to 15 significant digits, no trailing zeros,
// a 0 before the point below 1, no sign unless negative ("0.5", "-0.5", "2").
// Magnitudes that need an exponent are written as 1E+16, 1E-05.
QString standardNumberText(double value);

// The standard form after one blank when the value is not negative (" 3", "-1").
QString paddedNumberText(double value);

} // namespace forms
