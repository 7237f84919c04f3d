// SPDX-License-Identifier: MIT
#pragma once

#include "laidout.h"
#include "twips.h"

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace forms {

// A picture shown at its natural size, times the zoom, from the top-left corner, cut off
// at the box's edges; it is drawn from its vector source at the screen's own resolution.
// The window paints it from pixels drawn once for its zoom and pixel density; a picture
// at another scale (a copy of the window) is drawn from the source.
class PictureBox : public QWidget, public LaidOut {
    Q_OBJECT

public:
    PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
               QSize naturalPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPicture(QPainter& painter);
    const QPixmap& drawnForScreen();

    QString source_;
    std::unique_ptr<QSvgRenderer> picture_; // read at the first painting, which is the first use of it
    QSize natural_;
    QPixmap drawn_; // the box as it shows on the screen, at drawnZoom_ and the pixmap's own density
    double drawnZoom_ = 0;
};

} // namespace forms
