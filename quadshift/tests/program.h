#pragma once

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QImage>
#include <QTest>

// The four windows as the program starts them.
struct Program {
    Windows windows;
    Form1 form1{windows};
    Form2 form2{windows};
    Form3 form3{windows};
    Form4 form4{windows};

    Program()
    {
        windows = {&form1, &form2, &form3, &form4};
        form1.Load();
    }
};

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
