// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace screen {

// The numbers of a typed input line: exactly `count` comma-separated decimal numbers
// (blanks allowed round each), each within single-precision range, read after the
// full-width characters are taken as their ASCII forms and an input method's dashes
// ("ー" and the like) as a minus where a sign stands. Anything else gives nothing, and
// the line is asked for again.
std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count);

} // namespace screen
