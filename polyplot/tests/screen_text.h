#pragma once

#include "screen.h"

// The text shown on one row of the screen, without its blanks at either end.
inline QString rowText(const screen::TextGrid& grid, int row)
{
    QString text;
    for (int column = 0; column < screen::TextGrid::columns; ++column) {
        const screen::TextGrid::Cell& cell = grid.at(column, row);
        if (!cell.rightHalf)
            text += cell.character ? QString::fromUcs4(&cell.character, 1) : QStringLiteral(" ");
    }
    return text.trimmed();
}
