// SPDX-License-Identifier: MIT
#pragma once

#include "lesson.h"

#include <optional>

namespace quadshift {

// The piece of the plane a graph window shows, in graph units, and a drag step not yet
// applied to it.
struct View {
    double xMin = lesson::openingXMin;
    double xMax = lesson::openingXMax;
    double xSpan = lesson::openingXMax - lesson::openingXMin;
    double ySpan = 0;
    double yMin = 0;
    double yMax = 0;
    double panX = 0;
    double panY = 0;
};

// The view of a newly opened window over a client area of the given size.
View openedView(double clientWidth, double clientHeight);

// Spreads the x range over a new client size and centres the y range on 0 again.
// A client area without width or height gives no ratio: the view stays as it was.
void refitView(View& view, double clientWidth, double clientHeight);

// Moves the view by the drag step and spends it, so that a later redraw (an activation,
// a size change) does not move the plane again.
void applyPan(View& view);

struct Range {
    double start;
    double end;
};

// Where a parabola y = (x - centre)^2 + vertexY can be seen: the whole width of the view
// when its value at the tested edge lies below the top edge, otherwise the stretch between
// its two crossings with the top edge, or nothing when it has none.
std::optional<Range> sampleRange(const View& view, double edgeValue, double centre, double vertexY);

// The sample points x = start + k * step of a range that lie within [lo, hi], as the
// first of them and their count.
struct SampleRun {
    double firstX = 0;
    double step = 0;
    double count = 0;
};
SampleRun visibleSamples(Range range, double lo, double hi, double step);

// Whole numbers in [lo, hi]; last < first when there is none.
struct WholeNumbers {
    double first = 0;
    double last = -1;
};
WholeNumbers wholeNumbersBetween(double lo, double hi);

} // namespace quadshift
