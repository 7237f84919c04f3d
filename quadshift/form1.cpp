// SPDX-License-Identifier: MIT
#include "form1.h"

#include "lesson.h"

namespace quadshift {

Form1::Form1(forms::Application& application, Windows& windows)
    : ShiftWindow(application, windows,
                  {QStringLiteral("Form1"),
                   tr("y=ax^2+b ver.Tovanel"),
                   tr("y イコール x の2乗 プラス b のグラフ"),
                   {QStringLiteral("ＭＳ Ｐゴシック"), 8.25},
                   {120, 1200, 1095, 735},
                   36,
                   {-8, 0},
                   {120, 1920, 2295, 495},
                   {120, 3600, 2295, 495}},
                  {tr("y=x^2+"), tr("y イコール x の2乗 プラス b"), {120, 2520, 3015, 735}, {-128, 0}, {1560, 2520}})
{
    setClientArea({675, 720, 11235, 7590});
    FinishLayout({&Text1, &Check1, &Check2, &Command1, &Command2, &Command7});
}

void Form1::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(lesson::curveWidth);
    const double b = this->b.value();
    const View& v = view();
    if (const auto range = sampleRange(v, v.xMax * v.xMax + b, 0, b))
        PlotCurve(
            *range, [b](double x) { return x * x + b; }, lesson::comparedCurve);
    DrawVertexMarkers(0, b);
    if (b != 0) {
        setDrawWidth(lesson::arrowWidth);
        const WholeNumbers up = ArrowsFromZeroUp(lesson::headSide);
        for (double i = up.first; i <= up.last; ++i)
            DrawUpDownArrow(i, i * i, b);
        const WholeNumbers down = ArrowsFromMinusOneDown(lesson::headSide);
        for (double i = down.last; i >= down.first; --i)
            DrawUpDownArrow(i, i * i, b);
    }
    setDrawWidth(1);
}

} // namespace quadshift
