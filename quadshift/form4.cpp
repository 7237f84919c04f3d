#include "form4.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "numbertext.h"

#include <algorithm>

namespace quadshift {

using namespace graphLayout;

Form4::Form4(Windows& windows)
    : GraphWindow(windows, QStringLiteral("Form4"), {}),
      Label2(this, {120, 1200, 975, 615}, QStringLiteral("y=x"), formulaFont(27.75)),
      Label4(this, {120, 2400, 3735, 735}, QStringLiteral("y=(x-    )+"), formulaFont(27.75)),
      Label3(this, {960, 1200, 375, 375}, QStringLiteral("2"), exponentFont),
      Label5(this, {2880, 2160, 375, 375}, QStringLiteral("2"), exponentFont),
      Command1(this, {1680, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Command6(this, {3360, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Text1(this, {1680, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(27.75)),
      Text4(this, {3360, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(27.75)),
      Command2(this, {1680, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont),
      Command5(this, {3360, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont)
{
    setClientSize(11235, 7590); // placed where the desktop puts new windows
    makeFormulaLabel(Label2);
    makeFormulaLabel(Label4);
    makeExponentLabel(Label3);
    makeExponentLabel(Label5);
    makeStepperBox(Text1);
    makeStepperBox(Text4);
    // Read aloud with their raised exponents.
    Label2.setAccessibleName(QStringLiteral("y=x²"));
    Label4.setAccessibleName(QStringLiteral("y=(x-p)²+q"));
    Text1.setAccessibleName(QStringLiteral("p"));
    Text4.setAccessibleName(QStringLiteral("q"));
    FinishLayout({120, 1800, 2415, 495}, {120, 3600, 2415, 495});
    setTabOrder(&Command7, &Check1);
    setTabOrder(&Check1, &Command1);
    setTabOrder(&Command1, &Text1);
    setTabOrder(&Text1, &Command2);
    setTabOrder(&Command2, &Check2);
    setTabOrder(&Check2, &Text4);
    setTabOrder(&Text4, &Command5);
    setTabOrder(&Command5, &Command6);
    connect(&Command1, &forms::CommandButton::Click, this, [this] { StepValue(Text1, 0.5); });
    connect(&Command2, &forms::CommandButton::Click, this, [this] { StepValue(Text1, -0.5); });
    connect(&Command6, &forms::CommandButton::Click, this, [this] { StepValue(Text4, 0.5); });
    connect(&Command5, &forms::CommandButton::Click, this, [this] { StepValue(Text4, -0.5); });
}

void Form4::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(curveWidth);
    const double p = forms::leadingNumber(Text1.text());
    const double q = forms::leadingNumber(Text4.text());
    const View& v = view();
    if (const auto range = sampleRange(v, (v.xMin - p) * (v.xMin - p) + q, p, q))
        PlotCurve(*range, [p, q](double x) { return (x - p) * (x - p) + q; }, forms::rgbColor(0x000000FF));
    DrawVertexMarkers(p, q);
    const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, p) + 0.5);
    for (double i = arrows.first; i <= arrows.last; ++i) {
        if (p != 0) {
            setDrawWidth(arrowWidth);
            DrawSidewaysArrow(i, i * i, p);
        }
        if (q != 0) {
            setDrawWidth(arrowWidth);
            DrawUpDownArrow(i + p, i * i, q);
        }
    }
    setDrawWidth(1);
}

void Form4::Command7_Click()
{
    windows_.form1->Hide();
    windows_.form2->Hide();
    Hide();
    windows_.form3->Show();
}

} // namespace quadshift
