// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QPointF>
#include <QSize>
#include <optional>

namespace forms {

// User coordinates of a drawing surface: the user point at the client area's top-left
// corner and the user units per logical pixel along each axis (negative where the axis
// grows upwards). A size change keeps the unit, as the surface's contract says.
struct UserScale {
    double left = 0;
    double top = 0;
    double unitX = 15; // the default unit is the twip
    double unitY = 15;

    // Scale (x1, y1)-(x2, y2) over a client area of the given size.
    static UserScale fromCorners(double x1, double y1, double x2, double y2, QSize client);

    QPointF toPixel(double x, double y) const { return {(x - left) / unitX, (y - top) / unitY}; }
    QPointF toUser(QPointF pixel) const { return {left + pixel.x() * unitX, top + pixel.y() * unitY}; }
};

// Coordinates are handed over as single-precision numbers: anything beyond that range,
// or not finite, cannot be drawn.
bool fitsSingle(double value);

// The part of a segment (in pixels) inside the rectangle [-margin, width + margin] ×
// [-margin, height + margin], or nothing when it lies wholly outside.
std::optional<QLineF> clipSegment(QPointF a, QPointF b, QSize client, double margin);

// A segment along an axis, moved onto the pixel grid of a client area of the given size
// so that a stroke of the given width covers whole pixels; nothing for a slanted one.
std::optional<QLineF> crispLine(QLineF line, int width, QSize client);

// A line made crisp by crispLine, carried onto the device pixels of a painter that shows
// one logical pixel as `scale` device pixels from `offset`: its stroke round(width ×
// scale) pixels wide (at least one) from the rounded start of its band, so that all lines
// of one width are equally thick and cover whole device pixels at any zoom.
struct DeviceStroke {
    QLineF line;
    int width;
};
DeviceStroke deviceStroke(QLineF crisp, int width, double scale, QPointF offset);

// The pixel row or column a coordinate falls in; a coordinate exactly on the far edge
// belongs to the last pixel, so that a line at the edge value stays visible.
int pixelIndex(double coordinate, int extent);

} // namespace forms
