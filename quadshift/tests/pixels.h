#pragma once

#include "graphwindow.h"

#include <QImage>
#include <QTest>

namespace quadshift {

// Where a graph point lies in a window's picture.
inline QPoint graphPixel(const GraphWindow& window, double x, double y)
{
    const View& v = window.view();
    return {int((x - v.xMin) / (v.xMax - v.xMin) * window.width()),
            int((v.yMax - y) / (v.yMax - v.yMin) * window.height())};
}

inline QColor graphColor(GraphWindow& window, double x, double y)
{
    return window.grab().toImage().pixelColor(graphPixel(window, x, y));
}

inline void press(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

} // namespace quadshift
