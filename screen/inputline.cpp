#include "inputline.h"

#include <QRegularExpression>
#include <cfloat>
#include <cmath>

namespace screen {

std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count)
{
    // Plain decimal notation only: toDouble() alone would also take "inf" and "nan".
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    const QStringList fields = line.split(QLatin1Char(','));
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
