// SPDX-License-Identifier: MIT
#include "inputline.h"

#include "typednumbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace screen {

namespace {

// The field with an input method's dash made a minus where a sign stands: first, after
// blanks, and right after the exponent's letter. Anywhere else it stays, and the field
// is no number.
QString withSigns(QString field)
{
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool signPlace = i == 0 || field[i - 1].isSpace() || field[i - 1] == u'e' || field[i - 1] == u'E';
        if (signPlace && windowing::isMinusDash(field[i]))
            field[i] = u'-';
    }
    return field;
}

} // namespace

std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count)
{
    // Plain decimal notation only: toDouble() alone would also take "inf" and "nan".
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    QString ascii = line;
    std::transform(ascii.begin(), ascii.end(), ascii.begin(), windowing::asciiForm);
    const QStringList fields = ascii.split(QLatin1Char(','));
    if (fields.size() != count)
        return std::nullopt;
    QList<float> numbers;
    for (const QString& typed : fields) {
        const QString field = withSigns(typed);
        bool converted = false;
        const double value = field.toDouble(&converted);
        if (!number.match(field).hasMatch() || !converted || std::abs(value) > FLT_MAX)
            return std::nullopt;
        numbers.append(static_cast<float>(value));
    }
    return numbers;
}

} // namespace screen
