// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QSize>
#include <array>

namespace windowing {

// The zooms a window can be shown at, in per cent: the same in the forms layer and on
// the screen run time, so that the programs zoom alike.
inline constexpr std::array<int, 13> zoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The next step above a zoom, or the largest; the next below, or the smallest.
int stepAbove(int percent);
int stepBelow(int percent);

// A size in logical pixels as shown at a zoom (1 for 100 %), and back.
QSize zoomedSize(QSize logical, double zoom);
QSize unzoomedSize(QSize shown, double zoom);

// The largest step up to `atMost` at which a client area of `client` logical pixels,
// with its frame around it, fits within `room`; the smallest step when none does.
int largestFittingStep(QSize client, QMargins frame, QSize room, int atMost);

} // namespace windowing
