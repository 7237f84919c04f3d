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
using namespace balldrop::expected;
using forms::Twips;

// Drives the falling-ball window tick by tick and compares what it shows with values worked out
// separately. Test functions that take data rows pair with a function of the same name ending in
// _data, which Qt Test runs first and whose columns QFETCH reads by name and type. Each test
// builds its own application and form, sets choices, presses a start button, then calls the timer
// handler directly through runTicks, so the tick count is exact. Only the timer test waits on a
// real event loop. Captions, ball places and trail balls are read from the controls, while printed
// rows and colours are read from grabbed pixels.
class TickTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a start button, the two choices and a number of ticks, then the state
    // expected after exactly that many. The rows cluster round the edges: the first tick, whole
    // seconds, the end of the first half, the last move and the stopping tick.
    void tick_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<TrailChoice>("trail");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ballTop");
        // Holds indexes into Shape1, where index 0 is the falling ball itself, so the ball left at
        // second s has index s + 1.
        QTest::addColumn<QList<int>>("trailBalls");
        QTest::addColumn<QList<int>>("rows");
        // An interval of 0 stands for a stopped timer; tick() derives from it whether the timer
        // should be ticking.
        QTest::addColumn<int>("interval");

        // Typed to match the columns, since Qt Test checks the type of each value streamed into a
        // row.
        const QList<int> none;
        // The ball rests where its last move left it, so rows that run to the stopping tick expect
        // this place, not ballTop(stoppingTick).
        const int end = ballTop(lastMovingTick);
        const QList<int> everySecond = range(0, fallSeconds);
        QList<int> everyTwo; // the whole seconds 0, 2, 4, … of the fall
        for (int seconds = 0; seconds <= fallSeconds; seconds += 2)
            everyTwo << seconds;
        // For example, seconds 0, 2 and 4 give trail balls 1, 3 and 5.
        QList<int> trailOfEveryTwo; // their trail balls, Shape1(1), Shape1(3), …
        for (int seconds : everyTwo)
            trailOfEveryTwo << seconds + 1;
        QList<int> firstHalfEveryTwo;
        for (int seconds = 0; seconds <= firstHalfSeconds; seconds += 2)
            firstHalfEveryTwo << seconds;
        QTest::newRow("first tick, all rows, kept") << OneSecond << All << Keep << 1 << caption(1) << ballTop(1)
                                                    << QList<int>{1} << QList<int>{0} << tickMilliseconds;
        QTest::newRow("first tick, no rows, not kept")
            << OneSecond << NoRows << DontKeep << 1 << caption(1) << ballTop(1) << none << none << tickMilliseconds;
        QTest::newRow("1 s, every second")
            << OneSecond << All << Keep << tickOf(1) << caption(tickOf(1)) << ballTop(tickOf(1)) << QList<int>{1, 2}
            << QList<int>{0, 1} << tickMilliseconds;
        // One second is not a multiple of two, so only the zero row and the start ball may show,
        // although a whole second has passed.
        QTest::newRow("1 s, every two seconds")
            << TwoSeconds << All << Keep << tickOf(1) << caption(tickOf(1)) << ballTop(tickOf(1)) << QList<int>{1}
            << QList<int>{0} << tickMilliseconds;
        // At 3 s the latest even second is 2, so the rows are 0 and 2 and the trail balls 1 and 3.
        QTest::newRow("3 s, every two seconds")
            << TwoSeconds << All << Keep << tickOf(3) << caption(tickOf(3)) << ballTop(tickOf(3)) << QList<int>{1, 3}
            << QList<int>{0, 2} << tickMilliseconds;
        QTest::newRow("first half's end, first half")
            << OneSecond << FirstHalf << DontKeep << firstHalfLastTick << caption(firstHalfLastTick)
            << ballTop(firstHalfLastTick) << none << range(0, firstHalfSeconds) << tickMilliseconds;
        // The ball has reached its end and all rows are out, yet the timer still runs; the next
        // rows expect it to stop only at the stopping tick.
        QTest::newRow("the last move") << OneSecond << All << Keep << lastMovingTick << caption(lastMovingTick) << end
                                       << range(1, trailBalls) << everySecond << tickMilliseconds;
        QTest::newRow("the stopping tick, every second")
            << OneSecond << All << Keep << stoppingTick << caption(stoppingTick) << end << range(1, trailBalls)
            << everySecond << 0;
        QTest::newRow("the stopping tick, every two seconds")
            << TwoSeconds << All << Keep << stoppingTick << caption(stoppingTick) << end << trailOfEveryTwo << everyTwo
            << 0;
        // The data choice limits the rows alone: the trail goes on to the last ball after the rows
        // end with the first half.
        QTest::newRow("whole fall, first half, every second")
            << OneSecond << FirstHalf << Keep << stoppingTick << caption(stoppingTick) << end << range(1, trailBalls)
            << range(0, firstHalfSeconds) << 0;
        QTest::newRow("whole fall, first half, every two seconds")
            << TwoSeconds << FirstHalf << DontKeep << stoppingTick << caption(stoppingTick) << end << none
            << firstHalfEveryTwo << 0;
        QTest::newRow("whole fall, no rows, kept") << OneSecond << NoRows << Keep << stoppingTick
                                                   << caption(stoppingTick) << end << range(1, trailBalls) << none << 0;
        QTest::newRow("whole fall, all rows, not kept")
            << OneSecond << All << DontKeep << stoppingTick << caption(stoppingTick) << end << none << everySecond << 0;
    }
    // Inside this function caption, ballTop and trailBalls are the fetched values and hide the
    // names of the same spelling in the expected namespace.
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
        choose(form, data, trail);
        press(form, button);
        runTicks(form, ticks);
        QCOMPARE(form.Label1.Caption(), caption);
        QCOMPARE(form.Shape1[0].Top(), ballTop);
        QCOMPARE(visibleTrailBalls(form), trailBalls);
        QCOMPARE(printedRows(form), rows);
        QCOMPARE(form.Timer1.Interval(), interval);
        QCOMPARE(form.Timer1.isTicking(), interval != 0);
    }

    // Few rows are enough here, because the test checks the whole window after each tick of the
    // fall.
    void everyTickOfAFall_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<TrailChoice>("trail");
        QTest::addColumn<int>("allFromTick"); // "すべて" chosen after this tick, 0 for never
        QTest::newRow("every second, all rows, kept") << OneSecond << All << Keep << 0;
        QTest::newRow("every two seconds, first half, kept") << TwoSeconds << FirstHalf << Keep << 0;
        QTest::newRow("every second, first half, not kept") << OneSecond << FirstHalf << DontKeep << 0;
        QTest::newRow("all rows chosen after tick 12") << OneSecond << NoRows << Keep << 12;
    }
    // Keeps a small model of the fall beside the form: rows, shownTrail and top are brought up to
    // date after each tick and then compared with the window. What has been printed or left behind
    // stays in the lists, so a mark that vanished later would fail too.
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
        // Ticks between two rows or trail balls for the pressed button.
        const int period = button == OneSecond ? tickOf(1) : tickOf(2);
        QList<int> rows;
        QList<int> shownTrail;
        int top = startTop;
        for (int tick = 1; tick <= stoppingTick; ++tick) {
            runTicks(form, 1);
            // What the tick must show: the whole seconds rounded down, the ball 5 t² metres
            // lower at 25 twips a metre until the stopping tick, and the rows and trail balls
            // of the whole seconds that the choices let through.
            const bool printing = data == All || (data == FirstHalf && tick <= firstHalfLastTick);
            // The zero row belongs to no particular tick: it is due at the first tick that may
            // print. With all rows chosen after tick 12, it is expected at tick 13, together with
            // no rows for the seconds already missed.
            if (printing && !rows.contains(0))
                rows.prepend(0);
            if (tick % period == 0) {
                if (printing)
                    rows << tick / ticksPerSecond;
                if (trail == Keep)
                    shownTrail << tick / ticksPerSecond + 1;
            }
            // The start ball likewise comes with the first tick that keeps the trail. Prepending
            // it keeps the list ascending, the order in which visibleTrailBalls reports.
            if (trail == Keep && !shownTrail.contains(1))
                shownTrail.prepend(1);
            // At the stopping tick top keeps the value of the tick before, as the ball no longer
            // moves.
            if (tick < stoppingTick)
                top = ballTop(tick);
            const QString at = QString("tick %1").arg(tick);
            QVERIFY2(form.Label1.Caption() == caption(tick), qPrintable(at + ": " + form.Label1.Caption()));
            QVERIFY2(form.Shape1[0].Top() == top,
                     qPrintable(at + ": ball at " + QString::number(form.Shape1[0].Top())));
            QVERIFY2(form.Timer1.Interval() == (tick < stoppingTick ? tickMilliseconds : 0),
                     qPrintable(at + ": interval"));
            QVERIFY2(visibleTrailBalls(form) == shownTrail, qPrintable(at + ": trail balls"));
            // One grab serves both the rows and the ball, since grabbing the window at every tick
            // is the slow part of this test.
            const QImage window = betweenThePictures(form);
            QVERIFY2(printedRows(window) == rows, qPrintable(at + ": rows"));
            // The ball as drawn: a circle 375 twips (25 pixels) across, outline included,
            // in the middle of its 495 twips high box.
            const BallSpan ball = yellowSpan(window, form.Shape1[0]);
            // At 15 twips a pixel, dividing by 30 gives half a size in pixels: 495 / 30 = 16.5
            // down from the box's top.
            const double middleY = top / 15.0 + 495 / 30.0;
            // Across, this is 260 + 12.5 = 272.5 pixels, the same at every tick because the ball
            // only falls.
            const double middleX = 3900 / 15.0 + 375 / 30.0;
            // Inside its one-pixel outline the fill is 23 pixels across, give or take the
            // smoothed edge.
            QVERIFY2(qAbs(ball.height - 23) <= 2, qPrintable(at + QString(": ball %1 high").arg(ball.height)));
            QVERIFY2(qAbs(ball.width - 23) <= 2, qPrintable(at + QString(": ball %1 wide").arg(ball.width)));
            // The first yellow pixel plus half the yellow length is the middle of the drawn fill,
            // allowed to be one pixel off.
            QVERIFY2(qAbs(ball.top + ball.height / 2.0 - middleY) <= 1, qPrintable(at + ": ball's place"));
            QVERIFY2(qAbs(ball.left + ball.width / 2.0 - middleX) <= 1, qPrintable(at + ": ball's place across"));
            // The choice is made after this tick's checks, so it can only count from the next tick
            // on.
            if (tick == allFromTick)
                form.Option3.setValue(true);
            // Brings the model's choice in line with the option button for the next turn of the
            // loop. Rows that began with all data are unchanged by it.
            data = form.Option3.Value() ? All : data;
        }
    }

    // Texts are indexed by second. Clearing the odd ones keeps the even ones at their own index,
    // which rowsReadTheirTexts uses as the second to place them by.
    void rowsReadTheirTexts_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<QStringList>("texts"); // the rows of 0, 1, 2, … s; empty where none
        QStringList everyTwo = rows;
        for (int seconds = 1; seconds < everyTwo.size(); seconds += 2)
            everyTwo[seconds].clear();
        QTest::newRow("every second") << OneSecond << rows;
        QTest::newRow("every two seconds") << TwoSeconds << everyTwo;
    }
    // Checks the wording of the rows by comparing pixels with a second window that prints the
    // expected texts, so font and placing count as well as the words.
    void rowsReadTheirTexts()
    {
        QFETCH(Button, button);
        QFETCH(QStringList, texts);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option3.setValue(true);
        press(form, button);
        runTicks(form, stoppingTick);
        // The same texts printed by a bare window with the ground line at the rows' places,
        // 150 twips below the ball's top at each whole second, the zero row at 760.
        forms::Form expected(application);
        // The same size lets one rectangle be grabbed from both windows.
        expected.resize(form.size());
        // The ground line runs from x 360 to 8000 and so crosses the compared strip; without it
        // the two pictures would differ there.
        expected.add<forms::LineControl>(360, 6240, 8000, 6240).setBorderWidth(2); // the ground
        expected.ShowWindow();
        for (int seconds = 0; seconds < texts.size(); ++seconds) {
            if (texts[seconds].isEmpty())
                continue;
            // Both coordinates are set for each row, because the rows lie further apart as the
            // ball gains speed.
            expected.setCurrentX(5500);
            expected.setCurrentY(rowTop(seconds));
            expected.Print(texts[seconds]);
        }
        // The strip starts at 366 + 2 = 368 pixels, clear of the scale's ticks, and ends at 439,
        // the last column before Picture2. Both corners are part of a QRect built from two points,
        // hence the - 1.
        const QRect rows(QPoint(5500 / pixelsPerTwip + 2, 0), QPoint(6600 / pixelsPerTwip - 1, form.height() - 1));
        const QImage printed = form.grab(rows).toImage();
        // Counts the rows first: the seconds with an empty text must have printed nothing.
        QVERIFY(printedRows(form).size() == texts.size() - texts.count(QString()));
        QCOMPARE(printed, expected.grab(rows).toImage());
    }

    // Trail balls and the falling ball share a column, so the colour at the centre of the ball's
    // box tells which is drawn on top.
    void ballPassesOverTheTrailBalls()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 1); // the start trail ball shows under the ball, 5 twips apart
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        QCOMPARE(colourAtBallCentre(form), ballColour);
        // One tick has already run, so one fewer brings the fall to exactly 1 s.
        runTicks(form, tickOf(1) - 1); // the one-second trail ball stands exactly where the ball is
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2}));
        QCOMPARE(colourAtBallCentre(form), ballColour);
    }

    void trailBallsAreDarkBlue()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, stoppingTick);
        QCOMPARE(visibleTrailBalls(form), range(1, trailBalls));
        const QImage window = betweenThePictures(form);
        for (int k = 1; k < trailBalls; ++k) { // the last lies under the ball
            const QPoint centre((3900 + 375 / 2) / pixelsPerTwip, (form.Shape1[k].Top() + 495 / 2) / pixelsPerTwip);
            QVERIFY2(window.pixelColor(centre) == trailColour, qPrintable(QString("Shape1(%1)").arg(k)));
        }
    }

    // Chosen two ticks before 4 s: the start ball at once, then 4 s and the later ones.
    void keepingChosenLateLeavesTheLaterBalls()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Command2.click();
        runTicks(form, tickOf(4) - 3);
        form.Option6.setValue(true);
        // Choosing alone changes nothing on the window; the choice is read at the next tick.
        QVERIFY(visibleTrailBalls(form).isEmpty()); // nothing at once
        runTicks(form, 1);
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        runTicks(form, 2);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5}));
        // Balls 2 to 4, for 1 to 3 s, passed while the trail was off and must not be filled in
        // afterwards.
        runTicks(form, stoppingTick - tickOf(4));
        QCOMPARE(visibleTrailBalls(form), QList<int>{1} + range(5, trailBalls));
        QCOMPARE(form.Timer1.Interval(), 0);
    }

    // With all rows chosen, the fall runs past the first half before the choice narrows to it.
    // Rows printed so far must be gone, and the ticks that follow must not bring back the zero
    // row, because the first half is already over.
    void firstHalfChosenLateStopsTheZeroRow()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, firstHalfLastTick + 2);
        form.Option5.setValue(true);
        runTicks(form, 3);
        QVERIFY(printedRows(form).isEmpty());
    }

    // The one test in which the form's own timer makes the ticks. The loop runs for two intervals
    // and 100 ms more, and the final state is checked against the ticks actually counted, so a
    // slow machine does not fail it.
    void timerDrivesTheFall()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QElapsedTimer clock;
        clock.start();
        form.Command2.click();
        QEventLoop loop;
        QTimer::singleShot(2 * tickMilliseconds + 100, &loop, &QEventLoop::quit);
        loop.exec();
        // Counted over a generous span: a tick every interval, none sooner, a late one lost at most.
        const int ticks = form.tickCount;
        // The clock starts before the press, so its time covers all the ticks. The 1 ms allows for
        // elapsed() counting whole milliseconds.
        QVERIFY2(ticks >= 1 && ticks * tickMilliseconds <= clock.elapsed() + 1,
                 qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(clock.elapsed())));
        QCOMPARE(form.Shape1[0].Top(), ballTop(ticks));
        QCOMPARE(form.Label1.Caption(), caption(ticks));
    }

    // Pressing the other button in mid-fall clears rows, trail and tick count at once, but keeps
    // the choices and the scale.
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
        QVERIFY(printedRows(form).isEmpty());
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.tickCount, qint16(0));
        QCOMPARE(form.dataEvery, qint16(2));
        QCOMPARE(form.Shape1[0].Top(), ballTop(12)); // the ball and the label wait for the first tick
        QCOMPARE(form.Label1.Caption(), caption(12));
        QVERIFY(form.Timer1.isTicking());
        QVERIFY(wholeScaleShown(form, true));
        QVERIFY(form.Option1.Value() && form.Option3.Value() && form.Option6.Value());
        runTicks(form, tickOf(1));
        QCOMPARE(form.Shape1[0].Top(), ballTop(tickOf(1)));
        // One second into the new fall only the zero row and the start ball are due, which shows
        // that the second button's two-second step has replaced the first's.
        QCOMPARE(printedRows(form), QList<int>{0}); // every two seconds now
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
    }
};

// Supplies main(), which creates the Qt application object and runs the private slots. The moc
// file included after it is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TickTest)
#include "tick_test.moc"
