// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the graph windows' drawing share: their colours, windows opened
// with typed values, and counting pixels.

#include "pixels.h"
#include "quadshift_program.h"
#include "test_colours.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <cmath>

namespace quadshift {

using testColours::black;
using testColours::blue;
using testColours::green;
using testColours::red;
using testColours::white;
inline const QColor& grey = testColours::lightGrey;
inline const QColor& cyan = testColours::lightCyan;

inline GraphWindow& openWindow(Program& program, int number, const QString& first, const QString& second)
{
    switch (number) {
    case 1:
        program.form1.ShowWindow();
        program.form1.Text1.setText(first);
        return program.form1;
    case 2:
        program.form2.ShowWindow();
        program.form2.Text1.setText(first);
        return program.form2;
    default:
        program.form4.ShowWindow();
        program.form4.Text1.setText(first);
        program.form4.Text4.setText(second);
        return program.form4;
    }
}

// Draws the parabolas again for the typed values, as a stepper press does after its step.
inline void redrawParabolas(Program& program, int number)
{
    GraphWindow& window = number == 1   ? static_cast<GraphWindow&>(program.form1)
                          : number == 2 ? static_cast<GraphWindow&>(program.form2)
                                        : static_cast<GraphWindow&>(program.form4);
    window.resize(window.size() + QSize(0, 1)); // a resize redraws frame and parabolas
    window.resize(window.size() - QSize(0, 1));
}

// Whether the pixel shows a colour of its own, drawn over the grey and black frame.
inline bool isColoured(QColor c)
{
    return c.red() != c.green() || c.green() != c.blue();
}

// The nine scale numbers as printed, each with the blank before a number that is not
// negative, and the place of its top-left corner: x = 0.09 W / 11490 + dx, y = cy.
struct ScaleNumber {
    QString text;
    double dx;
    double cy;
};
inline const ScaleNumber scaleNumbers[] = {
    {" 0", -0.9, 0},     {"-10", -10.8, 0}, {"-5", -5.5, 0},    {" 5", 4.4, 0},      {" 10", 9.2, 0},
    {" 10", -1.4, 10.5}, {" 5", -0.9, 5.5}, {"-5", -1.0, -4.5}, {"-10", -1.5, -9.5},
};

inline int countColor(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

} // namespace quadshift
