// SPDX-License-Identifier: MIT
#include "lesson_values.h"
#include "view.h"

#include <QTest>
#include <cfloat>
#include <cmath>

using namespace quadshift;
using namespace quadshift::lessonValues;

// Checks the arithmetic that decides which part of the plane a window shows and which points of a
// curve are worth computing. It works on plain View values, with no window involved. openedView
// gives the starting limits, applyPan and refitView change them in place, and sampleRange,
// visibleSamples and wholeNumbersBetween derive from limits what has to be drawn. The expected
// values come from the same geometry worked out by hand or, for the samples, from a plain loop.
class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void openedViewFollowsTheClientArea_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("ySpan");
        // The x range is fixed at 24 units and the height follows the shape of the client area, so
        // that a unit is equally long on both axes: 7590 * 24 / 11235 is about 16.21.
        QTest::newRow("laid out") << 11235.0 << 7590.0 << 7590 * (openingXMax - openingXMin) / 11235;
        QTest::newRow("square") << 500.0 << 500.0 << openingXMax - openingXMin;
        QTest::newRow("taller than wide") << 300.0 << 600.0 << 2 * (openingXMax - openingXMin);
    }
    void openedViewFollowsTheClientArea()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, ySpan);
        const View view = openedView(width, height);
        QCOMPARE(view.xMin, openingXMin);
        QCOMPARE(view.xMax, openingXMax);
        QCOMPARE(view.ySpan, ySpan);
        // The plane opens with y = 0 halfway up, whatever the height.
        QCOMPARE(view.yMin, -ySpan / 2);
        QCOMPARE(view.yMax, ySpan / 2);
    }

    // The view is 24 units wide, so 1000 by 250 gives 24 * 250 / 1000 = 6 and 250 by 1000 gives
    // 96. With a zero side there is no ratio to use, and the 16 units of the 600 by 400 view
    // remain.
    void refitKeepsXAndRecentresY_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("ySpan");
        QTest::newRow("wider") << 1000.0 << 250.0 << 6.0;
        QTest::newRow("taller") << 250.0 << 1000.0 << 96.0;
        QTest::newRow("zero width keeps the view") << 0.0 << 500.0 << 16.0;
        QTest::newRow("zero height keeps the view") << 500.0 << 0.0 << 16.0;
    }
    void refitKeepsXAndRecentresY()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, ySpan);
        View view = openedView(600, 400);
        view.panX = 1;
        applyPan(view); // a horizontal drag stays, a vertical one is undone
        // Moves y from -8..8 to -5..11 without changing its span, as a vertical drag would.
        view.yMin += 3;
        view.yMax += 3;
        const View before = view;
        refitView(view, width, height);
        QCOMPARE(view.xMin, openingXMin - 1);
        QCOMPARE(view.xMax, openingXMax - 1);
        QCOMPARE(view.ySpan, ySpan);
        // A real size centres y on 0 again. A zero width or height must leave even the shifted
        // limits as they were.
        if (width > 0 && height > 0) {
            QCOMPARE(view.yMin, -ySpan / 2);
            QCOMPARE(view.yMax, ySpan / 2);
        } else {
            QCOMPARE(view.yMin, before.yMin);
            QCOMPARE(view.yMax, before.yMax);
        }
    }

    // A pan is subtracted from the limits: panX 0.5 turns -12..12 into -12.5..11.5, and panY -2
    // turns -8..8 into -6..10. The second call must find nothing left to apply, or the plane would
    // move twice for one drag.
    void panIsAppliedOnce()
    {
        View view = openedView(600, 400);
        view.panX = 0.5;
        view.panY = -2;
        applyPan(view);
        applyPan(view);
        QCOMPARE(view.xMin, openingXMin - 0.5);
        QCOMPARE(view.xMax, openingXMax - 0.5);
        QCOMPARE(view.yMin, -8.0 + 2);
        QCOMPARE(view.yMax, 8.0 + 2);
    }

    // When the curve's value at the edge lies below the top of the view, the full width is
    // sampled. Otherwise the range ends where the curve crosses the top, at centre ± sqrt(yMax -
    // vertexY).
    void sampleRangeChoosesWidthOrCrossings_data()
    {
        QTest::addColumn<double>("edgeValue");
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("vertexY");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // The view runs from -12 to 12 across and up to yMax 8.
        QTest::newRow("below the top at the edge") << 7.0 << 0.0 << 0.0 << true << openingXMin << openingXMax;
        QTest::newRow("base parabola") << 144.0 << 0.0 << 0.0 << true << -std::sqrt(8.0) << std::sqrt(8.0);
        // 144 + 4 is the value at the edge, and the crossings lie sqrt(8 - 4) = 2 to either side
        // of the centre.
        QTest::newRow("moved up") << 148.0 << 0.0 << 4.0 << true << -2.0 << 2.0;
        // The edge value belongs to the right edge here: (12 - 2)² = 100.
        QTest::newRow("moved sideways") << 100.0 << 2.0 << 0.0 << true << 2 - std::sqrt(8.0) << 2 + std::sqrt(8.0);
        // The root is 0, so the range shrinks to one point but still exists.
        QTest::newRow("vertex on the top edge") << 152.0 << 0.0 << 8.0 << true << 0.0 << 0.0;
        // 8 - 9 is negative and has no root: the whole curve lies above the view, and no range is
        // returned.
        QTest::newRow("vertex above the top") << 153.0 << 0.0 << 9.0 << false << 0.0 << 0.0;
        QTest::newRow("huge shift") << DBL_MAX << 0.0 << DBL_MAX << false << 0.0 << 0.0;
        // Beside a centre this large, sqrt(8) vanishes in rounding, so both ends stay at the
        // centre and remain finite.
        QTest::newRow("infinite edge value") << HUGE_VAL << -DBL_MAX << 0.0 << true << -DBL_MAX << -DBL_MAX;
    }
    void sampleRangeChoosesWidthOrCrossings()
    {
        QFETCH(double, edgeValue);
        QFETCH(double, centre);
        QFETCH(double, vertexY);
        QFETCH(bool, exists);
        View view = openedView(24, 16);
        const auto range = sampleRange(view, edgeValue, centre, vertexY);
        QCOMPARE(range.has_value(), exists);
        // An empty range has no start or end to read, so these are compared only for rows where it
        // exists.
        if (exists) {
            QFETCH(double, start);
            QFETCH(double, end);
            QCOMPARE(range->start, start);
            QCOMPARE(range->end, end);
        }
    }

    void visibleSamplesAreThoseOfTheFullRun_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::newRow("all visible") << -2.0 << 2.0 << -12.0 << 12.0;
        QTest::newRow("cut at both sides") << -30.0 << 30.0 << -12.5 << 12.5;
        // The points inside must keep the spacing counted from start: the first is -2.8284 + 183 *
        // 0.01 = -0.9984, not -1.
        QTest::newRow("odd phase") << -2.8284 << 2.8284 << -1.0 << 1.0;
        QTest::newRow("outside") << 20.0 << 30.0 << -12.0 << 12.0;
    }
    // Counts the points with a plain loop and expects visibleSamples to give the same number and
    // the same first point without walking there.
    void visibleSamplesAreThoseOfTheFullRun()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, lo);
        QFETCH(double, hi);
        // The points a plain walk from start to end would put inside [lo, hi].
        int expected = 0;
        double firstInside = NAN;
        // Each x is computed from k instead of by repeated adding, so rounding errors do not pile
        // up along the walk.
        for (int k = 0; start + k * 0.01 <= end; ++k) {
            const double x = start + k * 0.01;
            if (x >= lo && x <= hi) {
                if (expected++ == 0)
                    firstInside = x;
            }
        }
        const SampleRun run = visibleSamples({start, end}, lo, hi, 0.01);
        QCOMPARE(run.count, double(expected));
        if (expected > 0)
            QCOMPARE(run.firstX, firstInside);
    }

    void farRangeGivesFewSamples()
    {
        // A walk by 0.01 from -1e20 would never end; only the visible points are asked for.
        const SampleRun run = visibleSamples({-1e20, 1e20}, -12, 12, 0.01);
        // Doubles near 1e20 are 16384 apart, so the exact position of the points relative to start
        // is lost. The test therefore allows one point either way around the 2401 that fit into 24
        // units, and a small offset of the first.
        QVERIFY(run.count >= 2400 && run.count <= 2402);
        QVERIFY(std::fabs(run.firstX + 12) < 0.02);
    }

    // The bounds are rounded inwards and count as inside. Between 0.2 and 0.8 this gives first 1
    // and last 0, and first > last means that there is no whole number.
    void wholeNumbersBetweenBounds_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::newRow("inner") << -1.5 << 2.5 << -1.0 << 2.0;
        QTest::newRow("on the bounds") << 0.0 << 12.0 << 0.0 << 12.0;
        QTest::newRow("none") << 0.2 << 0.8 << 1.0 << 0.0;
    }
    void wholeNumbersBetweenBounds()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, first);
        QFETCH(double, last);
        const WholeNumbers whole = wholeNumbersBetween(lo, hi);
        QCOMPARE(whole.first, first);
        QCOMPARE(whole.last, last);
    }
};

// Nothing here needs a widget or an event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(ViewTest)
#include "view_test.moc"
