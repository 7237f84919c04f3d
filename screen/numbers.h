#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace screen {

// The numbers of a typed input line: exactly `count` comma-separated decimal numbers
// (blanks allowed round each), each within single-precision range. Anything else gives
// nothing, and the line is asked for again.
std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count);

// `value` raised to a whole power by repeated multiplication, so that a negative value
// keeps its sign under an odd power.
float PnFXy(float value, int power);

// The check after an arithmetic step: passes a finite result through and raises
// std::overflow_error on an overflow (an infinite or undefined result).
float PnErrSetCal(float result);

} // namespace screen
