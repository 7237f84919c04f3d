// SPDX-License-Identifier: MIT
// The timed fall: what each tick shows, and how choices made during the fall take effect.
#include "application.h"
#include "fall.h"
#include "window_testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace balldrop;
using forms::Twips;

// Steps the fall tick by tick on shown windows and compares them with numbers worked out here.
// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row. The slots that need a window build
// their own application and form, so no choice or tick carries over from one test to the next.
class TickTest : public QObject {
    Q_OBJECT

private slots:
    // One tick is 200 ms, so five make a second, and after n ticks the ball's top is 660 + 5 n²:
    // 785 after 5, 2660 after 20, 6785 after 35. Trail ball k belongs to second k - 1, so after 5
    // ticks the expected balls are 1 and 2 while the expected rows are 0 and 1.
    void tick_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<TrailChoice>("trail");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ballTop");
        QTest::addColumn<QList<int>>("trailBalls");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("interval");

        const QList<int> none;
        QTest::newRow("first tick, all rows, kept")
            << OneSecond << All << Keep << 1 << " 0秒" << 665 << QList<int>{1} << QList<int>{0} << 200;
        QTest::newRow("first tick, no rows, not kept")
            << OneSecond << NoRows << DontKeep << 1 << " 0秒" << 665 << none << none << 200;
        QTest::newRow("1 s, every second")
            << OneSecond << All << Keep << 5 << " 1秒" << 785 << QList<int>{1, 2} << QList<int>{0, 1} << 200;
        // Under the two-second button the whole second at tick 5 is passed over: the row and trail
        // ball of the start stay alone until tick 10, while the label and the ball move on as
        // usual.
        QTest::newRow("1 s, every two seconds")
            << TwoSeconds << All << Keep << 5 << " 1秒" << 785 << QList<int>{1} << QList<int>{0} << 200;
        QTest::newRow("3 s, every two seconds")
            << TwoSeconds << All << Keep << 15 << " 3秒" << 1785 << QList<int>{1, 3} << QList<int>{0, 2} << 200;
        // Tick 20 is the last one at which the first half still prints, so the row of 4 s is
        // included.
        QTest::newRow("4 s, first half") << OneSecond << FirstHalf << DontKeep << 20 << " 4秒" << 2660 << none
                                         << range(0, 4) << 200;
        QTest::newRow("tick 35, the last move")
            << OneSecond << All << Keep << 35 << " 7秒" << 6785 << range(1, 8) << range(0, 7) << 200;
        // Tick 36 stops the timer without moving the ball: it stays at 6785 instead of going on to
        // 660 + 5 * 36 * 36 = 7140.
        QTest::newRow("tick 36 stops, every second")
            << OneSecond << All << Keep << 36 << " 7秒" << 6785 << range(1, 8) << range(0, 7) << 0;
        QTest::newRow("tick 36 stops, every two seconds") << TwoSeconds << All << Keep << 36 << " 7秒" << 6785
                                                          << QList<int>{1, 3, 5, 7} << QList<int>{0, 2, 4, 6} << 0;
        QTest::newRow("whole fall, first half, every second")
            << OneSecond << FirstHalf << Keep << 36 << " 7秒" << 6785 << range(1, 8) << range(0, 4) << 0;
        QTest::newRow("whole fall, first half, every two seconds")
            << TwoSeconds << FirstHalf << DontKeep << 36 << " 7秒" << 6785 << none << QList<int>{0, 2, 4} << 0;
        QTest::newRow("whole fall, no rows, kept")
            << OneSecond << NoRows << Keep << 36 << " 7秒" << 6785 << range(1, 8) << none << 0;
        QTest::newRow("whole fall, all rows, not kept")
            << OneSecond << All << DontKeep << 36 << " 7秒" << 6785 << none << range(0, 7) << 0;
    }
    void tick()
    {
        QFETCH(Button, button);
        QFETCH(DataChoice, data);
        QFETCH(TrailChoice, trail);
        QFETCH(int, ticks);
        QFETCH(QString, caption);
        QFETCH(int, ballTop);
        QFETCH(QList<int>, trailBalls);
        QFETCH(QList<int>, rows);
        QFETCH(int, interval);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        // The choices come before the press, so that they hold from the first tick on.
        choose(form, data, trail);
        press(form, button);
        runTicks(form, ticks);
        QCOMPARE(form.Label1.Caption(), caption);
        QCOMPARE(form.Shape1[0].Top(), ballTop);
        QCOMPARE(visibleTrailBalls(form), trailBalls);
        QCOMPARE(printedRows(form), rows);
        QCOMPARE(form.Timer1.Interval(), interval);
        // An interval of 0 has to mean a timer at rest, and any other value one that runs.
        QCOMPARE(form.Timer1.isTicking(), interval != 0);
    }

    void everyTickOfAFall_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<TrailChoice>("trail");
        QTest::addColumn<int>("allFromTick"); // "すべて" chosen after this tick, 0 for never
        QTest::newRow("every second, all rows, kept") << OneSecond << All << Keep << 0;
        QTest::newRow("every two seconds, first half, kept") << TwoSeconds << FirstHalf << Keep << 0;
        QTest::newRow("every second, first half, not kept") << OneSecond << FirstHalf << DontKeep << 0;
        // With rows let through only after tick 12, those of 1 s and 2 s are never printed; the
        // zero row comes at tick 13 and the row of 3 s at tick 15.
        QTest::newRow("all rows chosen after tick 12") << OneSecond << NoRows << Keep << 12;
    }
    void everyTickOfAFall()
    {
        QFETCH(Button, button);
        QFETCH(DataChoice, data);
        QFETCH(TrailChoice, trail);
        QFETCH(int, allFromTick);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        choose(form, data, trail);
        press(form, button);
        // Ticks between two rows or two trail balls: five for one second, ten for two.
        const int period = button == OneSecond ? 5 : 10;
        QList<int> rows;
        QList<int> trailBalls;
        // The expected state starts from the ball's resting place and is carried forward beside
        // the window, one tick at a time.
        int top = 660;
        for (int tick = 1; tick <= 36; ++tick) {
            runTicks(form, 1);
            // What the tick must show: the whole seconds rounded down, the ball 5 t² metres
            // lower at 25 twips a metre until tick 36 stops it, and the rows and trail balls
            // of the whole seconds that the choices let through.
            const bool printing = data == All || (data == FirstHalf && tick <= 20);
            // The zero row comes with whichever tick prints first, not with tick 1 alone, so a
            // late choice still brings it. It goes in front to keep the list ascending, because
            // the comparison below depends on order.
            if (printing && !rows.contains(0))
                rows.prepend(0);
            if (tick % period == 0) {
                if (printing)
                    rows << tick / 5;
                if (trail == Keep)
                    trailBalls << tick / 5 + 1;
            }
            if (trail == Keep && !trailBalls.contains(1))
                trailBalls.prepend(1);
            // At tick 12 this gives 660 + 720 = 1380. Tick 36 leaves the value that tick 35 set.
            if (tick < 36)
                top = 660 + 5 * tick * tick;
            // A single table row covers 36 ticks, so a failure has to name the one it happened at.
            const QString at = QString("tick %1").arg(tick);
            QVERIFY2(form.Label1.Caption() == QString(" %1秒").arg(tick / 5),
                     qPrintable(at + ": " + form.Label1.Caption()));
            QVERIFY2(form.Shape1[0].Top() == top,
                     qPrintable(at + ": ball at " + QString::number(form.Shape1[0].Top())));
            QVERIFY2(form.Timer1.Interval() == (tick < 36 ? 200 : 0), qPrintable(at + ": interval"));
            QVERIFY2(visibleTrailBalls(form) == trailBalls, qPrintable(at + ": trail balls"));
            const QImage window = betweenThePictures(form);
            QVERIFY2(printedRows(window) == rows, qPrintable(at + ": rows"));
            // The ball as drawn: a circle 375 twips (25 pixels) across, outline included,
            // in the middle of its 495 twips high box.
            const BallSpan ball = yellowSpan(window, form.Shape1[0]);
            // Dividing by 15 turns twips into pixels, and dividing a box's size by 30 gives half
            // of it in pixels. After tick 5 the middle is 52.3 + 16.5 = 68.8 pixels down; across
            // it stays at 260 + 12.5 = 272.5.
            const double middleY = top / 15.0 + 495 / 30.0;
            const double middleX = 3900 / 15.0 + 375 / 30.0;
            // Inside its one-pixel outline the fill is 23 pixels across, give or take the
            // smoothed edge.
            QVERIFY2(qAbs(ball.height - 23) <= 2, qPrintable(at + QString(": ball %1 high").arg(ball.height)));
            QVERIFY2(qAbs(ball.width - 23) <= 2, qPrintable(at + QString(": ball %1 wide").arg(ball.width)));
            QVERIFY2(qAbs(ball.top + ball.height / 2.0 - middleY) <= 1, qPrintable(at + ": ball's place"));
            QVERIFY2(qAbs(ball.left + ball.width / 2.0 - middleX) <= 1, qPrintable(at + ": ball's place across"));
            // The choice is made after this tick's checks, so the next tick is the first that can
            // show it. The expected state then follows the option as the form reports it.
            if (tick == allFromTick)
                form.Option3.setValue(true);
            data = form.Option3.Value() ? All : data;
        }
    }

    void rowsReadTheirTexts_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<QStringList>("texts"); // the rows of 0, 1, 2, … s; empty where none
        // The distances are 5 t² metres: 45 at 3 s, 245 at 7 s.
        QTest::newRow("every second") << OneSecond
                                      << QStringList{" 0秒 0ｍ",  " 1秒 5ｍ",   " 2秒 20ｍ",  " 3秒 45ｍ",
                                                     " 4秒 80ｍ", " 5秒 125ｍ", " 6秒 180ｍ", " 7秒 245ｍ"};
        QTest::newRow("every two seconds")
            << TwoSeconds << QStringList{" 0秒 0ｍ", "", " 2秒 20ｍ", "", " 4秒 80ｍ", "", " 6秒 180ｍ", ""};
    }
    void rowsReadTheirTexts()
    {
        QFETCH(Button, button);
        QFETCH(QStringList, texts);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option3.setValue(true);
        press(form, button);
        runTicks(form, 36);
        // The same texts printed by a bare window with the ground line at the rows' places,
        // 150 twips below the ball's top at each whole second, the zero row at 760.
        forms::Form expected(application);
        // With equal sizes, one rectangle cuts the same strip out of both windows.
        expected.resize(form.size());
        // The compared strip runs the full height and crosses the ground, so the bare window needs
        // that line too.
        expected.add<forms::LineControl>(360, 6240, 8000, 6240).setBorderWidth(2); // the ground
        expected.ShowWindow();
        for (int seconds = 0; seconds < texts.size(); ++seconds) {
            if (texts[seconds].isEmpty())
                continue;
            // Both coordinates are set for each row, so that none depends on where the Print
            // before it left them.
            expected.setCurrentX(5500);
            expected.setCurrentY(rowTop(seconds));
            expected.Print(texts[seconds]);
        }
        // The strip goes from pixel 366 + 2 = 368, clear of the scale's ticks, to 439, the last
        // column before x 6600. A QRect made from two points includes both of them.
        const QRect rows(QPoint(5500 / pixelsPerTwip + 2, 0), QPoint(6600 / pixelsPerTwip - 1, form.height() - 1));
        const QImage printed = form.grab(rows).toImage();
        // Two strips without any text would compare equal, so the number of rows found is checked
        // first.
        QVERIFY(printedRows(form).size() == texts.size() - texts.count(QString()));
        QCOMPARE(printed, expected.grab(rows).toImage());
    }

    void ballPassesOverTheTrailBalls()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option6.setValue(true);
        // This has to be the one-second button: with the other, no second trail ball would be
        // under the ball at tick 5.
        form.Command2.click();
        runTicks(form, 1); // the start trail ball shows under the ball, 5 twips apart
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        QCOMPARE(colourAtBallCentre(form), yellow);
        runTicks(form, 4); // the one-second trail ball stands exactly where the ball is
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2}));
        QCOMPARE(colourAtBallCentre(form), yellow);
    }

    void trailBallsAreDarkBlue()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 36);
        QCOMPARE(visibleTrailBalls(form), range(1, 8));
        const QImage window = betweenThePictures(form);
        for (int k = 1; k <= 7; ++k) { // the eighth lies under the ball
            // Ball 3, for example, has its top at 660 + 125 * 4 = 1160, so its centre is read at
            // pixel 272 across and (1160 + 247) / 15 = 93 down.
            const QPoint centre((3900 + 375 / 2) / pixelsPerTwip, (form.Shape1[k].Top() + 495 / 2) / pixelsPerTwip);
            QVERIFY2(window.pixelColor(centre) == QColor(0, 0, 0x80), qPrintable(QString("Shape1(%1)").arg(k)));
        }
    }

    void keepingChosenAtTick18LeavesTheLaterBalls()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Command2.click();
        runTicks(form, 17);
        // Seventeen ticks are 3.4 s, so the whole seconds 1 to 3 have gone by when the choice is
        // made.
        form.Option6.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty()); // nothing at once
        // Tick 18 is not a whole second, but the ball of the start does not wait for one.
        runTicks(form, 1);
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        runTicks(form, 2);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5}));
        // Ticks 25, 30 and 35 add balls 6, 7 and 8. Balls 2 to 4 stay hidden, since their seconds
        // passed before the choice.
        runTicks(form, 16);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5, 6, 7, 8}));
        QCOMPARE(form.Timer1.Interval(), 0);
    }

    void firstHalfChosenLateStopsTheZeroRow()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 22);
        // Tick 22 lies beyond tick 20, the last at which the first half prints. The choice erases
        // the rows already there, and the ticks that follow put none back, not even the zero row.
        form.Option5.setValue(true);
        runTicks(form, 3); // on to 5 s
        QVERIFY(printedRows(form).isEmpty());
    }

    void timerDrivesTheFall()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QElapsedTimer clock;
        // Started before the press, so that the measured time covers all the time the timer has
        // run.
        clock.start();
        form.Command2.click();
        QEventLoop loop;
        // 500 ms leaves room for the ticks due at 200 and 400 ms. The handler is not called by
        // hand here: the loop delivers the timer's own ticks.
        QTimer::singleShot(2 * 200 + 100, &loop, &QEventLoop::quit);
        loop.exec();
        // Counted over a generous span: a tick every 200 ms, none sooner, a late one lost at most.
        const int ticks = form.tickCount;
        // The extra millisecond allows for elapsed() counting in whole milliseconds.
        QVERIFY2(ticks >= 1 && ticks * 200 <= clock.elapsed() + 1,
                 qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(clock.elapsed())));
        QCOMPARE(form.Shape1[0].Top(), 660 + 5 * ticks * ticks);
        QCOMPARE(form.Label1.Caption(), QString(" %1秒").arg(ticks / 5));
    }

    void secondPressStartsAgain()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option1.setValue(true);
        form.Option3.setValue(true);
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 12);
        form.Command3.click();
        // The press itself clears the rows and the trail balls, before any new tick.
        QVERIFY(printedRows(form).isEmpty());
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.tickCount, qint16(0));
        QCOMPARE(form.dataEvery, qint16(2));
        QCOMPARE(form.Shape1[0].Top(), 1380); // the ball and the label wait for the first tick
        QCOMPARE(form.Label1.Caption(), " 2秒");
        QVERIFY(form.Timer1.isTicking());
        QVERIFY(wholeScaleShown(form, true));
        QVERIFY(form.Option1.Value() && form.Option3.Value() && form.Option6.Value());
        runTicks(form, 5);
        // Counted from the second press: a count carried on to 17 would put the ball at 660 + 5 *
        // 289 = 2105.
        QCOMPARE(form.Shape1[0].Top(), 785);
        QCOMPARE(printedRows(form), QList<int>{0}); // every two seconds now
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
    }
};

// Expands to a main that sets up the Qt application and runs the slots. The include after it is
// needed because a class with Q_OBJECT is declared in this source file and not in a header, so its
// generated code has to be compiled here.
QTEST_MAIN(TickTest)
#include "tick_test.moc"
