// SPDX-License-Identifier: MIT
#include "form2.h"

#include "numbertext.h"
#include "quadshift_colors.h"
#include "windows.h"

#include <algorithm>

namespace quadshift {

using namespace graphLayout;

// Sets up the window that compares y = x² with y = (x - b)², and draws the second curve.
// Construction follows a fixed order: style the formulas, wire the stepper to Text1, then let
// FinishLayout settle the switches and the stacking. Each redraw in GraphWindow reaches
// DrawComparedGraph, which takes b from the text box and draws curve, markers and arrows in that
// order, each over the one before.
Form2::Form2(forms::Application& application, Windows& windows)
    : GraphWindow(application, windows, QStringLiteral("Form2"), QStringLiteral("y=(x-b)^2 ver.Tovanel"), {}),
      Label2(this, QStringLiteral("Label2"), {120, 1200, 1215, 735}, QStringLiteral("y=x"), formulaFont(36)),
      Label3(this, QStringLiteral("Label3"), {1200, 1200, 375, 375}, QStringLiteral("2"), exponentFont),
      Command1(this, QStringLiteral("Command1"), {2040, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Label5(this, QStringLiteral("Label5"), {3120, 2160, 375, 375}, QStringLiteral("2"), exponentFont),
      Label4(this, QStringLiteral("Label4"), {120, 2400, 3255, 735}, QStringLiteral("y=(x-   )"), formulaFont(36)),
      Text1(this, QStringLiteral("Text1"), {2040, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(26.25)),
      Command2(this, QStringLiteral("Command2"), {2040, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont)
{
    setClientArea({1350, 1185, 11235, 7590});
    StyleFormula(Label2, Label3, QStringLiteral("y イコール x の2乗"));
    StyleFormula(Label4, Label5, QStringLiteral("y イコール かっこ x マイナス b かっこ閉じ の2乗"));
    ConnectStepper(Command1, Text1, Command2, QStringLiteral("b"));
    setAccessibleName(QStringLiteral("y イコール かっこ x マイナス b かっこ閉じ の2乗 のグラフ"));
    FinishLayout({480, 1800, 2415, 495}, {480, 3360, 2415, 495});
    forms::setFocusOrder({&Check1, &Text1, &Command1, &Command2, &Check2, &Command7});
}

void Form2::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(curveWidth);
    const double b = forms::leadingNumber(Text1.text());
    const View& v = view();
    // Takes the curve's height at the right edge, then its vertex (b, 0). With xMax = 10 and b = 2
    // that height is 64.
    if (const auto range = sampleRange(v, (v.xMax - b) * (v.xMax - b), b, 0))
        PlotCurve(
            *range, [b](double x) { return (x - b) * (x - b); }, colors::comparedCurve);
    DrawVertexMarkers(b, 0);
    if (b != 0) {
        setDrawWidth(arrowWidth);
        // An arrow that starts left of the view can still reach into it, by b when b is positive.
        // The extra 0.5 covers the head, which for a small negative b sticks out to the right of
        // the start.
        const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, b) + 0.5);
        for (double i = arrows.first; i <= arrows.last; ++i)
            DrawSidewaysArrow(i, i * i, b);
    }
    setDrawWidth(1);
}

void Form2::Command7_Click()
{
    windows_.BackToTitle(*this);
}

} // namespace quadshift
