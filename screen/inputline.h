#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace screen {

// The numbers of a typed input line: exactly `count` comma-separated decimal numbers
// (blanks allowed round each), each within single-precision range. Anything else gives
// nothing, and the line is asked for again.
std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count);

} // namespace screen
