// SPDX-License-Identifier: MIT
#include "program.h"

#include "curvetext.h"
#include "plane.h"
#include "screenaccessibility.h"

#include <cmath>
#include <stdexcept>

namespace polyplot {

using screen::Clear;

// Runs the plotter as one sequence: introduction, grid, then a loop that reads five coefficients,
// plots them, describes the curve and waits at the key menu. The routines pass values through
// inherited variables rather than parameters, so a change to one of these can reach another
// routine. The loop has no exit of its own: run() returns 0 only once ProgramEnd is thrown out of
// a call.
Program::Program(screen::Screen& screen) : screen_(screen) {}

int Program::run()
{
    try {
        screen_.PsCOLOR(7, 0, 7, 0);
        screen_.PbCheckTrapMsg();
        screen_.PsCLS(Clear::All);
        screen_.PbCheckTrapMsg();
        screen_.PsWINDOW1(plane::windowLeft, plane::windowTop, plane::windowRight, plane::windowBottom);
        screen_.PbCheckTrapMsg();
        INTRO();
        screen_.PsCLS(Clear::All);
        screen_.PbCheckTrapMsg();
        GRID();
        for (;;) {
            MM = plane::xUnit;
            screen_.PsLOCATE(0, 0);
            screen_.PbCheckTrapMsg();
            screen_.PsINPUTs(QStringLiteral("係数を高い次数から順に入力して下さい。（例 0,1,0,-9,0）"));
            // The order, highest degree first, must match the prompt's example and the arguments
            // of curveText() below.
            screen_.PsINPUT({A, B, C, D, E});
            screen_.PbCheckTrapMsg();
            PLOT();
            screen::describeDrawing(screen_, curveText(A, B, C, D, E) + QStringLiteral(" を描きました"));
            KEYMENU();
        }
    } catch (const screen::ProgramEnd&) {
        return 0;
    }
}

void Program::INTRO()
{
    screen_.PsCLS(Clear::All);
    screen_.PbCheckTrapMsg();
    screen_.PsCOLOR(7);
    screen_.PbCheckTrapMsg();
    printAt(8, 2, QStringLiteral("このシミュレーションは、１次関数から４次関数までのグラフを"));
    printAt(8, 4, QStringLiteral("表示することができます。"));
    printAt(8, 6, QStringLiteral("４次から次数の高い順に係数を「，」で区切って入力して下さい。"));
    printAt(8, 8, QStringLiteral("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。"));
    printAt(8, 10, QStringLiteral("キーを押して下さい。"));
    // An empty key means that none has come yet, so this polls until one does.
    do {
        introKey = screen_.PfINKEY24();
        screen_.PbCheckTrapMsg();
    } while (introKey.isEmpty());
}

void Program::GRID()
{
    N = plane::left;
    M = plane::right;
    for (X = 0; X <= 41; X += 1) {
        // Every tenth line takes the axes' colour: X = 20 gives the line at y 200, where the x
        // axis runs.
        IR1 = std::fmod(X, 10.0f) == 0 ? 11 : 15;
        screen_.PsLINE(N, plane::yUnit * X, M, plane::yUnit * X, int(IR1));
        screen_.PbCheckTrapMsg();
    }
    // X must be able to hold the 2.5 it starts from (100 / 40): the lines then fall on 100, 140
    // and so on up to 500, the plane's two edges.
    for (X = plane::left / plane::xUnit; X <= 13; X += 1) {
        screen_.PsLINE(plane::xUnit * X, plane::top, plane::xUnit * X, plane::bottom, 15);
        screen_.PbCheckTrapMsg();
    }
    // Three lines one unit apart, here at y 199, 200 and 201, make the axis thick. Both axes come
    // after the grid so that they lie over its lines.
    for (X = -1; X <= 1; X += 1) {
        screen_.PsLINE(plane::left, plane::originY + X, plane::right, plane::originY + X, 11);
        screen_.PbCheckTrapMsg();
    }
    for (X = -1; X <= 1; X += 1) {
        screen_.PsLINE(plane::originX + X, plane::top, plane::originX + X, plane::bottom, 11);
        screen_.PbCheckTrapMsg();
    }
    screen_.PsSYMBOL40(292, -20, QStringLiteral("Ｙ"), 1, 1, 13);
    screen_.PbCheckTrapMsg();
    screen_.PsSYMBOL40(280, 205, QStringLiteral("Ｏ"), 1, 1, 13);
    screen_.PbCheckTrapMsg();
    screen_.PsSYMBOL40(505, 192, QStringLiteral("Ｘ"), 1, 1, 13);
    screen_.PbCheckTrapMsg();
}

void Program::PLOT()
{
    II = plane::sampleStep;
    IKAI = plane::left;
    // The bound works out as 100 + 500 - 100 = 500, so the samples run 100, 102 and so on, with
    // 500 included.
    for (I = IKAI; I <= plane::left + plane::right - IKAI; I += II) {
        // The try is inside the loop, so an overflow costs one sample and the rest of the curve
        // still follows.
        try {
            Y = KAN(I);
            screen_.PsCIRCLE(I, Y, 2.5f, 13, 0.899f);
        } catch (const std::overflow_error&) {
            // A value too large to hold lies far outside the window: the sample is not drawn.
        }
        screen_.PbCheckTrapMsg();
    }
}

void Program::KEYMENU()
{
    printAt(0, 3, QStringLiteral("キーを"));
    printAt(0, 4, QStringLiteral("押して"));
    printAt(0, 5, QStringLiteral("下さい。"));
    printAt(0, 6, QStringLiteral("(終了:1)"));
    printAt(0, 7, QStringLiteral("(消去:9)"));
    do {
        menuKey = screen_.PfINKEY24();
        screen_.PbCheckTrapMsg();
    } while (menuKey.isEmpty());
    // Only the text goes, menu and typed line alike; the curves stay, and the next one is plotted
    // over them.
    screen_.PsCLS(Clear::Text);
    screen_.PbCheckTrapMsg();
    if (menuKey == u"1")
        screen_.PsEND();
    // This clears the drawing as well, grid included, so the grid has to be drawn again before the
    // next curve. Keys other than 1 and 9 just lead back to the input.
    if (menuKey == u"9") {
        screen_.PsCLS(Clear::All);
        screen_.PbCheckTrapMsg();
        GRID();
    }
}

void Program::printAt(int column, int row, const QString& text)
{
    screen_.PsLOCATE(column, row);
    screen_.PbCheckTrapMsg();
    screen_.PsPRINTs(text);
    screen_.PsPRINT5();
    screen_.PsPRINTend();
    screen_.PbCheckTrapMsg();
}

} // namespace polyplot
