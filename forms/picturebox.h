// SPDX-License-Identifier: MIT
#pragma once

#include "laidout.h"
#include "twips.h"

#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace forms {

// A picture shown at its natural size, times the zoom, from the top-left corner, cut off
// at the box's edges; it is drawn from its vector source at the screen's own resolution.
// The window paints it from pixels drawn once for its zoom and pixel density; a picture
// at another scale (a copy of the window) is drawn from the source. At 100 % on a screen
// of density 1, as a window opens, it paints the pixels drawn at build time
// (`pixelsAtOne`, from add_box_pictures), when there are any, and reads no SVG.
class PictureBox : public QWidget, public LaidOut {
    Q_OBJECT

public:
    PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
               QSize naturalPixels, const QString& pixelsAtOne = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPicture(QPainter& painter);
    const QPixmap& drawnForScreen();

    QString source_;
    std::unique_ptr<QSvgRenderer> picture_; // read at the first painting from the source
    QSize natural_;
    QImage atOne_;  // the picture at its natural size, read in place from the resources; may be null
    QPixmap drawn_; // the box as it shows on the screen, at drawnZoom_ and the pixmap's own density
    double drawnZoom_ = 0;
};

// Draws the picture into the painter's area of `size` from its top-left corner, cut off at
// that size: how a box draws its source, and how the build draws its pixels at 100 %.
void drawSvgPicture(QPainter& painter, QSvgRenderer& picture, QSizeF size);

} // namespace forms
