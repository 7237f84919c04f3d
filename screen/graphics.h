// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cmath>
#include <variant>
#include <vector>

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

// The graphics layer: what has been drawn since the last clear, in window coordinates,
// and the picture made of it. The shapes are kept so that the picture can be drawn
// afresh at any size, sharp, rather than scaled up from a bitmap.
class GraphicsLayer {
public:
    explicit GraphicsLayer(const QRectF& window);

    void setWindow(const QRectF& window); // (x1, y1) at the top-left, (x2, y2) at the bottom-right
    const QRectF& window() const { return window_; }
    void clear(const QColor& background);
    // Adds a shape and draws it into the current picture. A shape wholly outside the
    // window is dropped: it could never be seen.
    void add(const Shape& shape);
    // The window area a shape covers, its pen included.
    QRectF bounds(const Shape& shape) const;
    const std::vector<Shape>& shapes() const { return shapes_; }
    // The picture at a size in logical pixels, drawn at the given device pixel ratio.
    const QImage& picture(const QSize& size, qreal devicePixelRatio);
    // The same drawn afresh into a new image, leaving the kept picture as it is.
    QImage pictureCopy(const QSize& size, qreal devicePixelRatio) const;
    // Paints the picture with its top-left corner at `at`; until a shape is drawn, only
    // its background, without making a picture of the window's size.
    void paint(QPainter& painter, QPoint at, const QSize& size, qreal devicePixelRatio);

    // Width of a line in window units: one dot of a 400-line screen, so that the picture
    // scales as a whole and adjacent lines make a solid band.
    qreal dotSize() const { return std::abs(window_.height()) / 400; }
    qreal columnWidth() const; // in window units, as the text layer's columns

private:
    void draw(QPainter& painter, const Shape& shape) const { draw(painter, shape, picture_); }
    void draw(QPainter& painter, const Shape& shape, const QImage& target) const;
    void drawAll(QImage& target) const;

    QRectF window_;
    QColor background_;
    std::vector<Shape> shapes_;
    QImage picture_;
};

} // namespace screen
