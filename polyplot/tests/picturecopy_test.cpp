// SPDX-License-Identifier: MIT
// polyplot's copy is for paper: white where the screen is black, each line and circle
// where the screen draws it, in inks that read in grey.
#include "legibility.h"
#include "lesson_values.h"
#include "picture_copy.h"
#include "program.h"
#include "screens.h"

#include <QApplication>
#include <QHash>

using namespace polyplot;

namespace {

// The screen's grid and y = x³ - 9x, the copy taken and the screen then shown at 200 %,
// where it is the copy's size.
struct Copied {
    QImage copy;
    QImage shown;
};

Copied copyOfACurve()
{
    screen::Screen screen;
    Program program{screen};
    screens::moveOnto(screen, screens::board);
    screen.show();
    screen.PsWINDOW1(lesson::window.left(), lesson::window.top(), lesson::window.right(), lesson::window.bottom());
    screen.PsCLS(screen::Clear::All);
    program.GRID();
    program.MM = 40;
    program.B = 1;
    program.D = -9;
    program.PLOT();
    screen.PsLOCATE(2, 3);
    screen.PsPRINTs(QStringLiteral("係数を入れてください"));
    screen.PsPRINTend();
    if (!picturecopy::activateWithFocusOn(screen))
        return {};
    Copied copied;
    copied.copy = picturecopy::copiedByKey(screen).convertToFormat(QImage::Format_RGB32);
    screen.zoomToActualSize();
    while (screen.zoom() < 200)
        screen.zoomIn();
    copied.shown = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return copied;
}

QColor grey(QColor colour)
{
    const int value = qGray(colour.rgb());
    return {value, value, value};
}

} // namespace

class PictureCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { copied_ = copyOfACurve(); }

    // Each colour of the screen has its ink on the paper, pixel for pixel where the screen
    // draws it, and each ink stands out from the paper in grey.
    void eachColourHasItsInk_data()
    {
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<double>("contrast"); // in grey, at least
        QTest::newRow("background") << lesson::background << lesson::paper << 1.0;
        QTest::newRow("text") << lesson::textColour << lesson::textInk << 7.0;
        QTest::newRow("grid") << lesson::gridColour << lesson::gridInk << 3.0;
        QTest::newRow("axes") << lesson::axesColour << lesson::axesInk << 7.0;
        QTest::newRow("curve") << lesson::curveColour << lesson::curveInk << 7.0;
    }
    void eachColourHasItsInk()
    {
        QFETCH(QColor, shown);
        QFETCH(QColor, ink);
        QFETCH(double, contrast);
        const QImage& copy = copied_.copy;
        QCOMPARE(copy.size(), QSize(1600, 1440));
        QCOMPARE(copied_.shown.size(), copy.size());
        int pixels = 0;
        QHash<QRgb, int> printed;
        for (int y = 0; y < copy.height(); ++y) {
            for (int x = 0; x < copy.width(); ++x) {
                if (copied_.shown.pixel(x, y) == shown.rgb()) {
                    ++pixels;
                    ++printed[copy.pixel(x, y)];
                }
            }
        }
        QVERIFY(pixels > 100);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(QColor::fromRgb(printed.keys().constFirst()), ink);
        QVERIFY2(legibility::contrast(grey(ink), grey(lesson::paper)) >= contrast,
                 qPrintable(QString("%1 : 1").arg(legibility::contrast(grey(ink), grey(lesson::paper)))));
    }

    // Smoothed edges become lighter inks, never dark blotches: what is near black on the
    // screen is near white on paper, and the paper is mostly white.
    void paperIsMostlyWhite()
    {
        const QImage& copy = copied_.copy;
        qint64 white = 0;
        qint64 mismatched = 0;
        for (int y = 0; y < copy.height(); ++y) {
            for (int x = 0; x < copy.width(); ++x) {
                const int shownGrey = qGray(copied_.shown.pixel(x, y));
                const int printedGrey = qGray(copy.pixel(x, y));
                white += printedGrey >= 240;
                mismatched += (shownGrey < 16) != (printedGrey >= 240);
            }
        }
        const qint64 all = qint64(copy.width()) * copy.height();
        QVERIFY2(white * 100 >= all * 75, qPrintable(QString("%1 % white").arg(white * 100 / all)));
        QVERIFY2(
            mismatched * 1000 <= all,
            qPrintable(QString("%1 pixels drawn on the screen but not on paper, or the other way").arg(mismatched)));
    }

private:
    Copied copied_;
};

SCHOOL_SCREENS_TEST_MAIN(PictureCopyTest)

#include "picturecopy_test.moc"
