// SPDX-License-Identifier: MIT
#include "form4.h"

#include "lesson.h"

#include <algorithm>

namespace quadshift {

using namespace graphLayout;

Form4::Form4(forms::Application& application, Windows& windows)
    : GraphWindow(application, windows,
                  {QStringLiteral("Form4"),
                   tr("Form4"),
                   tr("y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q のグラフ"),
                   {},
                   {120, 1200, 975, 615},
                   27.75,
                   {2, 0},
                   {120, 1800, 2415, 495},
                   {120, 3600, 2415, 495}}),
      Command1(this, QStringLiteral("Command1"), stepperUp(1680, 2400), tr("▲"), stepperButtonFont),
      Command6(this, QStringLiteral("Command6"), stepperUp(3360, 2400), tr("▲"), stepperButtonFont),
      Label4(this, QStringLiteral("Label4"), {120, 2400, 3735, 735}, tr("y=(x-    )^2+"), formulaFont(27.75),
             exponentFont, {-22, -240}),
      Text1(this, QStringLiteral("Text1"), stepperBox(1680, 2400), QStringLiteral("0"), stepperBoxFont(27.75)),
      Text4(this, QStringLiteral("Text4"), stepperBox(3360, 2400), QStringLiteral("0"), stepperBoxFont(27.75)),
      Command2(this, QStringLiteral("Command2"), stepperDown(1680, 2400), tr("▼"), stepperButtonFont),
      Command5(this, QStringLiteral("Command5"), stepperDown(3360, 2400), tr("▼"), stepperButtonFont)
{
    setClientSize(11235, 7590); // placed where the desktop puts new windows
    StyleFormula(Label4, tr("y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q"));
    ConnectStepper(Command1, p, Command2);
    ConnectStepper(Command6, q, Command5);
    FinishLayout({&Command7, &Check1, &Command1, &Text1, &Command2, &Check2, &Text4, &Command5, &Command6});
}

void Form4::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(lesson::curveWidth);
    const double p = this->p.value();
    const double q = this->q.value();
    const View& v = view();
    if (const auto range = sampleRange(v, (v.xMin - p) * (v.xMin - p) + q, p, q))
        PlotCurve(
            *range, [p, q](double x) { return (x - p) * (x - p) + q; }, lesson::comparedCurve);
    DrawVertexMarkers(p, q);
    const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, p) + lesson::headBack);
    for (double i = arrows.first; i <= arrows.last; ++i) {
        if (p != 0) {
            setDrawWidth(lesson::arrowWidth);
            DrawSidewaysArrow(i, i * i, p);
        }
        if (q != 0) {
            setDrawWidth(lesson::arrowWidth);
            DrawUpDownArrow(i + p, i * i, q);
        }
    }
    setDrawWidth(1);
}

} // namespace quadshift
