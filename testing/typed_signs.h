// SPDX-License-Identifier: MIT
#pragma once

// The signs a learner may type before a number, as a keyboard, an input method or a
// word processor types them, with the sign each stands for: the table both parsers'
// tests go through.

#include <array>
#include <utility>

namespace typedsigns {

inline constexpr std::array<std::pair<char16_t, int>, 10> signs{{
    {u'+', 1},
    {u'＋', 1},
    {u'-', -1},
    {u'－', -1},
    {u'\u2212', -1}, // minus sign
    {u'ー', -1},     // the long-vowel mark Mozc commits for a lone "-"
    {u'\u2010', -1}, // hyphen
    {u'\u2011', -1}, // non-breaking hyphen
    {u'\u2013', -1}, // en dash
    {u'﹣', -1},     // small hyphen-minus
}};

} // namespace typedsigns
