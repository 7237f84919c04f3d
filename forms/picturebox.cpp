// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include "storedpicture.h"

#include <QPainter>
#include <cmath>

namespace forms {

namespace {

void fillWithBase(QPainter& painter, const QWidget& box)
{
    painter.fillRect(box.rect(), box.palette().color(QPalette::Base)); // the system's window colour
}

} // namespace

void drawSvgPicture(QPainter& painter, QSvgRenderer& picture, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF area(QPointF(0, 0), size);
    painter.setClipRect(area); // whatever the source draws past its own size is not part of the picture
    picture.render(&painter, area);
}

PictureBox::PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
                       QSize naturalPixels, const QString& pixelsAtOne)
    : QWidget(container), LaidOut(*this, where, std::nullopt), source_(svgResource), natural_(naturalPixels)
{
    if (!pixelsAtOne.isEmpty())
        atOne_ = windowing::storedPicture(QResource(pixelsAtOne), natural_);
    setUp(name, {});
}

void PictureBox::drawPicture(QPainter& painter)
{
    fillWithBase(painter, *this);
    if (!picture_)
        picture_ = std::make_unique<QSvgRenderer>(source_);
    drawSvgPicture(painter, *picture_, QSizeF(natural_) * zoom());
}

const QPixmap& PictureBox::drawnForScreen()
{
    const double density = devicePixelRatioF();
    if (drawn_.isNull() || drawnZoom_ != zoom() || drawn_.devicePixelRatio() != density
        || drawn_.deviceIndependentSize() != QSizeF(size())) {
        drawn_ = QPixmap(size() * density);
        drawn_.setDevicePixelRatio(density);
        QPainter painter(&drawn_);
        drawPicture(painter);
        drawnZoom_ = zoom();
    }
    return drawn_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On the screen the painter moves by whole device pixels and scales by the density
    // alone, so the pixels drawn once are the same as drawn afresh.
    const QTransform toDevice = painter.deviceTransform();
    const bool onScreenGrid = toDevice.type() <= QTransform::TxScale && toDevice.m11() == devicePixelRatioF()
                              && toDevice.m22() == devicePixelRatioF() && toDevice.dx() == std::round(toDevice.dx())
                              && toDevice.dy() == std::round(toDevice.dy());
    if (onScreenGrid && zoom() == 1 && devicePixelRatioF() == 1 && !atOne_.isNull()) {
        fillWithBase(painter, *this);
        painter.drawImage(0, 0, atOne_);
        drawn_ = {}; // nothing kept for a zoom the window has left
    } else if (onScreenGrid) {
        painter.drawPixmap(0, 0, drawnForScreen());
    } else {
        drawPicture(painter);
    }
}

} // namespace forms
