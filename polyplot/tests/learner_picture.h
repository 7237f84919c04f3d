// SPDX-License-Identifier: MIT
#pragma once

// What the tests read off polyplot's picture: text cells and window areas in pixels, and
// one run of a steep line.

#include "learner.h"

#include <QTimer>
#include <memory>
#include <tuple>

namespace learner {

// Types `keys` and then, once the curve has begun, does `action` while the circles are being drawn.
inline Step typeThenWhilePlotting(const QString& keys, std::function<void(Screen&)> action)
{
    return [keys, action](Screen& screen) {
        auto begun = std::make_shared<QMetaObject::Connection>();
        *begun = QObject::connect(&screen, &Screen::shapeDrawn, &screen,
                                  [&screen, begun, action](const screen::Shape& shape) {
                                      if (!std::holds_alternative<screen::Ellipse>(shape))
                                          return;
                                      QObject::disconnect(*begun);
                                      QTimer::singleShot(0, &screen, [&screen, action] { action(screen); });
                                  });
        QTest::keyClicks(&screen, keys);
    };
}

// The pixels of the text cells from `column`, `row`, `columns` wide and `rows` high, at the
// default size of 10 × 28.8 pixels a cell.
inline QRect cells(int column, int row, int columns, int rows)
{
    return QRect(column * 10, int(row * 28.8), columns * 10, int(rows * 28.8));
}

// The pixels of a window area.
inline QRect windowArea(double wx1, double wy1, double wx2, double wy2)
{
    return QRect(pixel(wx1, wy1), pixel(wx2, wy2));
}
inline QRect windowArea(QPointF corner, QPointF opposite)
{
    return QRect(pixel(corner), pixel(opposite));
}

// Whether every pixel of the area is the colour over the black background, in full or
// smoothed towards black at an edge, and at least `fewest` pixels show it in full.
inline QString drawnInColour(const QImage& image, const QRect& area, const QColor& colour, int fewest)
{
    const int brightest = std::max({colour.red(), colour.green(), colour.blue()});
    int full = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double share = brightest ? std::max({c.red(), c.green(), c.blue()}) / double(brightest) : 0;
            const bool blend = share <= 1 && qAbs(c.red() - share * colour.red()) <= 2
                               && qAbs(c.green() - share * colour.green()) <= 2
                               && qAbs(c.blue() - share * colour.blue()) <= 2;
            if (!blend)
                return QString("pixel %1, %2 is %3").arg(x).arg(y).arg(c.name());
            full += c == colour;
        }
    }
    return full >= fewest ? QString() : QString("only %1 pixels in the colour itself").arg(full);
}

// y = 15x, whose circles stand apart, 7.5 window units above one another: the
// introduction, the input and the key menu. Run once for all the tests that read it.
inline const QPointF steepSample = at(0.3, 4.5); // a circle of it, clear of the grid's lines

inline const Run& steepLine()
{
    static const Run run = runProgram({type("x"), type("0,0,0,15,0\r")});
    return run;
}

} // namespace learner
