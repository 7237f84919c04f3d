// SPDX-License-Identifier: MIT
#pragma once

#include "displaykeys.h"
#include "screenwatch.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <deque>

namespace forms {

class Form;
class Zoom;

// How a window is shown: at the program's zoom, and in full screen. The window's client
// area, in the logical pixels of its layout, is what the program sees at every zoom (its
// size, ScaleWidth, the mouse's place); only what is shown grows, and no handler runs. In
// full screen, a window that fills it (setFillsFullScreen) gets a client area as large as
// the screen at the zoom, as any size change does; any other shows its content centred,
// at the largest step at which it fits. Full screen and maximised are one state however
// they were asked for, F11 or the window manager: leaving it by any way brings back the
// window as it was, at the zoom, lowered to the largest step that fits.
class FormDisplay : public windowing::Display {
public:
    FormDisplay(Form& form, Zoom& zoom);
    FormDisplay(const FormDisplay&) = delete;
    FormDisplay& operator=(const FormDisplay&) = delete;

    // What the window is shown at: the program's zoom, or in full screen, for a window that
    // does not fill it, the largest step at which its client area fits.
    double zoom() const;
    QPoint origin() const;           // where the client area's top-left corner is shown
    QSize shown(QSize client) const; // a client area's size as shown
    void setFillsFullScreen(bool fills) { fillsFullScreen_ = fills; }

    void zoomIn() override;
    void zoomOut() override;
    void zoomToActualSize() override;
    void toggleFullScreen() override;
    bool showsFullScreen() const override;

    // Before the window is shown, and when its screen changes: lowers the program's zoom
    // until it fits its screen's available area with its frame, and keeps it there.
    void fitScreen();
    // Takes the client area, the zoom it is shown at and its place in the window from the
    // window's size and state; a new client area is a size change.
    void fitToWindow();
    // Asks for the window's size; the window manager's answers to it are not a user's change.
    void askForSize(QSize shown);
    // Entering or leaving full screen or maximised, however it was asked for.
    void followWindowState();
    // The window's state has changed: its zoom and where it shows its client area may have too.
    void followStateChange();
    // A mouse button is held down in the window: a zoom keeps the grabbed point under the pointer.
    void setDragging(bool dragging) { dragging_ = dragging; }

    // The client area as laid out, drawn afresh at `scale` times its size whatever the
    // zoom, the window's state or size: the surface, the windowless controls and the
    // child widgets as they look at that size, without the focus mark or a box's
    // selection and caret. A window whose client area the user or the screen has made
    // larger or smaller is drawn whole, fitted into the laid-out size and centred on its
    // background colour. Ctrl+Shift+C puts it on the clipboard at twice the size.
    QImage picture(double scale);
    bool drawsPicture() const { return drawingPicture_; }

    QRect toWidget(const QRect& logical) const;
    QRect toLogical(const QRect& widget) const;
    QPointF toLogical(QPointF widget) const { return (widget - origin()) / zoom(); }

private:
    // Changes the program's zoom; a larger one only as far as the window still fits its screen.
    void zoomTo(int percent);
    void followZoom(int previousPercent);
    // In full screen, a window that does not fill it is shown centred at a step of its own.
    bool showsCentred() const;
    // The window is shown at another zoom or place: painted afresh, its controls placed anew.
    void layOut();
    // Whether the window manager holds the window's size, so that the zoom changes the
    // client area instead.
    bool sizeIsHeld() const;
    bool wasAskedFor(QSize shown) const;
    void becomeHeld();
    void restoreNormal();

    Form& form_;
    Zoom& programZoom_;
    bool fillsFullScreen_ = false;
    bool dragging_ = false;
    bool drawingPicture_ = false;
    bool held_ = false;            // the window manager held the window's size when last seen
    QRect normalGeometry_;         // before full screen or maximised, with the client area below
    QSize normalClient_;           // in logical pixels
    QRect normalArea_;             // the screen's available area then
    std::deque<QSize> askedSizes_; // the latest sizes asked of the window manager
    windowing::ScreenWatch screenWatch_;
};

} // namespace forms
