// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace windowing {

// The largest zoom step up to `atMost` at which a window showing `client` logical pixels
// fits its screen's available area with the window manager's frame around it.
int largestFittingZoom(const QWidget& window, QSize client, int atMost);

// The top-left corner a window's frame moves to so that it lies within the available
// area: left or up by as much as it reaches past the right or bottom, but never past
// the area's left or top, so that a title bar too wide or too tall still shows.
QPoint keptWithin(const QRect& frame, const QRect& available);

// Moves a window whose client area is shown at `shown` so that it lies, with the window
// manager's frame, within its screen's available area.
void keepOnScreen(QWidget& window, QSize shown);

} // namespace windowing
