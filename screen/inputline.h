// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace screen {

// The ASCII character that a full-width character of a number stands for, as an input
// method types it: the digits, "＋", "－" and the minus sign U+2212, "．", "，", "ｅ", "Ｅ"
// and the ideographic space. Any other character is returned as it is.
QChar asciiForm(QChar c);

// The numbers of a typed input line: exactly `count` comma-separated decimal numbers
// (blanks allowed round each), each within single-precision range, read after the
// full-width characters are taken as their ASCII forms. Anything else gives nothing, and
// the line is asked for again.
std::optional<QList<float>> parseNumbers(const QString& line, qsizetype count);

} // namespace screen
