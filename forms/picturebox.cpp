// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
                       QSize naturalPixels)
    : QWidget(container), LaidOut(*this, where, std::nullopt), source_(svgResource), natural_(naturalPixels)
{
    setUp(name, {});
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base)); // the system's window colour
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF picture(QPointF(0, 0), QSizeF(natural_) * zoom());
    painter.setClipRect(picture); // whatever the source draws past its own size is not part of the picture
    if (!picture_)
        picture_ = std::make_unique<QSvgRenderer>(source_);
    picture_->render(&painter, picture);
}

} // namespace forms
