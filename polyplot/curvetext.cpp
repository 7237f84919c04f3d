// SPDX-License-Identifier: MIT
#include "curvetext.h"

#include <array>
#include <cmath>

namespace polyplot {

// Builds the polynomial's text term by term, from the highest power down. Sign and size are
// written separately, so the first term takes a bare minus or nothing, and later ones a spaced
// sign.
QString curveText(float a, float b, float c, float d, float e)
{
    const std::array<float, 5> coefficients{a, b, c, d, e};
    QString terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const float coefficient = coefficients[i];
        // Minus zero equals 0 too, so it never leaves a "-0x".
        if (coefficient == 0)
            continue;
        const auto power = int(coefficients.size() - 1 - i);
        if (terms.isEmpty())
            terms = coefficient < 0 ? QStringLiteral("-") : QString();
        else
            terms += coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        const double size = std::fabs(double(coefficient));
        // A size of 1 is dropped before x but kept as the constant; seven digits show 0.1f as 0.1.
        if (size != 1 || power == 0)
            terms += QString::number(size, 'g', 7);
        if (power >= 1)
            terms += u'x';
        if (power >= 2)
            terms += QStringLiteral(" の%1乗").arg(power);
    }
    return QStringLiteral("y = ") + (terms.isEmpty() ? QStringLiteral("0") : terms);
}

} // namespace polyplot
