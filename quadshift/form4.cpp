// SPDX-License-Identifier: MIT
#include "form4.h"

#include "numbertext.h"
#include "quadshift_colors.h"
#include "windows.h"

#include <algorithm>

namespace quadshift {

using namespace graphLayout;

// Sets up the window that compares y = x² with y = (x - p)² + q, and draws the second curve. It
// has two steppers, Text1 for p and Text4 for q, each wired by its own ConnectStepper call. When
// GraphWindow redraws, DrawComparedGraph reads both boxes and shows the move as two arrows per
// column, first sideways and then up or down.
Form4::Form4(forms::Application& application, Windows& windows)
    : GraphWindow(application, windows, QStringLiteral("Form4"), QStringLiteral("Form4"), {}),
      Label2(this, QStringLiteral("Label2"), {120, 1200, 975, 615}, QStringLiteral("y=x"), formulaFont(27.75)),
      Label3(this, QStringLiteral("Label3"), {960, 1200, 375, 375}, QStringLiteral("2"), exponentFont),
      Command1(this, QStringLiteral("Command1"), {1680, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Command6(this, QStringLiteral("Command6"), {3360, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Label5(this, QStringLiteral("Label5"), {2880, 2160, 375, 375}, QStringLiteral("2"), exponentFont),
      Label4(this, QStringLiteral("Label4"), {120, 2400, 3735, 735}, QStringLiteral("y=(x-    )+"), formulaFont(27.75)),
      Text1(this, QStringLiteral("Text1"), {1680, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(27.75)),
      Text4(this, QStringLiteral("Text4"), {3360, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(27.75)),
      Command2(this, QStringLiteral("Command2"), {1680, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont),
      Command5(this, QStringLiteral("Command5"), {3360, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont)
{
    setClientSize(11235, 7590); // placed where the desktop puts new windows
    StyleFormula(Label2, Label3, QStringLiteral("y イコール x の2乗"));
    StyleFormula(Label4, Label5, QStringLiteral("y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q"));
    // The letter becomes the box's spoken name and part of the button names, so it must match the
    // letter in the formula.
    ConnectStepper(Command1, Text1, Command2, QStringLiteral("p"));
    ConnectStepper(Command6, Text4, Command5, QStringLiteral("q"));
    setAccessibleName(QStringLiteral("y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q のグラフ"));
    FinishLayout({120, 1800, 2415, 495}, {120, 3600, 2415, 495});
    forms::setFocusOrder({&Command7, &Check1, &Command1, &Text1, &Command2, &Check2, &Text4, &Command5, &Command6});
}

void Form4::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(curveWidth);
    const double p = forms::leadingNumber(Text1.text());
    const double q = forms::leadingNumber(Text4.text());
    const View& v = view();
    // p and q are also the vertex of the curve. If no range comes back, only the curve is left
    // out.
    if (const auto range = sampleRange(v, (v.xMin - p) * (v.xMin - p) + q, p, q))
        PlotCurve(
            *range, [p, q](double x) { return (x - p) * (x - p) + q; }, colors::comparedCurve);
    DrawVertexMarkers(p, q);
    // Only p widens the range to the left, as the sideways arrow is the one that can reach in from
    // there.
    const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, p) + 0.5);
    for (double i = arrows.first; i <= arrows.last; ++i) {
        // Zero is tested for each part alone, since an arrow of length 0 would still draw a head.
        if (p != 0) {
            setDrawWidth(arrowWidth);
            DrawSidewaysArrow(i, i * i, p);
        }
        if (q != 0) {
            setDrawWidth(arrowWidth);
            // Starts where the sideways arrow ended. With p = 2 and q = 1, column 3 goes from (3,
            // 9) to (5, 9) and on to (5, 10), which lies on the curve: (5 - 2)² + 1 = 10.
            DrawUpDownArrow(i + p, i * i, q);
        }
    }
    setDrawWidth(1);
}

void Form4::Command7_Click()
{
    windows_.BackToTitle(*this);
}

} // namespace quadshift
