// SPDX-License-Identifier: MIT
#include "form1.h"

#include "numbertext.h"
#include "quadshift_colors.h"
#include "windows.h"

namespace quadshift {

using namespace graphLayout;

// Sets up the window that compares y = x² with y = x² + b, and draws the second curve. The
// constructor places the controls and hands them to GraphWindow's helpers for styling and wiring.
// Later GraphWindow::DrawParabolas calls DrawComparedGraph at each redraw. b is read afresh from
// Text1 there, so the box's text is what decides the curve.
Form1::Form1(forms::Application& application, Windows& windows)
    : GraphWindow(application, windows, QStringLiteral("Form1"), QStringLiteral("y=ax^2+b ver.Tovanel"),
                  {QStringLiteral("ＭＳ Ｐゴシック"), 8.25}),
      Label2(this, QStringLiteral("Label2"), {120, 1200, 1095, 735}, QStringLiteral("y=x"), formulaFont(36)),
      Label3(this, QStringLiteral("Label3"), {1200, 1200, 375, 375}, QStringLiteral("2"), exponentFont),
      Command1(this, QStringLiteral("Command1"), {1560, 2160, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Label4(this, QStringLiteral("Label4"), {120, 2520, 3015, 735}, QStringLiteral("y=x+"), formulaFont(36)),
      Label5(this, QStringLiteral("Label5"), {1080, 2520, 375, 375}, QStringLiteral("2"), exponentFont),
      Text1(this, QStringLiteral("Text1"), {1560, 2520, 975, 645}, QStringLiteral("0"), stepperBoxFont(26.25)),
      Command2(this, QStringLiteral("Command2"), {1560, 3120, 975, 375}, QStringLiteral("▼"), stepperButtonFont)
{
    setClientArea({675, 720, 11235, 7590});
    StyleFormula(Label2, Label3, QStringLiteral("y イコール x の2乗"));
    StyleFormula(Label4, Label5, QStringLiteral("y イコール x の2乗 プラス b"));
    ConnectStepper(Command1, Text1, Command2, QStringLiteral("b"));
    setAccessibleName(QStringLiteral("y イコール x の2乗 プラス b のグラフ"));
    // Comes after StyleFormula, which raises the exponents: this call then raises the box and the
    // buttons above them.
    FinishLayout({120, 1920, 2295, 495}, {120, 3600, 2295, 495});
    forms::setFocusOrder({&Text1, &Check1, &Check2, &Command1, &Command2, &Command7});
}

void Form1::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(curveWidth);
    const double b = forms::leadingNumber(Text1.text());
    const View& v = view();
    // Without a range no curve is plotted, but the markers and arrows below are still drawn.
    if (const auto range = sampleRange(v, v.xMax * v.xMax + b, 0, b))
        PlotCurve(
            *range, [b](double x) { return x * x + b; }, colors::comparedCurve);
    DrawVertexMarkers(0, b);
    // An arrow of length 0 would still get a head, so b = 0 draws none.
    if (b != 0) {
        setDrawWidth(arrowWidth);
        // 0.3 is the half width of an arrow head, so a column just outside the view still shows
        // its barb.
        const WholeNumbers up = ArrowsFromZeroUp(0.3);
        for (double i = up.first; i <= up.last; ++i)
            DrawUpDownArrow(i, i * i, b);
        // The left half starts at -1, so column 0 is not drawn twice. With b = -2, column -3 runs
        // from (-3, 9) to (-3, 7).
        const WholeNumbers down = ArrowsFromMinusOneDown(0.3);
        for (double i = down.last; i >= down.first; --i)
            DrawUpDownArrow(i, i * i, b);
    }
    setDrawWidth(1);
}

void Form1::Command7_Click()
{
    windows_.BackToTitle(*this);
}

} // namespace quadshift
