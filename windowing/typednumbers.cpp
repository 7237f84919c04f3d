// SPDX-License-Identifier: MIT
#include "typednumbers.h"

#include <algorithm>
#include <iterator>

namespace windowing {

// Looks a character up in one table and answers with the character at the same place in the other;
// isMinusDash() only tests for membership.
QChar asciiForm(QChar c)
{
    // Both tables must keep the same order: U+2212 is at index 12, where ascii has its second "-".
    static constexpr char16_t fullWidth[] = u"０１２３４５６７８９＋－\u2212．，ｅＥ\u3000";
    static constexpr char ascii[] = "0123456789+--.,eE ";
    static_assert(std::size(fullWidth) == std::size(ascii));
    // The search stops before the terminating zero, whose place then means "not found".
    const auto* const found = std::find(std::begin(fullWidth), std::end(fullWidth) - 1, c.unicode());
    return found == std::end(fullWidth) - 1 ? c : QChar(ascii[found - fullWidth]);
}

bool isMinusDash(QChar c)
{
    static constexpr char16_t dashes[] = {u'ー', u'\u2010', u'\u2011', u'\u2013', u'﹣'};
    return std::find(std::begin(dashes), std::end(dashes), c.unicode()) != std::end(dashes);
}

} // namespace windowing
