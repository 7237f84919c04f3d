// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QWheelEvent;

namespace windowing {

// What a key asks of the window it is pressed in, before any control or the program sees it.
enum class DisplayKey { None, ZoomIn, ZoomOut, ActualSize, ToggleFullScreen, LeaveFullScreen };
DisplayKey displayKey(const QKeyEvent& key);

// What the display keys and Ctrl with the wheel change: a window's zoom and full screen.
class Display {
public:
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void zoomToActualSize() = 0;
    virtual void toggleFullScreen() = 0;
    virtual bool showsFullScreen() const = 0;

protected:
    ~Display() = default;
};

// Does what a display key asks of `display`; whether it was one (Escape is one in full
// screen only).
bool takeDisplayKey(const QKeyEvent& key, Display& display);

} // namespace windowing
