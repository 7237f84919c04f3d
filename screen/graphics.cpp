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

// Goes by code points, not QChars, so that a surrogate pair is measured as one character.
int cellCount(const QString& text)
{
    int cells = 0;
    for (const char32_t character : QStringView(text).toUcs4())
        cells += cellWidth(character);
    return cells;
}

} // namespace

// The sizes start out invalid, so setReferenceSize must come before the first add; blank would
// otherwise give a null image to keep.
GraphicsLayer::GraphicsLayer(const QRectF& window) : window_(window), background_(paletteColour(0)) {}

// Pixels already drawn stay where they are; only the mapping of later shapes changes.
void GraphicsLayer::setWindow(const QRectF& window)
{
    window_ = window;
}

qreal GraphicsLayer::columnWidth() const
{
    return std::abs(window_.width()) / TextGrid::columns;
}

void GraphicsLayer::clear(const QColor& background)
{
    background_ = background;
    if (reference_.isNull())
        return;
    // Both pictures are empty again, so that what comes next is drawn into each at its own size.
    reference_ = blank(referenceSize_, 1);
    shown_ = blank(shownPixels_, shownRatio_);
}

void GraphicsLayer::setReferenceSize(const QSize& pixels)
{
    referenceSize_ = pixels;
    if (!reference_.isNull() && reference_.size() != pixels)
        reference_ = reference_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void GraphicsLayer::showAt(const QSize& size, qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    // Rescaling at an unchanged size would replace shapes drawn sharply into shown_ with resampled
    // ones.
    if (pixels == shownPixels_ && devicePixelRatio == shownRatio_)
        return;
    shownPixels_ = pixels;
    shownRatio_ = devicePixelRatio;
    if (reference_.isNull())
        return;
    // Made from reference_, not from the old shown_, so that the loss of one resampling does not
    // add to the next.
    shown_ = reference_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown_.setDevicePixelRatio(devicePixelRatio);
}

QImage GraphicsLayer::blank(const QSize& pixels, qreal devicePixelRatio) const
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background_);
    return image;
}

QRectF GraphicsLayer::bounds(const Shape& shape) const
{
    const qreal pen = dotSize();
    // The margin also gives a horizontal or vertical line some area: QRectF::intersects is false
    // for a rectangle without width or height, and add would drop the line. Normalizing comes
    // first, as the margin would shrink a negative width.
    if (const auto* line = std::get_if<Line>(&shape))
        return QRectF(line->line.p1(), line->line.p2()).normalized().adjusted(-pen, -pen, pen, pen);
    if (const auto* ellipse = std::get_if<Ellipse>(&shape)) {
        const QPointF radius(std::abs(ellipse->radiusX) + pen, std::abs(ellipse->radiusY) + pen);
        return QRectF(ellipse->centre - radius, ellipse->centre + radius);
    }
    const auto& symbol = std::get<Symbol>(shape);
    const qreal column = columnWidth();
    // A cell is twice as high as wide: three cells at a column of 8 and scales of 1 cover 24 by
    // 16. Empty text has no width, so add drops it.
    return QRectF(symbol.topLeft, QSizeF(cellCount(symbol.text) * column * symbol.scaleX, 2 * column * symbol.scaleY))
        .normalized();
}

bool GraphicsLayer::add(const Shape& shape)
{
    if (!bounds(shape).intersects(window_.normalized()))
        return false;
    if (reference_.isNull()) {
        reference_ = blank(referenceSize_, 1);
        shown_ = blank(shownPixels_, shownRatio_);
    }
    draw(reference_, shape);
    // shown_ is still null when no size has been given by showAt; the first showing then scales it
    // from reference_.
    if (!shown_.isNull())
        draw(shown_, shape);
    return true;
}

QImage GraphicsLayer::picture(const QSize& pixels) const
{
    if (reference_.isNull())
        return blank(pixels, 1);
    QImage picture =
        shown_.size() == pixels ? shown_ : reference_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The copy shares its pixels with shown_ until this call detaches it, so shown_ keeps its own
    // ratio.
    picture.setDevicePixelRatio(1);
    return picture;
}

void GraphicsLayer::paint(QPainter& painter, QPoint at, const QSize& size, qreal devicePixelRatio)
{
    showAt(size, devicePixelRatio);
    if (shown_.isNull()) {
        // Sized from the rounded pixels, to cover what the image would: 101 at a ratio of 1.5
        // gives 152 pixels, or 101.33 logical. rgb() drops any alpha, as the RGB32 pictures do.
        painter.fillRect(QRectF(at, QSizeF(shownPixels_) / devicePixelRatio), QColor(background_.rgb()));
        return;
    }
    painter.drawImage(at, shown_);
}

void GraphicsLayer::draw(QImage& target, const Shape& shape) const
{
    QPainter painter(&target);
    const QSizeF size = target.deviceIndependentSize();
    const QTransform toPicture = windowToPicture(window_, size);
    // For a window 640 by 400 in a picture 320 wide at ratio 1, this is 0.5; the dot of 1 unit
    // would be half a pixel, so the pen becomes 2 units.
    const qreal scale = size.width() / std::abs(window_.width()); // logical pixels per window unit
    // Qt fades lines thinner than a device pixel, so a small picture keeps them one pixel wide.
    const qreal penWidth = std::max(dotSize(), 1 / (scale * target.devicePixelRatio()));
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
        painter.resetTransform();
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.translate(toPicture.map(symbol.topLeft));
        painter.scale(symbol.scaleX, symbol.scaleY);
        // The font size comes to the picture's width over the text columns; the symbol's own
        // scales are already on the painter.
        CellFont(columnWidth() * scale).draw(painter, QPointF(0, 0), symbol.text, paletteColour(symbol.colour));
    }
}

} // namespace screen
