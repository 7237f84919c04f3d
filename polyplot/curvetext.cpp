// SPDX-License-Identifier: MIT
#include "curvetext.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace polyplot {

// Builds the equation in one pass from the highest power down, skipping zero coefficients. The
// sign goes in first, as a prefix on the first term shown and as a joining operator later, so the
// number after it is written from its magnitude.
QString curveText(float a, float b, float c, float d, float e)
{
    const std::array<float, 5> coefficients{a, b, c, d, e};
    QString terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const float coefficient = coefficients[i];
        if (coefficient == 0)
            continue;
        const auto power = int(coefficients.size() - 1 - i);
        if (terms.isEmpty())
            terms = coefficient < 0 ? QStringLiteral("-") : QString();
        else
            terms += coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        const double size = std::fabs(double(coefficient));
        // A factor of 1 is dropped except in the constant, which would otherwise leave no digit:
        // 0,0,1,0,1 ends in "+ 1", not in a bare "+ ".
        const QString factor = size != 1 || power == 0 ? QString::number(size, 'g', 7) : QString();
        if (power == 0)
            terms += factor;
        else if (power == 1)
            terms += factor + u'x';
        else
            //: A term: its factor (none for 1), then x to the power %2.
            terms +=
                QCoreApplication::translate("polyplot::curveText", "%1x の%2乗").arg(factor, QString::number(power));
    }
    return QStringLiteral("y = ") + (terms.isEmpty() ? QStringLiteral("0") : terms);
}

} // namespace polyplot
