// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cmath>
#include <variant>

namespace screen {

struct Line {
    QLineF line;
    int colour;
};

struct Ellipse {
    QPointF centre;
    qreal radiusX;
    qreal radiusY;
    int colour;
};

struct Symbol {
    QPointF topLeft;
    QString text;
    qreal scaleX;
    qreal scaleY;
    int colour;
};

using Shape = std::variant<Line, Ellipse, Symbol>;

// The graphics layer: what has been drawn since the last clear, as pixels. The picture
// is kept at a reference size, at least as large as any the window shows it at on its
// screen and as its copy; the picture shown is made from it once for each size it is shown
// at. Each shape is drawn into both where it falls, so that what is drawn at the size shown
// is as sharp as a picture drawn afresh, and nothing costs more as more is drawn.
class GraphicsLayer {
public:
    explicit GraphicsLayer(const QRectF& window);

    // (x1, y1) at the top-left, (x2, y2) at the bottom-right; for what is drawn from now on.
    void setWindow(const QRectF& window);
    const QRectF& window() const { return window_; }
    void clear(const QColor& background);
    // The kept picture's size in pixels. A picture already kept is resampled to it.
    void setReferenceSize(const QSize& pixels);
    // The size the picture is shown at, in logical pixels at the given device pixel ratio;
    // a new one is made from the kept picture, scaled smoothly.
    void showAt(const QSize& size, qreal devicePixelRatio);
    // Draws a shape into the pictures. A shape wholly outside the window is dropped: it
    // could never be seen. Whether it was drawn.
    bool add(const Shape& shape);
    // The window area a shape covers, its pen included.
    QRectF bounds(const Shape& shape) const;
    // The picture at a size in pixels, leaving the shown one as it is: the picture shown
    // where that is the size, else the kept one, scaled smoothly where it is another.
    QImage picture(const QSize& pixels) const;
    // Paints the picture shown at that size with its top-left corner at `at`; until a
    // shape is drawn, only its background, without making a picture of the window's size.
    void paint(QPainter& painter, QPoint at, const QSize& size, qreal devicePixelRatio);

    // Width of a line in window units: one dot of a 400-line screen, so that the picture
    // scales as a whole and adjacent lines make a solid band.
    qreal dotSize() const { return std::abs(window_.height()) / 400; }
    qreal columnWidth() const; // in window units, as the text layer's columns

private:
    void draw(QImage& target, const Shape& shape) const;
    QImage blank(const QSize& pixels, qreal devicePixelRatio) const;

    QRectF window_;
    QColor background_;
    QSize referenceSize_;
    QImage reference_; // none until a shape is drawn
    QSize shownPixels_;
    qreal shownRatio_ = 1;
    QImage shown_; // none until a shape is drawn
};

} // namespace screen
