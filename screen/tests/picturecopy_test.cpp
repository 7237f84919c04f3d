// SPDX-License-Identifier: MIT
#include "picture_copy.h"
#include "screen.h"
#include "screens.h"

#include <QApplication>

using namespace screen;

namespace {

// Graphics, a symbol and printed text, as polyplot's screen has them.
void drawSome(Screen& screen)
{
    // The window spans 500 by 450 units, shown at 100 % on 800 × 720 pixels, so a unit is 1.6
    // pixels both ways. The points below are in these units; the circles run from (60, 300) to
    // (528, 66), all inside it.
    screen.PsWINDOW1(50, -50, 550, 400);
    screen.PsCOLOR(7, 0, 7, 0);
    screen.PsLINE(50, 175, 550, 175, 15);
    screen.PsLINE(300, -50, 300, 400, 11);
    for (int k = 0; k < 40; ++k)
        screen.PsCIRCLE(60 + 12 * k, 300 - 6 * k, 2.5, 13, 0.899);
    screen.PsSYMBOL40(305, 160, QStringLiteral("O"), 1, 1, 15);
    screen.PsLOCATE(2, 3);
    screen.PsPRINTs(QStringLiteral("係数を入れてください"));
    screen.PsPRINTend();
}

// Starts again from actual size because it can only step upwards. The percent must be a zoom step
// that fits the screen: a value between steps is overshot, and one that zoomIn never reaches keeps
// the loop running.
void zoomTo(Screen& screen, int percent)
{
    screen.zoomToActualSize();
    while (screen.zoom() < percent)
        screen.zoomIn();
}

} // namespace

class PictureCopyTest : public QObject {
    Q_OBJECT

private slots:
    // The picture is the screen at 200 %, whatever its zoom; the key reaches no key wait.
    void copiesTheScreenAtTwiceItsSize_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 150, 200})
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
    }
    void copiesTheScreenAtTwiceItsSize()
    {
        QFETCH(int, percent);
        Screen screen;
        screens::moveOnto(screen, screens::board);
        screen.show();
        drawSome(screen);
        zoomTo(screen, percent);
        QCOMPARE(screen.zoom(), percent);
        QVERIFY(picturecopy::activateWithFocusOn(screen));
        const QImage before = screen.grab().toImage();
        const QSize size = screen.size();

        const QImage picture = picturecopy::copiedByKey(screen);
        QCOMPARE(picture.size(), QSize(1600, 1440));
        QCOMPARE(screen.grab().toImage(), before);
        QCOMPARE(screen.size(), size);
        QCOMPARE(screen.zoom(), percent);
        QCOMPARE(picturecopy::announced(screen), "図をコピーしました");
        QCOMPARE(screen.PfINKEY24(), QString()); // no key was queued

        // The screen itself is enlarged only now, since the checks above need its old zoom. At 200
        // % the picture fills the window without margins, so copy and grab can be compared pixel
        // for pixel.
        zoomTo(screen, 200);
        QCOMPARE(screen.pictureArea(), QRect(0, 0, 1600, 1440));
        QCOMPARE(picturecopy::differingPixels(picture, screen.grab().toImage()), 0);
    }

    // On the laptop the kept picture is of the copy's own size, so the copy of what was
    // drawn at 100 % is what a screen draws at 200 %, pixel for pixel.
    void copyIsDrawnAtItsSize()
    {
        Screen screen;
        screens::moveOnto(screen, screens::laptop);
        screen.show();
        drawSome(screen);
        QVERIFY(picturecopy::activateWithFocusOn(screen));
        const QImage picture = picturecopy::copiedByKey(screen);
        Screen large;
        screens::moveOnto(large, screens::board);
        large.show();
        zoomTo(large, 200);
        drawSome(large);
        QCOMPARE(picturecopy::differingPixels(picture, large.grab().toImage()), 0);
    }
};

SCHOOL_SCREENS_TEST_MAIN(PictureCopyTest)

#include "picturecopy_test.moc"
