// SPDX-License-Identifier: MIT
#include "graphics.h"

#include "cellfont.h"
#include "coordinates.h"
#include "palette.h"
#include "textgrid.h"

#include <QList>
#include <QStringView>
#include <algorithm>

namespace screen {

namespace {

// Keeps a list of shapes in window coordinates and a cached picture of them. A shape that touches
// the window is recorded and painted onto the picture if there is one; a change of window, size or
// pixel ratio redraws the whole list. Shapes thus stay sharp at a new size, since they are drawn
// again rather than stretched.
int cellCount(const QString& text)
{
    int cells = 0;
    for (const char32_t character : QStringView(text).toUcs4())
        cells += cellWidth(character);
    return cells;
}

} // namespace

GraphicsLayer::GraphicsLayer(const QRectF& window) : window_(window), background_(paletteColour(0)) {}

void GraphicsLayer::setWindow(const QRectF& window)
{
    window_ = window;
    // Does nothing before the first picture exists, as drawAll skips a null image.
    drawAll(picture_);
}

qreal GraphicsLayer::columnWidth() const
{
    return std::abs(window_.width()) / TextGrid::columns;
}

void GraphicsLayer::clear(const QColor& background)
{
    background_ = background;
    shapes_.clear();
    picture_.fill(background_);
}

QRectF GraphicsLayer::bounds(const Shape& shape) const
{
    const qreal pen = dotSize();
    // The pen margin also gives a horizontal or vertical line some area; QRectF::intersects is
    // false for an empty rectangle.
    if (const auto* line = std::get_if<Line>(&shape))
        return QRectF(line->line.p1(), line->line.p2()).normalized().adjusted(-pen, -pen, pen, pen);
    if (const auto* ellipse = std::get_if<Ellipse>(&shape)) {
        const QPointF radius(std::abs(ellipse->radiusX) + pen, std::abs(ellipse->radiusY) + pen);
        return QRectF(ellipse->centre - radius, ellipse->centre + radius);
    }
    const auto& symbol = std::get<Symbol>(shape);
    const qreal column = columnWidth();
    // A half-width cell is one column wide and two high; negative scales are put right by
    // normalized().
    return QRectF(symbol.topLeft, QSizeF(cellCount(symbol.text) * column * symbol.scaleX, 2 * column * symbol.scaleY))
        .normalized();
}

void GraphicsLayer::add(const Shape& shape)
{
    // A shape outside the window at this moment is not recorded, so a later setWindow does not
    // bring it back.
    if (!bounds(shape).intersects(window_.normalized()))
        return;
    shapes_.push_back(shape);
    // Without a picture the shape waits in the list until picture() draws them all.
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    draw(painter, shape);
}

const QImage& GraphicsLayer::picture(const QSize& size, qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    // Both must match, because the same pixel count at another ratio means another logical size.
    if (picture_.size() != pixels || picture_.devicePixelRatio() != devicePixelRatio) {
        picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatio);
        drawAll(picture_);
    }
    return picture_;
}

void GraphicsLayer::paint(QPainter& painter, QPoint at, const QSize& size, qreal devicePixelRatio)
{
    // With nothing drawn yet a plain fill spares the image. Its size is rounded as a picture's
    // would be: 101 wide at ratio 1.25 is 126 pixels, or 100.8 logical.
    if (shapes_.empty() && picture_.isNull()) {
        const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
        painter.fillRect(QRectF(at, QSizeF(pixels) / devicePixelRatio), QColor(background_.rgb()));
        return;
    }
    painter.drawImage(at, picture(size, devicePixelRatio));
}

QImage GraphicsLayer::pictureCopy(const QSize& size, qreal devicePixelRatio) const
{
    // Draws afresh into its own image, leaving the cached picture untouched.
    QImage copy((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    copy.setDevicePixelRatio(devicePixelRatio);
    drawAll(copy);
    return copy;
}

void GraphicsLayer::drawAll(QImage& target) const
{
    if (target.isNull())
        return;
    target.fill(background_);
    QPainter painter(&target);
    // List order is drawing order, so later shapes cover earlier ones.
    for (const Shape& shape : shapes_)
        draw(painter, shape, target);
}

void GraphicsLayer::draw(QPainter& painter, const Shape& shape, const QImage& target) const
{
    const QSizeF size = target.deviceIndependentSize();
    const QTransform toPicture = windowToPicture(window_, size);
    // A 640-unit window on 320 logical pixels gives 0.5, so at ratio 1 the pen is at least 2 units
    // wide.
    const qreal scale = size.width() / std::abs(window_.width()); // logical pixels per window unit
    // Qt fades lines thinner than a device pixel, so a small picture keeps them one pixel wide.
    const qreal penWidth = std::max(dotSize(), 1 / (scale * target.devicePixelRatio()));
    // Replaces the transform rather than adding to it, which undoes what a preceding symbol left
    // on the shared painter.
    painter.setTransform(toPicture);
    if (const auto* line = std::get_if<Line>(&shape)) {
        // Unsmoothed, so that the grid's horizontal and vertical lines stay crisp and true in colour.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(paletteColour(line->colour), penWidth));
        painter.drawLine(line->line);
    } else if (const auto* ellipse = std::get_if<Ellipse>(&shape)) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(paletteColour(ellipse->colour), penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ellipse->centre, ellipse->radiusX, ellipse->radiusY);
    } else {
        // Text is drawn in picture pixels, at a font size made for them, rather than scaled.
        const auto& symbol = std::get<Symbol>(shape);
        // The position is mapped by hand below, so a flipped window does not mirror the letters.
        painter.resetTransform();
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.translate(toPicture.map(symbol.topLeft));
        painter.scale(symbol.scaleX, symbol.scaleY);
        // columnWidth() is in window units; scale turns it into logical pixels.
        CellFont(columnWidth() * scale).draw(painter, QPointF(0, 0), symbol.text, paletteColour(symbol.colour));
    }
}

} // namespace screen
