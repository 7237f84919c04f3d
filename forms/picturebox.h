// SPDX-License-Identifier: MIT
#pragma once

#include "laidout.h"
#include "twips.h"

#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace forms {

// A picture shown at its natural size, times the zoom, from the top-left corner, cut off
// at the box's edges; it is drawn from its vector source at the screen's own resolution.
class PictureBox : public QWidget, public LaidOut {
    Q_OBJECT

public:
    PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
               QSize naturalPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
    std::unique_ptr<QSvgRenderer> picture_; // read at the first painting, which is the first use of it
    QSize natural_;
};

} // namespace forms
