// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

namespace windowing {

// The ASCII character that a full-width character of a number stands for, as an input
// method types it: the digits, "＋", "－" and the minus sign U+2212, "．", "，", "ｅ", "Ｅ"
// and the ideographic space. Any other character is returned as it is, so "²" stays no digit.
QChar asciiForm(QChar c);

// The dashes that an input method or a word processor types for a minus: the long-vowel
// mark "ー" (what Mozc gives for "-" with no digit after it in the composition), the
// hyphens U+2010 and U+2011, the en dash U+2013 and the small hyphen-minus "﹣". They are
// a minus only where a sign may stand, and nothing else anywhere.
bool isMinusDash(QChar c);

} // namespace windowing
