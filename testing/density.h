// SPDX-License-Identifier: MIT
#pragma once

// What the checks at twice the pixel density share.

#include "screens.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace density {

// Neighbouring pixels in an area that go from light to dark in one step: a picture drawn
// at device resolution has them along its edges, a smoothly enlarged one spreads every
// edge over several pixels instead.
inline int hardEdges(const QImage& image, const QRect& area)
{
    int edges = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x)
            edges += qAbs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) >= 160;
    }
    return edges;
}

} // namespace density

// Like QTEST_MAIN, on a screen of twice the pixel density: a 3840 × 2160 screen of
// 1920 × 1080 logical pixels, large enough for every window.
#define DOUBLE_DENSITY_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        const QTemporaryDir directory;                                                                                 \
        screens::useScreens(directory, {{QStringLiteral("dense"), QRect(0, 0, 3840, 2160)}});                          \
        qputenv("QT_SCALE_FACTOR", "2");                                                                               \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
