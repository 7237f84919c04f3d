// SPDX-License-Identifier: MIT
#pragma once

// How well what a control shows can be read, as the tests of several parts measure it.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace legibility {

// The contrast ratio of two colours as the accessibility guidelines define it.
inline double contrast(QColor a, QColor b)
{
    auto luminance = [](QColor c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The columns of a control's picture, inside its frame, that hold dark ink, in runs: one
// run a glyph for texts whose glyphs do not touch.
struct Ink {
    int runs = 0;
    int first = -1; // the first and the last inked column
    int last = -1;
};

inline Ink inkOf(QWidget& control)
{
    const QImage image = control.grab().toImage();
    Ink ink;
    bool inRun = false;
    for (int x = 3; x < image.width() - 3; ++x) {
        bool inked = false;
        for (int y = 3; y < image.height() - 3 && !inked; ++y)
            inked = qGray(image.pixel(x, y)) < 128;
        if (inked && !inRun) {
            ++ink.runs;
            if (ink.first < 0)
                ink.first = x;
        }
        if (inked)
            ink.last = x;
        inRun = inked;
    }
    return ink;
}

} // namespace legibility
