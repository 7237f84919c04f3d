// SPDX-License-Identifier: MIT
#include "form2.h"

#include "lesson.h"

#include <algorithm>

namespace quadshift {

Form2::Form2(forms::Application& application, Windows& windows)
    : ShiftWindow(application, windows,
                  {QStringLiteral("Form2"),
                   tr("y=(x-b)^2 ver.Tovanel"),
                   tr("y イコール かっこ x マイナス b かっこ閉じ の2乗 のグラフ"),
                   {},
                   {120, 1200, 1215, 735},
                   36,
                   {-8, 0},
                   {480, 1800, 2415, 495},
                   {480, 3360, 2415, 495}},
                  {tr("y=(x-   )^2"),
                   tr("y イコール かっこ x マイナス b かっこ閉じ の2乗"),
                   {120, 2400, 3255, 735},
                   {-251, -240},
                   {2040, 2400}})
{
    setClientArea({1350, 1185, 11235, 7590});
    FinishLayout({&Check1, &Text1, &Command1, &Command2, &Check2, &Command7});
}

void Form2::DrawComparedGraph()
{
    if (Check2.Value() != 1)
        return;
    setDrawWidth(lesson::curveWidth);
    const double b = this->b.value();
    const View& v = view();
    if (const auto range = sampleRange(v, (v.xMax - b) * (v.xMax - b), b, 0))
        PlotCurve(
            *range, [b](double x) { return (x - b) * (x - b); }, lesson::comparedCurve);
    DrawVertexMarkers(b, 0);
    if (b != 0) {
        setDrawWidth(lesson::arrowWidth);
        const WholeNumbers arrows = ArrowsFromZeroUp(std::max(0.0, b) + lesson::headBack);
        for (double i = arrows.first; i <= arrows.last; ++i)
            DrawSidewaysArrow(i, i * i, b);
    }
    setDrawWidth(1);
}

} // namespace quadshift
