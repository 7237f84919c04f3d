// SPDX-License-Identifier: MIT
#pragma once

#include "screen.h"
#include "variables.h"

#include <QCoreApplication>

namespace polyplot {

// The polynomial plotter: one sequential program on the screen run time. It explains
// itself, draws the grid, and then again and again reads five coefficients, plots the
// polynomial over what is drawn and waits in the key menu.
class Program : public Variables {
    Q_DECLARE_TR_FUNCTIONS(polyplot::Program)

public:
    explicit Program(screen::Screen& screen);

    int run(); // the main routine; returns the exit status once the program has ended
    void INTRO();
    void GRID();
    void PLOT(); // the current polynomial as small circles, one every sample step across the plane
    void KEYMENU();

private:
    void printAt(int column, int row, const QString& text);

    screen::Screen& screen_;
};

} // namespace polyplot
