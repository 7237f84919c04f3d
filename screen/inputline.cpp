// SPDX-License-Identifier: MIT
#include "inputline.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

namespace screen {

QChar asciiForm(QChar c)
{
    static constexpr char16_t fullWidth[] = u"０１２３４５６７８９＋－\u2212．，ｅＥ\u3000";
    static constexpr char ascii[] = "0123456789+--.,eE ";
    static_assert(std::size(fullWidth) == std::size(ascii));
    const auto* const found = std::find(std::begin(fullWidth), std::end(fullWidth) - 1, c.unicode());
    return found == std::end(fullWidth) - 1 ? c : QChar(ascii[found - fullWidth]);
}

std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count)
{
    // Plain decimal notation only: toDouble() alone would also take "inf" and "nan".
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    QString ascii = line;
    std::transform(ascii.begin(), ascii.end(), ascii.begin(), asciiForm);
    const QStringList fields = ascii.split(QLatin1Char(','));
    if (fields.size() != count)
        return std::nullopt;
    QList<float> numbers;
    for (const QString& field : fields) {
        bool converted = false;
        const double value = field.toDouble(&converted);
        if (!number.match(field).hasMatch() || !converted || std::abs(value) > FLT_MAX)
            return std::nullopt;
        numbers.append(static_cast<float>(value));
    }
    return numbers;
}

} // namespace screen
