// SPDX-License-Identifier: MIT
#include "textgrid.h"

#include <QList>
#include <QStringView>
#include <algorithm>

namespace screen {

int cellWidth(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F)       // Hangul jamo
                      || (c >= 0x2E80 && c <= 0x303E)    // CJK radicals, symbols and punctuation
                      || (c >= 0x3041 && c <= 0x33FF)    // kana and CJK compatibility
                      || (c >= 0x3400 && c <= 0x4DBF)    // CJK extension A
                      || (c >= 0x4E00 && c <= 0x9FFF)    // CJK unified ideographs
                      || (c >= 0xA000 && c <= 0xA4CF)    // Yi
                      || (c >= 0xAC00 && c <= 0xD7A3)    // Hangul syllables
                      || (c >= 0xF900 && c <= 0xFAFF)    // CJK compatibility ideographs
                      || (c >= 0xFE30 && c <= 0xFE4F)    // CJK compatibility forms
                      || (c >= 0xFE50 && c <= 0xFE6B)    // small forms, such as "﹣"
                      || (c >= 0xFF00 && c <= 0xFF60)    // full-width forms
                      || (c >= 0xFFE0 && c <= 0xFFE6)    // full-width signs
                      || (c >= 0x20000 && c <= 0x3FFFD); // CJK supplementary planes
    return wide ? 2 : 1;
}

void TextGrid::clear()
{
    cells_.fill(Cell{});
    column_ = row_ = 0;
}

void TextGrid::locate(int column, int row)
{
    // Just past the row's last cell is where a full row leaves the cursor: the next character wraps.
    column_ = std::clamp(column, 0, columns);
    row_ = std::clamp(row, 0, rows - 1);
}

bool TextGrid::hasRoomFor(int width) const
{
    return row_ < rows - 1 || (row_ == rows - 1 && column_ + width <= columns);
}

void TextGrid::newLine()
{
    column_ = 0;
    ++row_;
}

void TextGrid::print(const QString& text, int colour)
{
    for (const char32_t character : QStringView(text).toUcs4()) {
        const int width = cellWidth(character);
        if (column_ + width > columns)
            newLine();
        if (row_ >= rows)
            return;
        for (int c = column_; c < column_ + width; ++c)
            blankCharacterAt(c, row_);
        cells_[index(column_, row_)] = {character, colour, false};
        if (width == 2)
            cells_[index(column_ + 1, row_)] = {0, colour, true};
        column_ += width;
    }
}

void TextGrid::blankCharacterAt(int column, int row)
{
    const int lead = at(column, row).rightHalf ? column - 1 : column;
    const bool wide = lead + 1 < columns && at(lead + 1, row).rightHalf;
    cells_[index(lead, row)] = Cell{};
    if (wide)
        cells_[index(lead + 1, row)] = Cell{};
}

} // namespace screen
