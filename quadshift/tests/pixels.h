// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

#include <QImage>
#include <QPainter>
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

// The window's picture with its controls blacked out: what the drawing shows beside them.
inline QImage pictureWithoutControls(QWidget& window)
{
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            painter.fillRect(control->geometry().adjusted(-2, -2, 2, 2), Qt::black);
    }
    return image;
}

inline void press(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

} // namespace quadshift
