// SPDX-License-Identifier: MIT
#pragma once

// What the controls draw alike: their outlines and focus marks, and the style that zooms them.

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QStyleOption>
#include <QWidget>

namespace forms {

// Letters narrowed to fit keep three quarters of their width.
inline constexpr int leastStretch = 75;

// Outlines and focus marks stand out from the light backgrounds of the layouts at a
// contrast of 3 : 1 and more.
QColor outlineOn(const QColor& background);
QColor focusMarkColor(const QPalette& palette);
// Whether the control has the focus and its window shows where the focus is; never in
// the window's picture for the clipboard, which is the lesson's, not the keyboard's.
bool showsFocus(const QWidget& control, const QStyleOption& option);
// Whether the control's window is drawing its picture for the clipboard.
bool drawnForPicture(const QWidget& control);
// A line `pixels` wide at 100 %, as wide at a zoom: in whole pixels, never thinner, so
// that outlines and focus marks can be seen from the back of the room too.
int zoomedWidth(int pixels, double zoom);
// An outline `width` pixels wide along the inside of an area.
void drawOutline(QPainter& painter, const QRect& area, const QColor& color, int width);
// The mark of the focused control: a ring two pixels wide at 100 % along the inside of the area.
void drawFocusMark(QPainter& painter, const QRect& area, const QPalette& palette, double zoom);
// The marks grow with their window's zoom and bold captions stay bold; a control outside
// the program's windows is never zoomed.
void useZoomedStyle(QWidget& control);

} // namespace forms
