// SPDX-License-Identifier: MIT
#include "screenfit.h"

#include "zoomsteps.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace windowing {

namespace {

// A window manager's title bar and borders, as long as the window has not been shown and
// its own are not known.
constexpr QMargins assumedFrame(4, 32, 4, 4);

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // A QRect's right and bottom lie one pixel inside its width and height, in both rectangles
    // alike, so the differences are exact: a client at (104, 132) in a frame at (100, 100) has
    // margins of 4 and 32.
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return known.isNull() ? assumedFrame : known;
}

} // namespace

int largestFittingZoom(const QWidget& window, QSize client, int atMost)
{
    return largestFittingStep(client, frameMargins(window), availableArea(window).size(), atMost);
}

QPoint keptWithin(const QRect& frame, const QRect& available)
{
    // On an area from 0, 1920 wide, a frame 600 wide at 1500 moves to 1320; one 2000 wide gets -80
    // here, which the last step raises to 0.
    const int x = std::min(frame.left(), available.left() + available.width() - frame.width());
    const int y = std::min(frame.top(), available.top() + available.height() - frame.height());
    return {std::max(x, available.left()), std::max(y, available.top())};
}

void keepOnScreen(QWidget& window, QSize shown)
{
    // A window's pos() is its frame's corner, so only the size is grown by the margins.
    const QRect framed(window.pos(), shown.grownBy(frameMargins(window)));
    const QPoint kept = keptWithin(framed, availableArea(window));
    if (kept != framed.topLeft())
        window.move(kept);
}

} // namespace windowing
