// SPDX-License-Identifier: MIT
#include "displaykeys.h"
#include "screenfit.h"
#include "wheelnotches.h"
#include "zoomsteps.h"

#include <QKeyEvent>
#include <QTest>

using namespace windowing;

// Checks the zoom steps, the fitting of windows into a screen, the meaning of keys and the
// counting of wheel notches. Apart from the wheel test, each test has a _data slot that fills a
// table, and the slot of the same name fetches the columns by name and type for each row. The
// declaration here lets DisplayKey be such a column. The wheel test is one sequence instead,
// because what is left of one turn counts towards the next.
Q_DECLARE_METATYPE(windowing::DisplayKey)

// The zoom's steps, what fits a school's screens, the keys and the wheel, the same for both layers.
class WindowingTest : public QObject {
    Q_OBJECT

private slots:
    void stepsGoUpAndDown_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        // At either end of the table a step gives itself: 50 has nothing below it and 300 nothing
        // above.
        QTest::newRow("100") << 100 << 110 << 90;
        QTest::newRow("smallest") << 50 << 67 << 50;
        QTest::newRow("67") << 67 << 75 << 50;
        QTest::newRow("175") << 175 << 200 << 150;
        QTest::newRow("largest") << 300 << 300 << 250;
    }
    void stepsGoUpAndDown()
    {
        QFETCH(int, percent);
        QFETCH(int, above);
        QFETCH(int, below);
        QCOMPARE(stepAbove(percent), above);
        QCOMPARE(stepBelow(percent), below);
    }

    // The programs' windows on the screens of a school.
    void largestStepThatFits_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("atMost");
        QTest::addColumn<int>("expected");
        // Adds 2 to the width and 31 to the height, and does not grow with the zoom.
        const QMargins titleBar(1, 30, 1, 1);
        // At 100 the window is 802 by 751, too tall for 728; at 90 it is 722 by 679 and fits.
        QTest::newRow("polyplot on a laptop above its task bar")
            << QSize(800, 720) << titleBar << QSize(1366, 728) << 100 << 90;
        QTest::newRow("polyplot on a laptop without a task bar")
            << QSize(800, 720) << titleBar << QSize(1366, 768) << 100 << 100;
        // At 150 the height is 1080 + 31 = 1111, over 1050; at 125 it is 900 + 31 = 931.
        QTest::newRow("polyplot on a projector") << QSize(800, 720) << titleBar << QSize(1920, 1050) << 300 << 125;
        // A close fit: at 200 the height is 1012 + 31 = 1043 of 1050.
        QTest::newRow("graph window on a projector") << QSize(749, 506) << titleBar << QSize(1920, 1050) << 300 << 200;
        // Even 300 would fit this room, at 2249 by 1549, so only the limit of 100 decides.
        QTest::newRow("graph window held to 100 %") << QSize(749, 506) << titleBar << QSize(3840, 2120) << 100 << 100;
        // The height decides: at 250 the width of 1910 would still fit, but the height of 1265 is
        // over 1080.
        QTest::newRow("balldrop, full screen, projector")
            << QSize(764, 506) << QMargins() << QSize(1920, 1080) << 300 << 200;
        QTest::newRow("balldrop, full screen, board")
            << QSize(764, 506) << QMargins() << QSize(3840, 2160) << 300 << 300;
        QTest::newRow("title window, full screen, projector")
            << QSize(586, 352) << QMargins() << QSize(1920, 1080) << 300 << 300;
        // Even at 50 the window is 377 by 284, larger than the room both ways; the smallest step
        // is given all the same.
        QTest::newRow("nothing fits") << QSize(749, 506) << titleBar << QSize(300, 200) << 300 << 50;
    }
    void largestStepThatFits()
    {
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QSize, room);
        QFETCH(int, atMost);
        QFETCH(int, expected);
        QCOMPARE(largestFittingStep(client, frame, room, atMost), expected);
    }

    void windowIsKeptWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits") << QRect(45, 48, 800, 600) << QPoint(45, 48);
        // The bottom edge would be at 49 + 1045 = 1094, which is 44 past 1050, so the window moves
        // up to 5.
        QTest::newRow("past the bottom") << QRect(17, 49, 1530, 1045) << QPoint(17, 5);
        // The right edge would be at 2200, 280 past 1920, so the left edge moves from 700 to 420.
        QTest::newRow("past the right") << QRect(700, 10, 1500, 500) << QPoint(420, 10);
        // Moving up by the 960 that stick out would put the top at -950; the top edge wins and
        // stays at 0.
        QTest::newRow("too tall: the title bar shows") << QRect(10, 10, 800, 2000) << QPoint(10, 0);
    }
    void windowIsKeptWithinTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(keptWithin(frame, QRect(0, 0, 1920, 1050)), expected);
    }

    void keysMeanZoomAndFullScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<DisplayKey>("expected");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << DisplayKey::ZoomIn;
        // On a Japanese keyboard "+" is Shift and the ";" key, so this is Ctrl and "+" without the
        // Shift.
        QTest::newRow("Ctrl+;") << int(Qt::Key_Semicolon) << ctrl << DisplayKey::ZoomIn;
        QTest::newRow("Ctrl+Shift++") << int(Qt::Key_Plus) << (ctrl | Qt::ShiftModifier) << DisplayKey::ZoomIn;
        QTest::newRow("Ctrl and keypad +") << int(Qt::Key_Plus) << (ctrl | Qt::KeypadModifier) << DisplayKey::ZoomIn;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << DisplayKey::ZoomOut;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << DisplayKey::ActualSize;
        QTest::newRow("F11") << int(Qt::Key_F11) << Qt::KeyboardModifiers() << DisplayKey::ToggleFullScreen;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << DisplayKey::LeaveFullScreen;
        QTest::newRow("= alone") << int(Qt::Key_Equal) << Qt::KeyboardModifiers() << DisplayKey::None;
        QTest::newRow("0 alone") << int(Qt::Key_0) << Qt::KeyboardModifiers() << DisplayKey::None;
        QTest::newRow("9 alone") << int(Qt::Key_9) << Qt::KeyboardModifiers() << DisplayKey::None;
        // Alt beside Ctrl makes it a different shortcut, whereas Shift and the keypad are
        // tolerated with Ctrl above.
        QTest::newRow("Ctrl+Alt+=") << int(Qt::Key_Equal) << (ctrl | Qt::AltModifier) << DisplayKey::None;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << DisplayKey::None;
        // A screen reader's keypad review keys are left to it.
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        QTest::newRow("keypad + alone") << int(Qt::Key_Plus) << keypad << DisplayKey::None;
        QTest::newRow("keypad - alone") << int(Qt::Key_Minus) << keypad << DisplayKey::None;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << DisplayKey::None;
        QTest::newRow("keypad 0 as Insert") << int(Qt::Key_Insert) << keypad << DisplayKey::None;
        QTest::newRow("keypad 8 as Up") << int(Qt::Key_Up) << keypad << DisplayKey::None;
    }
    void keysMeanZoomAndFullScreen()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(DisplayKey, expected);
        QCOMPARE(displayKey(QKeyEvent(QEvent::KeyPress, key, modifiers)), expected);
    }

    void wheelTurnsMakeWholeSteps()
    {
        // One object serves all the turns below, so their order matters.
        WheelNotches notches;
        // Adds up the signs passed to the callback, giving the net number of notches for one turn.
        const auto wheelSteps = [&notches](int angleDelta) {
            int steps = 0;
            notches.turn(angleDelta, [&steps](int notch) { steps += notch; });
            return steps;
        };
        QCOMPARE(wheelSteps(120), 1);
        QCOMPARE(wheelSteps(240), 2);
        QCOMPARE(wheelSteps(60), 0); // half a notch of a touchpad waits ...
        QCOMPARE(wheelSteps(60), 1); // ... for the other half
        QCOMPARE(wheelSteps(-120), -1);
        // A single unit left pending would make this 120 and report a notch.
        QCOMPARE(wheelSteps(119), 0); // nothing left over from before
    }
};

QTEST_MAIN(WindowingTest)
#include "windowing_test.moc"
