// SPDX-License-Identifier: MIT
#include "zoomsteps.h"

#include <algorithm>

namespace windowing {

// Picks zooms from zoomSteps and scales sizes by them; the searches need that table ascending and
// not empty.
int stepAbove(int percent)
{
    // Strictly above: 100 gives 110.
    const auto* above = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return above == zoomSteps.end() ? zoomSteps.back() : *above;
}

int stepBelow(int percent)
{
    // From 105 this finds 110, and the step before it is 100.
    const auto* atOrAbove = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return atOrAbove == zoomSteps.begin() ? zoomSteps.front() : *(atOrAbove - 1);
}

QSize zoomedSize(QSize logical, double zoom)
{
    return {qRound(logical.width() * zoom), qRound(logical.height() * zoom)};
}

QSize unzoomedSize(QSize shown, double zoom)
{
    return {qRound(shown.width() / zoom), qRound(shown.height() / zoom)};
}

int largestFittingStep(QSize client, QMargins frame, QSize room, int atMost)
{
    // Goes from the largest step down, so the first that fits is the answer.
    for (auto step = zoomSteps.rbegin(); step != zoomSteps.rend(); ++step) {
        // The frame is added after scaling, as it keeps its size at every zoom.
        const QSize shown = zoomedSize(client, *step / 100.0).grownBy(frame);
        if (*step <= atMost && shown.width() <= room.width() && shown.height() <= room.height())
            return *step;
    }
    return zoomSteps.front();
}

} // namespace windowing
