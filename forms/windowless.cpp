// SPDX-License-Identifier: MIT
#include "windowless.h"

#include "devicegrid.h"
#include "form.h"
#include "mapping.h"
#include "twips.h"

namespace forms {

namespace {

// Draws lines and circles straight through the window's painter. The setters store the new state
// and end in changed(), which asks the form to update; paint() later reads that state and turns
// twips into pixels, left unrounded here. Each paint() saves and restores the painter, so its pen,
// brush and hints do not reach whatever is drawn next.
double pixels(int twips)
{
    return twips / double(twipsPerPixel);
}

} // namespace

void WindowlessControl::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void WindowlessControl::changed() const
{
    form_->update();
}

void LineControl::setPlace(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void LineControl::setBorderWidth(int pixels)
{
    // Zero and negative widths become 1, as a QPen of width 0 would draw one pixel wide at any
    // scale.
    borderWidth_ = qMax(1, pixels);
    changed();
}

void LineControl::paint(QPainter& painter) const
{
    const QLineF line(pixels(x1_), pixels(y1_), pixels(x2_), pixels(y2_));
    // Lines along an axis cover whole device pixels, as the surface's own lines do.
    const auto crisp = crispLine(line, borderWidth_, form().clientSize());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !crisp);
    if (crisp) {
        const DeviceGrid grid(painter);
        const DeviceStroke stroke = grid.stroke(*crisp, borderWidth_);
        grid.useDevicePixels(painter);
        painter.setPen(QPen(color_, stroke.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(stroke.line);
    } else {
        painter.setPen(QPen(color_, borderWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
    }
    painter.restore();
}

void ShapeControl::setTop(int top)
{
    if (top_ == top)
        return;
    top_ = top;
    changed();
}

void ShapeControl::setBackColor(const QColor& fill)
{
    fill_ = fill;
    changed();
}

void ShapeControl::paint(QPainter& painter) const
{
    const double diameter = pixels(qMin(width_, height_));
    const QPointF centre(pixels(left_) + pixels(width_) / 2, pixels(top_) + pixels(height_) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    // The pen straddles the ellipse's edge, half a pixel on each side, so the radius gives up that
    // half: in a 20-pixel box it is 9.5, and the outline ends exactly at 10.
    const double radius = (diameter - 1) / 2;
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace forms
