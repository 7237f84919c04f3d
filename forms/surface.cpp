// SPDX-License-Identifier: MIT
#include "surface.h"

#include "devicegrid.h"
#include "numbertext.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Smoothed edges reach a little past a shape's own outline.
constexpr int edge = 1;

QRect around(const QRectF& area, double reach)
{
    // toAlignedRect rounds outwards to whole pixels, so the result never cuts into the area given;
    // a repaint limited to it still reaches every smoothed edge.
    return area.adjusted(-reach, -reach, reach, reach).toAlignedRect().adjusted(-edge, -edge, edge, edge);
}

} // namespace

Surface::Surface(ChangeHandler changed, TextsHandler textsChanged)
    : changed_(std::move(changed)), textsChanged_(std::move(textsChanged))
{
}

void Surface::resize(QSize pixels)
{
    size_ = pixels;
}

// The unit is computed from the size at this moment, so resize must come first. Later size changes
// leave the unit alone, and ScaleWidth and ScaleHeight then grow or shrink with the window.
void Surface::Scale(double x1, double y1, double x2, double y2)
{
    scale_ = UserScale::fromCorners(x1, y1, x2, y2, size_);
}

void Surface::setBackColor(const QColor& color)
{
    backColor_ = color;
    // Both layers go whatever AutoRedraw says, and the whole client area is reported afterwards
    // because the background changes even where nothing was drawn.
    clear(persistent_);
    clear(screenOnly_);
    changed(QRect(QPoint(0, 0), size_));
}

void Surface::setFontName(const QString& family)
{
    fontSpec_.family = family;
    printFont_ = makeFont(fontSpec_);
}

void Surface::setFontSize(double points)
{
    fontSpec_.points = points;
    printFont_ = makeFont(fontSpec_);
}

// Choosing the layer has a side effect: with AutoRedraw on it wipes the screen-only drawing. Call
// it only when an item is really about to be added.
Surface::Layer& Surface::drawingLayer()
{
    if (autoRedraw_) {
        clear(screenOnly_); // the screen shows the persistent drawing again
        return persistent_;
    }
    return screenOnly_;
}

void Surface::add(Item item)
{
    Layer& layer = drawingLayer();
    layer.area |= item.area;
    // The handler is called before the item joins the list, so it should schedule a painting
    // rather than paint at once, which would miss the item.
    changed(item.area);
    // Must be read before the item is moved into the list. The texts handler, unlike the change
    // handler, runs once the text is stored, so it can call printedTexts.
    const bool text = std::holds_alternative<Text>(item.shape);
    layer.items.push_back(std::move(item));
    if (text) {
        ++layer.texts;
        if (textsChanged_)
            textsChanged_();
    }
}

void Surface::clear(Layer& layer)
{
    // The old area has to be reported before it is reset, or the erased items would stay on the
    // screen.
    changed(layer.area);
    layer.items.clear();
    layer.area = QRect();
    if (layer.texts > 0) {
        layer.texts = 0;
        if (textsChanged_)
            textsChanged_();
    }
}

void Surface::changed(const QRect& area)
{
    // An area already waiting to be painted is not reported again, so thousands of dots in one
    // region cost few handler calls. This relies on paint emptying unpainted_.
    if (area.isEmpty() || unpainted_.contains(area))
        return;
    unpainted_ |= area;
    if (changed_)
        changed_(unpainted_);
}

void Surface::PSet(double x, double y, const QColor& color)
{
    if (isBlank() || !fitsSingle(x) || !fitsSingle(y))
        return;
    const QPointF at = scale_.toPixel(x, y);
    // A dot whose centre lies just outside can still show inside, so it is dropped only when it is
    // more than its full width away.
    const double reach = drawWidth_;
    if (at.x() < -reach || at.y() < -reach || at.x() > size_.width() + reach || at.y() > size_.height() + reach)
        return;
    if (drawWidth_ == 1) {
        const QPointF pixel(pixelIndex(at.x(), size_.width()), pixelIndex(at.y(), size_.height()));
        add({Dot{pixel, 1, color}, around(QRectF(pixel, QSizeF(1, 1)), 0)});
        return;
    }
    add({Dot{at, drawWidth_, color}, around(QRectF(at, QSizeF()), drawWidth_ / 2.0)});
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    if (isBlank() || !fitsSingle(x1) || !fitsSingle(y1) || !fitsSingle(x2) || !fitsSingle(y2))
        return;
    // The margin exceeds the pen width, so the ends made by clipping, with their caps, lie outside
    // the client area and do not show.
    const auto visible = clipSegment(scale_.toPixel(x1, y1), scale_.toPixel(x2, y2), size_, drawWidth_ + 2.0);
    if (!visible)
        return;
    QLineF line = *visible;
    // Equal ends give no direction to stroke, so the line is kept as a dot of the pen's width.
    if (line.p1() == line.p2()) {
        add({Dot{line.p1(), drawWidth_, color}, around(QRectF(line.p1(), QSizeF()), drawWidth_ / 2.0)});
        return;
    }
    // Lines along an axis are drawn crisp on whole pixels; slanted ones smooth.
    const auto crisp = crispLine(line, drawWidth_, size_);
    if (crisp)
        line = *crisp;
    add({Segment{line, drawWidth_, color, !crisp}, around(QRectF(line.p1(), line.p2()).normalized(), drawWidth_)});
}

void Surface::Print(const QString& text)
{
    if (isBlank() || !fitsSingle(currentX_) || !fitsSingle(currentY_))
        return;
    const QPointF at = scale_.toPixel(currentX_, currentY_);
    if (std::fabs(at.x()) > 1e6 || std::fabs(at.y()) > 1e6)
        return;
    // The same text again at the same place, with nothing drawn since, must not thicken
    // its smoothed edges.
    Text printed{text, at, printFont_, foreColor_};
    const Layer& layer = autoRedraw_ ? persistent_ : screenOnly_;
    // Only the unbroken run of texts at the end of the layer is searched. A dot or line ends it,
    // as it may cover the earlier text, which then has to be drawn again. The layer is picked
    // directly because drawingLayer would clear the screen-only one even if nothing is added.
    for (auto it = layer.items.rbegin(); it != layer.items.rend(); ++it) {
        const auto* earlier = std::get_if<Text>(&it->shape);
        if (!earlier)
            break;
        if (*earlier == printed)
            return;
    }
    const QFontMetricsF metrics(printFont_);
    // boundingRect is relative to the baseline while the position is the top-left corner, so the
    // ascent moves it down, just as draw does.
    const QRectF covered = metrics.boundingRect(text).translated(at + QPointF(0, metrics.ascent()));
    add({std::move(printed), around(covered, 1)});
}

void Surface::Print(double number)
{
    Print(paddedNumberText(number));
}

void Surface::Cls()
{
    // With AutoRedraw off the persistent drawing survives and only what was drawn over it goes.
    // The printing position returns to user point (0, 0), which need not be the top-left corner
    // after Scale.
    if (autoRedraw_)
        clear(persistent_);
    clear(screenOnly_);
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::paint(QPainter& painter, const QRect& area)
{
    // Emptied whatever the area painted, so that the next change is reported afresh. draw leaves
    // it alone, since a picture taken of the window must not cancel a repaint still due.
    unpainted_ = QRect();
    draw(painter, area);
}

void Surface::draw(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, backColor_);
    // Dots and lines along an axis go on whole device pixels, the rest is drawn zoomed.
    const DeviceGrid grid(painter);
    bool inDevicePixels = false;
    // Switches the painter only when the next item needs the other kind of pixels, so a long run
    // of dots costs a single switch.
    auto use = [&](bool devicePixels) {
        if (devicePixels == inDevicePixels)
            return;
        devicePixels ? grid.useDevicePixels(painter) : grid.useLogicalPixels(painter);
        inDevicePixels = devicePixels;
    };
    // The persistent layer comes first, so the screen-only drawing lies on top; within a layer,
    // later items cover earlier ones.
    for (const Layer* layer : {&persistent_, &screenOnly_}) {
        for (const Item& item : layer->items) {
            if (!item.area.intersects(area))
                continue;
            if (const auto* dot = std::get_if<Dot>(&item.shape)) {
                use(true);
                paintDot(painter, grid, *dot);
            } else if (const auto* segment = std::get_if<Segment>(&item.shape)) {
                use(!segment->smooth);
                const Qt::PenCapStyle cap = segment->width > 1 ? Qt::RoundCap : Qt::SquareCap;
                painter.setRenderHint(QPainter::Antialiasing, segment->smooth);
                if (segment->smooth) {
                    painter.setPen(QPen(segment->color, segment->width, Qt::SolidLine, cap));
                    painter.drawLine(segment->line);
                } else {
                    const DeviceStroke stroke = grid.stroke(segment->line, segment->width);
                    painter.setPen(QPen(segment->color, stroke.width, Qt::SolidLine, cap));
                    painter.drawLine(stroke.line);
                }
            } else {
                use(false);
                const auto& text = std::get<Text>(item.shape);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setFont(text.font);
                painter.setPen(text.color);
                painter.drawText(text.at + QPointF(0, QFontMetricsF(text.font).ascent()), text.text);
            }
        }
    }
    // Hands the painter back in logical pixels, even if the last item was a dot or a crisp line.
    use(false);
}

std::vector<Surface::PrintedText> Surface::printedTexts() const
{
    std::vector<PrintedText> texts;
    const QRect client(QPoint(0, 0), size_);
    for (const Layer* layer : {&persistent_, &screenOnly_}) {
        for (const Item& item : layer->items) {
            if (const auto* text = std::get_if<Text>(&item.shape); text && item.area.intersects(client))
                texts.push_back({text->text, item.area});
        }
    }
    return texts;
}

void Surface::paintDot(QPainter& painter, const DeviceGrid& grid, const Dot& dot)
{
    const QPointF at = grid.toDevice(dot.at);
    if (dot.width == 1) {
        // At scale 1.5 the side is 2 device pixels, and below 1 it is still 1, so a thin dot never
        // vanishes.
        const double side = std::max(1, int(std::lround(grid.scale())));
        painter.fillRect(QRectF(std::round(at.x()), std::round(at.y()), side, side), dot.color);
        return;
    }
    // Each dot is a copy of one smooth dot, placed on the device pixel grid.
    const QImage& image = dotImage(dot.color, dot.width, grid.scale());
    const double side = image.width();
    painter.drawImage(QPointF(std::round(at.x() - side / 2), std::round(at.y() - side / 2)), image);
}

const QImage& Surface::dotImage(const QColor& color, int width, double scale)
{
    // One image is kept, so dots that alternate in colour or width redraw it every time. The
    // returned reference is valid only until the next call with other values.
    if (!dot_.isNull() && dotColor_ == color && dotScale_ == scale && dotWidth_ == width)
        return dot_;
    // Rounded up to whole pixels: width 3 at scale 1.5 gives 5.
    const int side = int(std::ceil(width * scale));
    dot_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    dot_.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is handed out for drawing.
        QPainter painter(&dot_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(0, 0, side, side));
    }
    dotColor_ = color;
    dotWidth_ = width;
    dotScale_ = scale;
    return dot_;
}

} // namespace forms
