// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the falling-ball window share: choosing, pressing, ticking, and
// reading the trail balls, the printed rows and the scale off the window.

#include "balldrop_form1.h"
#include "lesson_values.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

Q_DECLARE_METATYPE(forms::Twips)

namespace balldrop {

enum Button { OneSecond, TwoSeconds };
enum DataChoice { All, FirstHalf, NoRows };
enum TrailChoice { Keep, DontKeep };

inline constexpr int pixelsPerTwip = forms::twipsPerPixel;
using expected::ballColour;

inline void choose(Form1& form, DataChoice data, TrailChoice trail)
{
    (data == All ? form.Option3 : data == FirstHalf ? form.Option5 : form.Option4).setValue(true);
    (trail == Keep ? form.Option6 : form.Option7).setValue(true);
}

inline void press(Form1& form, Button button)
{
    (button == OneSecond ? form.Command2 : form.Command3).click();
}

inline void runTicks(Form1& form, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        form.Timer1_Timer();
}

inline QList<int> visibleTrailBalls(const Form1& form)
{
    QList<int> shown;
    for (int k = 1; k <= expected::trailBalls; ++k) {
        if (form.Shape1[k].isVisible())
            shown << k;
    }
    return shown;
}

// Where the row of a whole second begins, in twips: the zero row, or 150 below the ball.
inline int rowTop(int seconds)
{
    return seconds == 0 ? 760 : expected::ballTop(expected::tickOf(seconds)) + 150;
}

// Whether anything is drawn right of x 5500 in the upper part of the row: high enough
// not to reach the row below, low enough to miss the one above. The scale's ticks end
// at x 5500, so the search starts two pixels further.
inline bool rowPrinted(const QImage& window, int seconds)
{
    const int left = 5500 / pixelsPerTwip + 2;
    const int right = 6600 / pixelsPerTwip; // Picture2
    const int top = rowTop(seconds) / pixelsPerTwip;
    for (int y = top + 4; y <= top + 8; ++y) {
        for (int x = left; x < right; ++x) {
            if (window.pixelColor(x, y) != Qt::white)
                return true;
        }
    }
    return false;
}

inline QList<int> printedRows(const QImage& window)
{
    QList<int> rows;
    for (int seconds = 0; seconds <= expected::fallSeconds; ++seconds) {
        if (rowPrinted(window, seconds))
            rows << seconds;
    }
    return rows;
}

inline QList<int> printedRows(Form1& form)
{
    return printedRows(form.grab().toImage());
}

// The window's picture between the two pictures, where the ball falls and the rows are
// printed, placed in a picture of the whole window; the rest is left white. Drawing the
// pictures themselves takes most of a whole grab's time.
inline QImage betweenThePictures(Form1& form)
{
    const QRect strip(QPoint(3855 / pixelsPerTwip + 1, 0), QPoint(6600 / pixelsPerTwip - 1, form.height() - 1));
    QImage window(form.size(), QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.drawPixmap(strip.topLeft(), form.grab(strip));
    return window;
}

// The solid yellow of the ball through the middle of its box: its first pixel and its
// length, down the middle column and across the middle row.
struct BallSpan {
    int top = -1;
    int height = 0;
    int left = -1;
    int width = 0;
};
inline BallSpan yellowSpan(const QImage& window, const forms::ShapeControl& ball)
{
    const int column = (ball.Left() + 375 / 2) / pixelsPerTwip;
    const int row = (ball.Top() + 495 / 2) / pixelsPerTwip;
    BallSpan span;
    for (int y = row - 30; y <= row + 30; ++y) {
        if (window.pixelColor(column, y) == ballColour && span.top < 0)
            span.top = y;
        span.height += window.pixelColor(column, y) == ballColour;
    }
    for (int x = column - 30; x <= column + 30; ++x) {
        if (window.pixelColor(x, row) == ballColour && span.left < 0)
            span.left = x;
        span.width += window.pixelColor(x, row) == ballColour;
    }
    return span;
}

inline bool wholeScaleShown(const Form1& form, bool shown)
{
    if (form.Line2.isVisible() != shown || form.Line3.size() != std::size_t(expected::scaleLines))
        return false;
    for (const forms::LineControl* line : form.Line3) {
        if (line->isVisible() != shown)
            return false;
    }
    return true;
}

// The colour at the centre of the ball's box, where the ball and a trail ball overlap.
inline QColor colourAtBallCentre(Form1& form)
{
    const forms::ShapeControl& ball = form.Shape1[0];
    const QPoint centre((3900 + 375 / 2) / pixelsPerTwip, (ball.Top() + 495 / 2) / pixelsPerTwip);
    return form.grab().toImage().pixelColor(centre);
}

// A picture box's picture as its source draws it at the zoom: the box at `place`, in the
// window's logical pixels at that zoom, drawn through a painter of `scale` device pixels
// to one into a picture of `image` device pixels (by default, the box alone). No picture
// when the source cannot be read, so that a window showing nothing never matches it.
inline QImage pictureAt(const QString& source, QSize natural, QSize box, double zoom, const QColor& background,
                        double scale = 1, QPointF place = {}, QSize image = {})
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};
    QImage expected(image.isEmpty() ? box * scale : image, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.scale(scale, scale);
    painter.translate(place);
    painter.fillRect(QRect(QPoint(0, 0), box), background);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF drawn(QPointF(0, 0), QSizeF(natural) * zoom);
    painter.setClipRect(drawn);
    renderer.render(&painter, drawn);
    return expected;
}

inline QList<int> range(int from, int to)
{
    QList<int> values;
    for (int i = from; i <= to; ++i)
        values << i;
    return values;
}

} // namespace balldrop
