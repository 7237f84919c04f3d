#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <array>

class QKeyEvent;

namespace desktop {

// The zooms a window can be shown at, in per cent: the same in the forms layer and on
// the screen run time, so that the programs zoom alike.
inline constexpr std::array<int, 13> zoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The next step above a zoom, or the largest; the next below, or the smallest.
int stepAbove(int percent);
int stepBelow(int percent);

// A size in logical pixels as shown at a zoom (1 for 100 %).
QSize zoomedSize(QSize logical, double zoom);

// The largest step up to `atMost` at which a client area of `client` logical pixels,
// with its frame around it, fits within `room`; the smallest step when none does.
int largestFittingStep(QSize client, QMargins frame, QSize room, int atMost);

// The top-left corner a window's frame moves to so that it lies within the available
// area: left or up by as much as it reaches past the right or bottom, but never past
// the area's left or top, so that a title bar too wide or too tall still shows.
QPoint keptWithin(const QRect& frame, const QRect& available);

// What a key asks of the window it is pressed in, before any control or the program sees it.
enum class DisplayKey { None, ZoomIn, ZoomOut, ActualSize, ToggleFullScreen, LeaveFullScreen };
DisplayKey displayKey(const QKeyEvent& key);

// Whole zoom steps in a turn of the mouse wheel: one a notch; what is left of a turn
// that makes no whole notch (touchpads turn in small amounts) waits in `pending`.
int wheelSteps(int& pending, int angleDelta);

} // namespace desktop
