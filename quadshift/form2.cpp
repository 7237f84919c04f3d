#include "form2.h"

#include "form1.h"
#include "form3.h"
#include "numbertext.h"

#include <algorithm>

namespace quadshift {

using namespace graphLayout;

Form2::Form2(Windows& windows)
    : GraphWindow(windows, QStringLiteral("y=(x-b)^2 ver.Tovanel"), {}),
      Label2(this, {120, 1200, 1215, 735}, QStringLiteral("y=x"), formulaFont(36)),
      Label4(this, {120, 2400, 3255, 735}, QStringLiteral("y=(x-   )"), formulaFont(36)),
      Label3(this, {1200, 1200, 375, 375}, QStringLiteral("2"), exponentFont),
      Label5(this, {3120, 2160, 375, 375}, QStringLiteral("2"), exponentFont),
      Command1(this, {2040, 2040, 975, 375}, QStringLiteral("▲"), stepperButtonFont),
      Text1(this, {2040, 2400, 975, 645}, QStringLiteral("0"), stepperBoxFont(26.25)),
      Command2(this, {2040, 3000, 975, 375}, QStringLiteral("▼"), stepperButtonFont)
{
    setClientArea({1350, 1185, 11235, 7590});
    makeFormulaLabel(Label2);
    makeFormulaLabel(Label4);
    makeExponentLabel(Label3);
    makeExponentLabel(Label5);
    makeStepperBox(Text1);
    // Read aloud with their raised exponents.
    Label2.setAccessibleName(QStringLiteral("y=x²"));
    Label4.setAccessibleName(QStringLiteral("y=(x-b)²"));
    Text1.setAccessibleName(QStringLiteral("b"));
    FinishLayout({480, 1800, 2415, 495}, {480, 3360, 2415, 495});
    setTabOrder(&Check1, &Text1);
    setTabOrder(&Text1, &Command1);
    setTabOrder(&Command1, &Command2);
    setTabOrder(&Command2, &Check2);
    setTabOrder(&Check2, &Command7);
    connect(&Command1, &forms::CommandButton::Click, this, [this] { StepValue(Text1, 0.5); });
    connect(&Command2, &forms::CommandButton::Click, this, [this] { StepValue(Text1, -0.5); });
}

void Form2::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(curveWidth);
    const double b = forms::leadingNumber(Text1.text());
    const View& v = view();
    if (const auto range = sampleRange(v, (v.xMax - b) * (v.xMax - b), b, 0))
        PlotCurve(*range, [b](double x) { return (x - b) * (x - b); }, forms::rgbColor(0x000000FF));
    DrawVertexMarkers(b, 0);
    if (b != 0) {
        setDrawWidth(arrowWidth);
        const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, b) + 0.5);
        for (double i = arrows.first; i <= arrows.last; ++i)
            DrawSidewaysArrow(i, i * i, b);
    }
    setDrawWidth(1);
}

void Form2::Command7_Click()
{
    windows_.form1->Hide();
    Hide();
    windows_.form3->Show();
}

} // namespace quadshift
