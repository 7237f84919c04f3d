// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <array>

namespace screen {

// How many text cells a character takes: two for full-width (East Asian wide) characters,
// one for the rest.
int cellWidth(char32_t character);

// The text layer's 80 × 25 cells and its cursor. A full-width character fills its cell
// and the one to its right; overwriting either half blanks the whole character.
class TextGrid {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    struct Cell {
        char32_t character = 0; // 0 for an empty cell and for the right half of a wide one
        int colour = 0;
        bool rightHalf = false;
    };

    void clear(); // empties every cell and sends the cursor home
    void locate(int column, int row);
    QPoint cursor() const { return {column_, row_}; }
    bool hasRoomFor(int width) const; // whether a character of that width still fits before the end
    // Writes at the cursor and moves it on, going on at the next row's start when a
    // character does not fit the row; what falls beyond the last row is lost.
    void print(const QString& text, int colour);
    void newLine();
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }

private:
    static int index(int column, int row) { return row * columns + column; }
    void blankCharacterAt(int column, int row);

    std::array<Cell, columns * rows> cells_{};
    int column_ = 0;
    int row_ = 0;
};

} // namespace screen
