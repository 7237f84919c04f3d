// SPDX-License-Identifier: MIT
#pragma once

#include "programicon.h"

#include <QIcon>
#include <QList>
#include <QTest>

namespace programicon {

// The program's window icon is its packaged scalable icon at every size Qt's X11 platform
// hands a window manager for a scalable icon, smallest first, pixel for pixel as Qt's SVG
// icon engine draws it.
inline void compareWithPackaged(const QString& program, const QString& packagedSvg)
{
    const QIcon shown = windowing::programIcon(program);
    const QIcon packaged(packagedSvg);
    const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    QCOMPARE(shown.availableSizes(), sizes);
    for (const QSize size : sizes) {
        const QImage drawn = packaged.pixmap(size).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(shown.pixmap(size).toImage(), drawn);
    }
}

} // namespace programicon
