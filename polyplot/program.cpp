// SPDX-License-Identifier: MIT
#include "program.h"

#include "curvetext.h"
#include "lesson.h"
#include "screenaccessibility.h"

#include <cmath>
#include <stdexcept>

namespace polyplot {

using screen::Clear;

Program::Program(screen::Screen& screen) : screen_(screen)
{
    using namespace lesson;
    screen_.setPrintPalette(screen::PrintPalette(colour::background, QColor::fromRgb(ink::paper),
                                                 {{colour::text, QColor::fromRgb(ink::text)},
                                                  {colour::grid, QColor::fromRgb(ink::grid)},
                                                  {colour::axes, QColor::fromRgb(ink::axes)},
                                                  {colour::curve, QColor::fromRgb(ink::curve)}}));
}

int Program::run()
{
    try {
        // The border and the fourth value, which the screen ignores, repeat the two colours.
        screen_.PsCOLOR(lesson::colour::text, lesson::colour::background, lesson::colour::text,
                        lesson::colour::background);
        screen_.PbCheckTrapMsg();
        screen_.PsCLS(Clear::All);
        screen_.PbCheckTrapMsg();
        screen_.PsWINDOW1(lesson::windowLeft, lesson::windowTop, lesson::windowRight, lesson::windowBottom);
        screen_.PbCheckTrapMsg();
        INTRO();
        screen_.PsCLS(Clear::All);
        screen_.PbCheckTrapMsg();
        GRID();
        for (;;) {
            MM = lesson::xUnit;
            screen_.PsLOCATE(0, 0);
            screen_.PbCheckTrapMsg();
            screen_.PsINPUTs(tr("係数を高い次数から順に入力して下さい。（例 0,1,0,-9,0）"));
            screen_.PsINPUT({A, B, C, D, E});
            screen_.PbCheckTrapMsg();
            PLOT();
            screen::describeDrawing(screen_, tr("%1 を描きました").arg(curveText(A, B, C, D, E)));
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
    screen_.PsCOLOR(lesson::colour::text);
    screen_.PbCheckTrapMsg();
    printAt(8, 2, tr("このシミュレーションは、１次関数から４次関数までのグラフを"));
    printAt(8, 4, tr("表示することができます。"));
    printAt(8, 6, tr("４次から次数の高い順に係数を「，」で区切って入力して下さい。"));
    printAt(8, 8, tr("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。"));
    printAt(8, 10, tr("キーを押して下さい。"));
    do {
        introKey = screen_.PfINKEY24();
        screen_.PbCheckTrapMsg();
    } while (introKey.isEmpty());
}

void Program::GRID()
{
    N = lesson::left;
    M = lesson::right;
    // One line a y unit from the top, and one more below the window's lower edge, unseen.
    for (X = 0; X <= lesson::yRange.span() + 1; X += 1) {
        IR1 = float(std::fmod(X, lesson::majorEvery) == 0 ? lesson::colour::axes : lesson::colour::grid);
        screen_.PsLINE(N, lesson::top + lesson::yUnit * X, M, lesson::top + lesson::yUnit * X, int(IR1));
        screen_.PbCheckTrapMsg();
    }
    // X counts x units from window x 0; the half unit keeps the last line whatever the rounding.
    for (X = lesson::left / lesson::xUnit; X <= lesson::right / lesson::xUnit + 0.5f; X += 1) {
        screen_.PsLINE(lesson::xUnit * X, lesson::top, lesson::xUnit * X, lesson::lineBottom, lesson::colour::grid);
        screen_.PbCheckTrapMsg();
    }
    for (X = -1; X <= 1; X += 1) {
        screen_.PsLINE(lesson::left, lesson::originY + X, lesson::right, lesson::originY + X, lesson::colour::axes);
        screen_.PbCheckTrapMsg();
    }
    for (X = -1; X <= 1; X += 1) {
        screen_.PsLINE(lesson::originX + X, lesson::top, lesson::originX + X, lesson::lineBottom, lesson::colour::axes);
        screen_.PbCheckTrapMsg();
    }
    // Above the y-axis, below and left of the origin, right of the x-axis.
    screen_.PsSYMBOL40(lesson::originX - 8, lesson::top - 20, tr("Ｙ"), 1, 1, lesson::colour::curve);
    screen_.PbCheckTrapMsg();
    screen_.PsSYMBOL40(lesson::originX - 20, lesson::originY + 5, tr("Ｏ"), 1, 1, lesson::colour::curve);
    screen_.PbCheckTrapMsg();
    screen_.PsSYMBOL40(lesson::right + 5, lesson::originY - 8, tr("Ｘ"), 1, 1, lesson::colour::curve);
    screen_.PbCheckTrapMsg();
}

void Program::PLOT()
{
    II = lesson::sampleStep;
    IKAI = lesson::left;
    for (I = IKAI; I <= lesson::left + lesson::right - IKAI; I += II) {
        try {
            Y = KAN(I);
            screen_.PsCIRCLE(I, Y, 2.5f, lesson::colour::curve, 0.899f);
        } catch (const std::overflow_error&) {
            // A value too large to hold lies far outside the window: the sample is not drawn.
        }
        screen_.PbCheckTrapMsg();
    }
}

void Program::KEYMENU()
{
    //: The key menu, a row each, in the margin left of the grid: eight columns at most.
    printAt(0, 3, tr("キーを"));
    printAt(0, 4, tr("押して"));
    printAt(0, 5, tr("下さい。"));
    printAt(0, 6, tr("(終了:1)"));
    printAt(0, 7, tr("(消去:9)"));
    do {
        menuKey = screen_.PfINKEY24();
        screen_.PbCheckTrapMsg();
    } while (menuKey.isEmpty());
    screen_.PsCLS(Clear::Text);
    screen_.PbCheckTrapMsg();
    if (menuKey == u"1")
        screen_.PsEND();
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
