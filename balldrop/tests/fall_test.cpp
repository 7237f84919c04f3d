// SPDX-License-Identifier: MIT
#include "fall.h"
#include "lesson_values.h"

#include <QTest>

using namespace balldrop;
using namespace balldrop::expected;

// Checks the fall's arithmetic and texts without a window. Most tests are pairs: a _data function
// fills a table, and the function of the same name runs once for each row. Expected values come
// from lesson_values.h or stand as plain numbers, and one test builds other Fall values to show
// that the formulas hold beyond the lesson's own quantities.
class FallTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first tick's caption") << fall::secondsCaption(1) << " 0秒";
        // Tick 4 is 0.8 s, and the whole-number division 4 / 5 gives 0.
        QTest::newRow("caption a tick before 1 s, rounded down") << fall::secondsCaption(tickOf(1) - 1) << " 0秒";
        QTest::newRow("caption a tick before 2 s, rounded down") << fall::secondsCaption(tickOf(2) - 1) << " 1秒";
        QTest::newRow("caption at 3 s") << fall::secondsCaption(tickOf(3)) << " 3秒";
        QTest::newRow("caption on the stopping tick") << fall::secondsCaption(stoppingTick) << caption(stoppingTick);
        QTest::newRow("zero row") << fall::zeroRowText() << rows[0];
        QTest::newRow("row at 1 s") << fall::dataRowText(tickOf(1)) << rows[1];
        QTest::newRow("row at 3 s") << fall::dataRowText(tickOf(3)) << rows[3];
        QTest::newRow("row at the end") << fall::dataRowText(lastMovingTick) << rows.last();
        // Unlike the caption, this text keeps the fraction: tick 16 is 3.2 seconds.
        QTest::newRow("time to the tick")
            << fall::tickTimeText(tickOf(3) + 1) << QString("%1秒").arg(3 + 1.0 / ticksPerSecond);
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void arithmeticSaturatesAtSixteenBits_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("expected");
        // The casts are needed: a value put into a row must have exactly its column's type, and
        // qint16 is not int.
        QTest::newRow("sum") << int(fall::guardedSum(1000, 24)) << 1024;
        QTest::newRow("sum past the top") << int(fall::guardedSum(32767, 1)) << 32767;
        QTest::newRow("sum past the bottom") << int(fall::guardedSum(-32768, -1)) << -32768;
        QTest::newRow("product") << int(fall::guardedProduct(36, 36)) << 1296;
        // 200 × 200 is 40000, past the 16-bit limit of 32767.
        QTest::newRow("product past the top") << int(fall::guardedProduct(200, 200)) << 32767;
        QTest::newRow("product past the bottom") << int(fall::guardedProduct(-200, 200)) << -32768;
    }
    void arithmeticSaturatesAtSixteenBits()
    {
        QFETCH(int, result);
        QFETCH(int, expected);
        QCOMPARE(result, expected);
    }

    void ballTopGrowsWithTheSquareOfTheTicks_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("top");
        QTest::newRow("first tick") << 1 << ballTop(1);
        QTest::newRow("1 s") << tickOf(1) << ballTop(tickOf(1));
        QTest::newRow("the last move") << lastMovingTick << ballTop(lastMovingTick);
        QTest::newRow("the stopping tick") << stoppingTick << ballTop(stoppingTick);
        // 5 × 100 × 100 is 50000, held at 32767, and adding startTop leaves it there.
        QTest::newRow("far beyond, saturated") << 100 << 32767;
    }
    void ballTopGrowsWithTheSquareOfTheTicks()
    {
        QFETCH(int, tick);
        QFETCH(int, top);
        QCOMPARE(int(fall::ballTopAt(qint16(tick))), top);
        // Ties stopTop to the tick count: every tick before the stopping one must stay below it,
        // or the ball would halt early.
        QCOMPARE(fall::ballTopAt(qint16(tick)) >= fall::stopTop, tick >= stoppingTick);
    }

    // Another duration, rate or scale builds by changing the lesson's quantities alone.
    void anotherFallFollowsFromItsQuantities_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticksPerSecond");
        QTest::addColumn<int>("twipsPerMetre");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("lastMovingTick");
        QTest::addColumn<int>("trailBalls");
        QTest::addColumn<int>("scaleTicks"); // one every 5 m
        QTest::newRow("7 s") << 7 << 5 << 25 << true << 35 << 8 << 50;
        // 5 × 8² is 320 m, so 64 ticks reach the end and one more lies past it.
        QTest::newRow("8 s") << 8 << 5 << 25 << true << 40 << 9 << 65;
        QTest::newRow("once a second") << 7 << 1 << 25 << true << 7 << 8 << 50;
        QTest::newRow("10 a second at 20 twips to the metre") << 7 << 10 << 20 << true << 70 << 8 << 50;
        QTest::newRow("2 a second at 20 twips to the metre") << 6 << 2 << 20 << true << 12 << 7 << 37;
        // One tick would drop the ball 5 × 25 / 4 = 31.25 twips.
        QTest::newRow("2 a second at 25: drops of quarter twips") << 7 << 2 << 25 << false << 14 << 8 << 50;
        // The drop is whole here, 5 × 45 / 9 = 25 twips, so only the length of the tick fails.
        QTest::newRow("3 a second: ticks of 333⅓ ms") << 7 << 3 << 45 << false << 21 << 8 << 50;
    }
    void anotherFallFollowsFromItsQuantities()
    {
        QFETCH(int, seconds);
        QFETCH(int, ticksPerSecond);
        QFETCH(int, twipsPerMetre);
        QFETCH(bool, whole);
        QFETCH(int, lastMovingTick);
        QFETCH(int, trailBalls);
        QFETCH(int, scaleTicks);
        const lesson::Fall f{seconds, ticksPerSecond, twipsPerMetre, 5};
        QCOMPARE(f.isWhole(), whole);
        QCOMPARE(f.lastMovingTick(), lastMovingTick);
        QCOMPARE(f.trailBalls(), trailBalls);
        QCOMPARE(f.scaleTicks(5), scaleTicks);
        // These equalities hold only without rounding: at 3 ticks a second, 333 ms × 3 gives 999.
        if (whole) {
            QCOMPARE(f.tickMilliseconds() * ticksPerSecond, 1000);
            QCOMPARE(f.dropTwips(1) * ticksPerSecond * ticksPerSecond, 5 * twipsPerMetre);
            QCOMPARE(f.dropTwips(lastMovingTick), f.metres() * twipsPerMetre);
        }
    }

    void rowsComeEverySecondOrEveryTwo()
    {
        QCOMPARE(int(fall::periodTicks(1)), tickOf(1));
        QCOMPARE(int(fall::periodTicks(2)), tickOf(2));
        QVERIFY(fall::isMultiple(10, 5));
        QVERIFY(!fall::isMultiple(11, 5));
        // Tick 35 is second 7, so the index is 8, the last trail ball; index 0 is left to the
        // moving ball.
        QCOMPARE(int(fall::trailIndex(lastMovingTick)), trailBalls);
    }
};

// No application object is made, so tr() returns the Japanese source texts that the rows expect.
QTEST_APPLESS_MAIN(FallTest)
#include "fall_test.moc"
