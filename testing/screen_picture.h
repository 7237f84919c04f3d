// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the screen run time and of polyplot read off a screen.

#include "screen.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <algorithm>

namespace screenpicture {

// The pixel of a window point at the default size, where window (50, -50)-(550, 400)
// is shown at 1.6 pixels a unit; the far edges fall on the last pixel.
inline QPoint pixel(double wx, double wy)
{
    return {std::min(int((wx - 50) * 1.6), 799), std::min(int((wy + 50) * 1.6), 719)};
}

inline bool isMagenta(QColor c)
{
    return c.red() > c.green() + 100 && c.blue() > c.green() + 100;
}

// The middles of the magenta runs on the row through `around`, within `reach` pixels of it
// on either side: a circle's left and right edges through its centre.
inline QList<double> magentaRuns(const QImage& image, QPoint around, int reach)
{
    QList<double> runs;
    for (int x = around.x() - reach; x <= around.x() + reach; ++x) {
        if (!isMagenta(image.pixelColor(x, around.y())))
            continue;
        const int start = x;
        while (isMagenta(image.pixelColor(x + 1, around.y())))
            ++x;
        runs << (start + x) / 2.0;
    }
    return runs;
}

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

} // namespace screenpicture
