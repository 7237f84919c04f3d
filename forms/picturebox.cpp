// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QPainter>
#include <cmath>

namespace forms {

PictureBox::PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
                       QSize naturalPixels)
    : QWidget(container), LaidOut(*this, where, std::nullopt), source_(svgResource), natural_(naturalPixels)
{
    setUp(name, {});
}

void PictureBox::drawPicture(QPainter& painter)
{
    painter.fillRect(rect(), palette().color(QPalette::Base)); // the system's window colour
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF picture(QPointF(0, 0), QSizeF(natural_) * zoom());
    painter.setClipRect(picture); // whatever the source draws past its own size is not part of the picture
    if (!picture_)
        picture_ = std::make_unique<QSvgRenderer>(source_);
    picture_->render(&painter, picture);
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
    if (onScreenGrid)
        painter.drawPixmap(0, 0, drawnForScreen());
    else
        drawPicture(painter);
}

} // namespace forms
