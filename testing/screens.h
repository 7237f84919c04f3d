// SPDX-License-Identifier: MIT
#pragma once

// Tests on screens of chosen sizes: the offscreen platform reads them from a file.

#include <QApplication>
#include <QFile>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <initializer_list>

namespace screens {

struct Screen {
    QString name;
    QRect geometry; // in the platform's pixels
};

// The screens a school has, side by side: the room a 1366 × 768 laptop leaves a window
// above a 48-pixel task bar, a 1920 × 1080 projector and a 3840 × 2160 interactive
// whiteboard. The laptop is the primary screen.
inline const Screen laptop{QStringLiteral("laptop"), QRect(0, 0, 1366, 720)};
inline const Screen projector{QStringLiteral("projector"), QRect(1366, 0, 1920, 1080)};
inline const Screen board{QStringLiteral("whiteboard"), QRect(3286, 0, 3840, 2160)};

// Has the offscreen platform show these screens; to be called before the application is
// made, with a directory that lasts until it is. The platform makes the screen whose name
// comes first in alphabetical order the primary one.
inline void useScreens(const QTemporaryDir& directory, std::initializer_list<Screen> list)
{
    QString entries;
    for (const Screen& screen : list) {
        const QRect& g = screen.geometry;
        entries += QStringLiteral(R"(%1{"name": "%2", "x": %3, "y": %4, "width": %5, "height": %6, "logicalDpi": 96})")
                       .arg(entries.isEmpty() ? "" : ", ", screen.name)
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height());
    }
    const QString path = directory.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QStringLiteral(R"({"screens": [%1]})").arg(entries).toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

// Moves a window onto a screen, near its top-left corner.
inline void moveOnto(QWidget& window, const Screen& screen)
{
    window.move(screen.geometry.topLeft() + QPoint(10, 40));
}

} // namespace screens

// Like QTEST_MAIN, on the laptop, the projector and the board.
#define SCHOOL_SCREENS_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        const QTemporaryDir directory;                                                                                 \
        screens::useScreens(directory, {screens::laptop, screens::projector, screens::board});                         \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
