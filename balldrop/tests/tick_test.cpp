// The timed fall: what each tick shows, and how choices made during the fall take effect.
#include "fall.h"
#include "window_testing.h"

#include <QApplication>

using namespace balldrop;
using forms::Twips;

class TickTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("1 s, every two seconds")
            << TwoSeconds << All << Keep << 5 << " 1秒" << 785 << QList<int>{1} << QList<int>{0} << 200;
        QTest::newRow("3 s, every two seconds")
            << TwoSeconds << All << Keep << 15 << " 3秒" << 1785 << QList<int>{1, 3} << QList<int>{0, 2} << 200;
        QTest::newRow("4 s, first half") << OneSecond << FirstHalf << DontKeep << 20 << " 4秒" << 2660 << none
                                         << range(0, 4) << 200;
        QTest::newRow("tick 35, the last move")
            << OneSecond << All << Keep << 35 << " 7秒" << 6785 << range(1, 8) << range(0, 7) << 200;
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
        Form1 form;
        form.Show();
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

    void threeSecondRowReadsItsText()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 15);
        forms::Form expected;
        expected.resize(form.size());
        expected.Show();
        expected.setCurrentX(5500);
        expected.setCurrentY(rowTop(3));
        expected.Print(QStringLiteral(" 3秒 45ｍ"));
        const QRect row(5500 / pixelsPerTwip, rowTop(3) / pixelsPerTwip, (6600 - 5500) / pixelsPerTwip, 20);
        const QImage printed = form.grab(row).toImage();
        QImage blank(printed.size(), printed.format());
        blank.fill(Qt::white);
        QVERIFY(printed != blank);
        QCOMPARE(printed, expected.grab(row).toImage());
    }

    void ballPassesOverTheTrailBalls()
    {
        Form1 form;
        form.Show();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 1); // the start trail ball shows under the ball, 5 twips apart
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        QCOMPARE(colourAtBallCentre(form), yellow);
        runTicks(form, 4); // the one-second trail ball stands exactly where the ball is
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2}));
        QCOMPARE(colourAtBallCentre(form), yellow);
    }

    void keepingChosenAtTick18LeavesTheLaterBalls()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 17);
        form.Option6.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty()); // nothing at once
        runTicks(form, 1);
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        runTicks(form, 2);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5}));
        runTicks(form, 16);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5, 6, 7, 8}));
        QCOMPARE(form.Timer1.Interval(), 0);
    }

    void firstHalfChosenLateStopsTheZeroRow()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 22);
        form.Option5.setValue(true);
        runTicks(form, 3); // on to 5 s
        QVERIFY(printedRows(form).isEmpty());
    }

    void secondPressStartsAgain()
    {
        Form1 form;
        form.Show();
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
        QCOMPARE(form.Shape1[0].Top(), 1380); // the ball and the label wait for the first tick
        QCOMPARE(form.Label1.Caption(), " 2秒");
        QVERIFY(form.Timer1.isTicking());
        QVERIFY(wholeScaleShown(form, true));
        QVERIFY(form.Option1.Value() && form.Option3.Value() && form.Option6.Value());
        runTicks(form, 5);
        QCOMPARE(form.Shape1[0].Top(), 785);
        QCOMPARE(printedRows(form), QList<int>{0}); // every two seconds now
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
    }

    // Each ending runs the program's own event loop, as main does, with a guard that
    // would end it with 1 after two seconds.
};

QTEST_MAIN(TickTest)
#include "tick_test.moc"
