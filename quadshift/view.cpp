// SPDX-License-Identifier: MIT
#include "view.h"

#include <algorithm>
#include <cmath>

namespace quadshift {

View openedView(double clientWidth, double clientHeight)
{
    View view;
    view.ySpan = view.xSpan * clientHeight / clientWidth;
    view.yMin = -0.5 * view.ySpan;
    view.yMax = 0.5 * view.ySpan;
    return view;
}

void refitView(View& view, double clientWidth, double clientHeight)
{
    if (!(clientWidth > 0) || !(clientHeight > 0))
        return;
    view.xSpan = view.xMax - view.xMin;
    view.ySpan = view.xSpan * clientHeight / clientWidth;
    view.yMin = -0.5 * view.ySpan;
    view.yMax = 0.5 * view.ySpan;
}

void applyPan(View& view)
{
    view.xMin -= view.panX;
    view.xMax -= view.panX;
    view.yMin -= view.panY;
    view.yMax -= view.panY;
    view.panX = 0;
    view.panY = 0;
}

std::optional<Range> sampleRange(const View& view, double edgeValue, double centre, double vertexY)
{
    if (edgeValue < view.yMax)
        return Range{view.xMin, view.xMax};
    const double reach = std::sqrt(view.yMax - vertexY); // NaN when the vertex lies above the top
    const Range crossing{centre - reach, centre + reach};
    if (!std::isfinite(crossing.start) || !std::isfinite(crossing.end))
        return std::nullopt;
    return crossing;
}

SampleRun visibleSamples(Range range, double lo, double hi, double step)
{
    SampleRun run{0, step, 0};
    const double from = std::max(lo, range.start);
    const double to = std::min(hi, range.end);
    if (!std::isfinite(from) || !std::isfinite(to) || from > to)
        return run;
    // A hair of slack so that a point lying on an end by the arithmetic is kept.
    const double first = std::max(0.0, std::ceil((from - range.start) / step - 1e-9));
    run.firstX = range.start + first * step;
    // Far from its start a range cannot place its points to the step any more: then the
    // visible ones start at the near end.
    if (!(std::fabs(run.firstX - from) <= step))
        run.firstX = from;
    run.count = std::max(0.0, std::floor((to - run.firstX) / step + 1e-9) + 1);
    return run;
}

WholeNumbers wholeNumbersBetween(double lo, double hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        return {};
    return {std::ceil(lo), std::floor(hi)};
}

} // namespace quadshift
