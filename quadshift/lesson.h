// SPDX-License-Identifier: MIT
#pragma once

#include "colors.h"

#include <QColor>

// What the lesson shows and steps by, written once: the colours every window draws with,
// the view a graph window opens on, the steps and the widths of what is drawn.
namespace quadshift::lesson {

inline const QColor paper = forms::bgrColor(0x00FFFFFF);         // every window's ground, the formulas' and boxes' too
inline const QColor grid = forms::QBColor(7);                    // light grey
inline const QColor originDot = forms::QBColor(1);               // dark blue
inline const QColor vertexMarker = forms::QBColor(11);           // light cyan
inline const QColor comparedCurve = forms::bgrColor(0x000000FF); // red
inline const QColor green = forms::bgrColor(0x0000FF00);         // the up and down arrows, the chosen title row
inline const QColor sidewaysArrow = forms::bgrColor(0x00FF0000); // blue
inline const QColor graphSwitch = forms::bgrColor(0x00C0FFFF);   // pale yellow
inline const QColor titleButton = forms::bgrColor(0x00C0FFC0);   // pale green
inline const QColor headingText = forms::bgrColor(0x00FFFFFF);
inline const QColor headingGround = forms::bgrColor(0x00000000);

// The x range a graph window opens on; its y range follows from the client area.
constexpr double openingXMin = -12;
constexpr double openingXMax = 12;

constexpr double step = 0.5;        // of every stepper button
constexpr double sampleStep = 0.01; // along x, between a curve's dots

// Pen widths, in pixels.
constexpr int curveWidth = 8;
constexpr int markerWidth = 20;
constexpr int arrowWidth = 4;
constexpr int axisWidth = 3;
constexpr int originWidth = 10;

// An arrowhead's strokes end this far back from the tip and to the side of the shaft.
constexpr double headBack = 0.5;
constexpr double headSide = 0.3;

} // namespace quadshift::lesson
