// SPDX-License-Identifier: MIT
#include "screen.h"
#include "screen_picture.h"
#include "screens.h"
#include "zoomsteps.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTest>

using namespace screen;

namespace {

// A screen with its window coordinates set and one small circle drawn at (300, 200).
struct CircleScreen {
    Screen screen;

    explicit CircleScreen(const screens::Screen& on)
    {
        screens::moveOnto(screen, on);
        screen.PsWINDOW1(50, -50, 550, 400);
        screen.PsCIRCLE(300, 200, 2.5, 13, 0.899);
    }
};

// The distance between the circle's left and right edges through its centre, measured
// between the middles of their magenta runs: twice the radius, in pixels.
double circleDiameter(const QImage& image, QPoint centre, int reach)
{
    const QList<double> runs = screenpicture::magentaRuns(image, centre, reach);
    return runs.size() == 2 ? runs[1] - runs[0] : -1;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void zoomKeysResizeTheWindowNotTheQueue()
    {
        CircleScreen shown(screens::board);
        Screen& screen = shown.screen;
        screen.show();
        QTest::keyClick(&screen, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(&screen, Qt::Key_Semicolon, Qt::ControlModifier);
        QCOMPARE(screen.zoom(), 125);
        QCOMPARE(screen.size(), QSize(1000, 900));
        QWheelEvent turn(QPointF(10, 10), screen.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -240), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&screen, &turn);
        QCOMPARE(screen.zoom(), 100);
        QTest::keyClick(&screen, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&screen, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(screen.zoom(), 100);
        QCOMPARE(screen.PfINKEY24(), QString());
        QTest::keyClick(&screen, Qt::Key_Escape); // not in full screen: a key for the program
        QCOMPARE(screen.PfINKEY24(), QStringLiteral("\x1b"));
    }

    // A shape drawn after the size changed is drawn at that size, pixel for pixel as where
    // the kept picture is of that size itself (on the laptop, twice the laid-out size; on
    // the board, three times); what was drawn before stays.
    void shapeIsDrawnAtTheSizeShown()
    {
        const QSize twice(1600, 1440);
        Screen fresh;
        screens::moveOnto(fresh, screens::laptop);
        fresh.resize(twice);
        fresh.show();
        fresh.PsWINDOW1(50, -50, 550, 400);
        fresh.PsCIRCLE(312, 155, 2.5f, 13, 0.899f);
        Screen screen;
        screens::moveOnto(screen, screens::board);
        screen.show();
        screen.PsWINDOW1(50, -50, 550, 400);
        screen.PsLINE(100, 100, 500, 100, 15);
        screen.grab();
        screen.resize(twice);
        screen.PsCIRCLE(312, 155, 2.5f, 13, 0.899f);
        const QImage shown = screen.grab().toImage();
        const QRect box(screenpicture::pixel(308.5, 151.5) * 2, screenpicture::pixel(315.5, 158.5) * 2);
        QCOMPARE(shown.copy(box), fresh.grab(box).toImage());
        QCOMPARE(shown.pixelColor(screenpicture::pixel(300, 100) * 2), QColor(Qt::white));
    }

    void zoomInStopsWhereTheWindowNoLongerFits()
    {
        CircleScreen shown(screens::projector);
        Screen& screen = shown.screen;
        screen.show();
        for (int press = 0; press < 8; ++press)
            screen.zoomIn();
        QCOMPARE(screen.zoom(), 125); // 1000 × 900 with its frame; 150 % would be 1080 tall
        QVERIFY(screen.screen()->availableGeometry().contains(screen.frameGeometry()));
    }

    void windowOpensWithinTheLaptop()
    {
        CircleScreen shown(screens::laptop);
        Screen& screen = shown.screen;
        screen.showFitted();
        QCOMPARE(screen.zoom(), 90);
        QCOMPARE(screen.size(), QSize(720, 648));
        QTRY_VERIFY(screen.screen()->availableGeometry().contains(screen.frameGeometry()));
    }

    // In full screen the picture is centred at the largest step at which it fits.
    void fullScreenCentresThePicture_data()
    {
        QTest::addColumn<bool>("onBoard");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("projector, 150 %") << false << QRect(360, 0, 1200, 1080);
        QTest::newRow("whiteboard, 300 %") << true << QRect(720, 0, 2400, 2160);
    }
    void fullScreenCentresThePicture()
    {
        QFETCH(bool, onBoard);
        QFETCH(QRect, picture);
        CircleScreen shown(onBoard ? screens::board : screens::projector);
        Screen& screen = shown.screen;
        screen.show();
        const QRect before = screen.geometry();
        QTest::keyClick(&screen, Qt::Key_F11);
        QTRY_COMPARE(screen.size(), screen.screen()->geometry().size());
        QCOMPARE(screen.pictureArea(), picture);
        const double zoom = picture.width() / 800.0;
        const QPoint centre = picture.topLeft() + QPoint(qRound(250 * 1.6 * zoom), qRound(250 * 1.6 * zoom));
        const double diameter = circleDiameter(screen.grab().toImage(), centre, qRound(12 * zoom));
        QVERIFY2(qAbs(diameter - 8 * zoom) <= 1, qPrintable(QString::number(diameter)));
        QTest::keyClick(&screen, Qt::Key_Escape);
        QTRY_COMPARE(screen.geometry(), before);
        QCOMPARE(screen.PfINKEY24(), QString()); // Escape only left full screen
    }
};

SCHOOL_SCREENS_TEST_MAIN(ZoomTest)

#include "zoom_test.moc"
