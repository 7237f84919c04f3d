// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"
#include "mapping.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <variant>
#include <vector>

namespace forms {

class DeviceGrid;

// The drawing surface of a window: user coordinates, the pen, the printing position and
// everything drawn. What is drawn is kept as a list of items in logical pixels rather than
// as pixels, so that a repaint draws only the items in the area it covers, at whatever
// pixel density the painter has. Drawing with AutoRedraw on is persistent: it lasts until
// a Cls with AutoRedraw on or a new BackColor. Drawing with AutoRedraw off lasts until the
// next Cls or the next persistent drawing; a repaint alone does not lose it.
class Surface {
public:
    // Told the area, in logical pixels, that must be painted again: the union of all
    // changes since the last paint, reported only when it grows.
    using ChangeHandler = std::function<void(const QRect&)>;
    // Told that a text was printed or printed texts were cleared.
    using TextsHandler = std::function<void()>;

    struct PrintedText {
        QString text;
        QRect area; // logical pixels
        bool operator==(const PrintedText&) const = default;
    };

    explicit Surface(ChangeHandler changed = {}, TextsHandler textsChanged = {});

    void resize(QSize pixels); // the client area; a size change keeps the unit and the drawing
    QSize size() const { return size_; }

    void Scale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const { return scale_.unitX * size_.width(); }
    double ScaleHeight() const { return scale_.unitY * size_.height(); }
    QPointF toUser(QPointF pixel) const { return scale_.toUser(pixel); }
    void setDrawWidth(int pixels) { drawWidth_ = qMax(1, pixels); }
    int DrawWidth() const { return drawWidth_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor ForeColor() const { return foreColor_; }
    void setBackColor(const QColor& color); // clears all drawing
    QColor BackColor() const { return backColor_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    void setFontName(const QString& family);
    void setFontSize(double points);

    void PSet(double x, double y, const QColor& color);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Print(const QString& text);
    void Print(double number); // after a blank when not negative
    void Cls();

    // Paints the background and every item that reaches into `area` (logical pixels), with
    // the painter's zoom and pixel density.
    void paint(QPainter& painter, const QRect& area);
    // The same for a picture of the window, which is no repaint of it.
    void draw(QPainter& painter, const QRect& area);
    // The printed texts that reach into the client area, in the order they were printed
    // (persistent ones first, as they are painted).
    std::vector<PrintedText> printedTexts() const;

private:
    struct Dot {
        QPointF at;
        int width;
        QColor color;
    };
    struct Segment {
        QLineF line;
        int width;
        QColor color;
        bool smooth;
    };
    struct Text {
        QString text;
        QPointF at; // the top-left corner
        QFont font;
        QColor color;
        bool operator==(const Text&) const = default;
    };
    struct Item {
        std::variant<Dot, Segment, Text> shape;
        QRect area;
    };
    struct Layer {
        std::vector<Item> items;
        QRect area; // what the items cover together
        int texts = 0;
    };

    bool isBlank() const { return size_.isEmpty(); } // a window without width or height
    Layer& drawingLayer();
    void add(Item item);
    void clear(Layer& layer);
    void changed(const QRect& area);
    void paintDot(QPainter& painter, const DeviceGrid& grid, const Dot& dot);
    const QImage& dotImage(const QColor& color, int width, double scale);

    ChangeHandler changed_;
    TextsHandler textsChanged_;
    QRect unpainted_;
    QSize size_;
    UserScale scale_;
    int drawWidth_ = 1;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    bool autoRedraw_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
    FontSpec fontSpec_;
    QFont printFont_;
    Layer persistent_;
    Layer screenOnly_;
    // A smooth dot of the last width, colour and device scale used, drawn once and stamped
    // for each dot: thousands of them make one curve.
    QImage dot_;
    QColor dotColor_;
    int dotWidth_ = 0;
    double dotScale_ = 0;
};

} // namespace forms
