// SPDX-License-Identifier: MIT
#include "drawing_testing.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <cmath>

using namespace quadshift;

// Checks what the graph windows paint by reading back pixels at graph coordinates. The data-driven
// tests build a fresh Program, open a window with typed values, redraw its parabolas and compare
// the colours found with those due. The points follow from the curves: y = x² + b in Form1, y = (x
// - b)² in Form2 and y = (x - p)² + q in Form4, each drawn over the base curve y = x². A test with
// a _data twin runs once for each row of it, and no Program is carried over from one row to the
// next.
class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the colour due at one point of the graph. Where something must be absent, the
    // point lies on a grid line, so grey shows that the line is bare there. Column names and types
    // must match the QFETCH calls of the test.
    void pixelsOfTheDrawing_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("grid line") << 1 << "0"
                                   << "" << 0.5 << 2.0 << grey;
        QTest::newRow("between grid lines") << 1 << "0"
                                            << "" << 0.5 << 2.5 << white;
        // With b = 1 the base curve passes x = 1.5 at 2.25 and the compared one at 3.25, so this
        // row and the next tell the two apart.
        QTest::newRow("base curve") << 1 << "1"
                                    << "" << 1.5 << 2.25 << black;
        QTest::newRow("compared curve, Form1") << 1 << "1"
                                               << "" << 1.5 << 3.25 << red;
        // Both curves run through this point when b = 0. Red is due because the compared curve is
        // drawn after the base curve.
        QTest::newRow("b = 0 covers the base curve") << 1 << "0"
                                                     << "" << 1.5 << 2.25 << red;
        // Sampled 0.2 beside the vertex, because the arrow of x = 0 starts at the vertex itself
        // and may cover the marker there.
        QTest::newRow("base vertex marker") << 1 << "3"
                                            << "" << -0.2 << 0.0 << cyan;
        QTest::newRow("compared vertex marker, Form1") << 1 << "3"
                                                       << "" << -0.2 << 3.0 << cyan;
        // The arrow of x = 2 runs from (2, 4) on the base curve to (2, 7), and 5.5 is the middle
        // of its shaft.
        QTest::newRow("arrow shaft, Form1") << 1 << "3"
                                            << "" << 2.0 << 5.5 << green;
        QTest::newRow("arrow on the left half, Form1") << 1 << "3"
                                                       << "" << -2.0 << 5.5 << green;
        QTest::newRow("upward head") << 1 << "3"
                                     << "" << 1.85 << 6.75 << green;
        // With b = -3 the same arrow runs from (2, 4) down to (2, 1), so its middle is at 2.5.
        QTest::newRow("downward shaft") << 1 << "-3"
                                        << "" << 2.0 << 2.5 << green;
        QTest::newRow("downward head") << 1 << "-3"
                                       << "" << 1.85 << 1.25 << green;
        QTest::newRow("no arrow for b = 0") << 1 << "0"
                                            << "" << 2.0 << 5.5 << grey;
        QTest::newRow("text counts as 0") << 1 << "abc"
                                          << "" << 2.0 << 5.5 << grey;
        QTest::newRow("compared curve, Form2") << 2 << "3"
                                               << "" << 4.5 << 2.25 << red;
        QTest::newRow("compared vertex marker, Form2") << 2 << "3"
                                                       << "" << 3.0 << 0.2 << cyan;
        // The arrow of x = 1 runs from (1, 1) to (4, 1), with its middle at x = 2.5.
        QTest::newRow("arrow shaft, Form2") << 2 << "3"
                                            << "" << 2.5 << 1.0 << blue;
        QTest::newRow("leftward arrow, Form2") << 2 << "-3"
                                               << "" << 0.5 << 4.0 << blue;
        // An arrow from (-1, 1) would run to (2, 1) and cover this point. The grid line y = 1
        // shows instead, as Form2 draws arrows only from x = 0 on.
        QTest::newRow("no arrow from x < 0, Form2") << 2 << "3"
                                                    << "" << -0.5 << 1.0 << grey;
        // (3.5 - 2)² - 3 = -0.75.
        QTest::newRow("compared curve, Form4") << 4 << "2"
                                               << "-3" << 3.5 << -0.75 << red;
        QTest::newRow("compared vertex marker, Form4") << 4 << "2"
                                                       << "-3" << 1.8 << -3.0 << cyan;
        // The arrow of x = 1 has two parts here: sideways from (1, 1) to (3, 1), then down to (3,
        // -2). This row and the next each take the middle of one part.
        QTest::newRow("sideways part, Form4") << 4 << "2"
                                              << "-3" << 2.0 << 1.0 << blue;
        QTest::newRow("up-down part, Form4") << 4 << "2"
                                             << "-3" << 3.0 << -0.5 << green;
        QTest::newRow("only up-down when p = 0") << 4 << "0"
                                                 << "2" << 1.0 << 2.0 << green;
        QTest::newRow("no sideways when p = 0") << 4 << "0"
                                                << "2" << 1.5 << 1.0 << grey;
        // The sideways part still ends at (3, 1). An up-down part would start there, so the bare
        // grid line x = 3 just above it shows that there is none.
        QTest::newRow("no up-down when q = 0") << 4 << "2"
                                               << "0" << 3.0 << 1.5 << grey;
    }
    void pixelsOfTheDrawing()
    {
        QFETCH(int, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, expected);
        Program program;
        GraphWindow& form = openWindow(program, window, first, second);
        // The text is set after the window is shown, so the curves are drawn again before the
        // pixel is read.
        redrawParabolas(program, window);
        QCOMPARE(graphColor(form, x, y), expected);
    }

    void arrowheadsPointAlongTheirArrows_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<int>>("at"); // the whole x of the arrows looked at
        const QList<int> both{-2, -1, 0, 1, 2};
        // The windows with sideways arrows are looked at only from x = 0 on, in keeping with the
        // Form2 row above that expects none from x < 0.
        const QList<int> right{0, 1, 2};
        QTest::newRow("up, Form1") << 1 << "3"
                                   << "" << both;
        QTest::newRow("down, Form1") << 1 << "-3"
                                     << "" << both;
        QTest::newRow("right, Form2") << 2 << "3"
                                      << "" << right;
        QTest::newRow("left, Form2") << 2 << "-3"
                                     << "" << right;
        QTest::newRow("right and up, Form4") << 4 << "2"
                                             << "3" << right;
        QTest::newRow("left and down, Form4") << 4 << "-2"
                                              << "-3" << right;
    }
    void arrowheadsPointAlongTheirArrows()
    {
        QFETCH(int, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<int>, at);
        Program program;
        GraphWindow& form = openWindow(program, window, first, second);
        redrawParabolas(program, window);
        const QImage image = form.grab().toImage();
        const double a = first.toDouble();
        const double b = second.toDouble();
        // Form1's arrows go up or down by b, Form2's sideways by b; Form4's sideways by p,
        // then up or down by q from where the sideways one ends.
        struct Arrow {
            bool sideways;
            // Signed length in graph units: the sign gives the direction, and fabs gives the
            // distance to the tip.
            double by;
            double fromX; // from i + fromX, i²
        };
        QList<Arrow> arrows;
        // Form1 gets one up-down arrow, Form2 one sideways arrow and Form4 both. The second value
        // counts only for Form4, where the first one also shifts the start of the up-down arrow.
        if (window != 2)
            arrows << Arrow{false, window == 1 ? a : b, window == 1 ? 0 : a};
        if (window != 1)
            arrows << Arrow{true, a, 0};
        for (const Arrow& arrow : arrows) {
            const QColor colour = arrow.sideways ? blue : green;
            for (int i : at) {
                // The tip, and unit vectors along the arrow and across it.
                const QPointF forward =
                    arrow.sideways ? QPointF(arrow.by > 0 ? 1 : -1, 0) : QPointF(0, arrow.by > 0 ? 1 : -1);
                // Swapping the coordinates of a unit vector along an axis gives one at right
                // angles to it. Its sign does not matter, as both sides are checked.
                const QPointF across(forward.y(), forward.x());
                // For Form4 with p = 2 and q = 3, x = 1 gives a sideways tip at (1 + 2, 1) = (3,
                // 1) and an upward tip at (3, 1 + 3) = (3, 4).
                const QPointF tip = QPointF(i + arrow.fromX, i * i) + std::fabs(arrow.by) * forward;
                for (const int side : {-1, 1}) {
                    // Each head stroke runs from the tip 0.5 back and 0.3 aside: its middle is
                    // 0.25 back and 0.15 aside. Nothing of the arrow's colour lies as far ahead.
                    const QPointF behind = tip - 0.25 * forward + side * 0.15 * across;
                    // The mirror image of the point behind: a head turned the wrong way round
                    // would have its stroke here.
                    const QPointF ahead = tip + 0.25 * forward + side * 0.15 * across;
                    const QString where = QString("%1 arrow at x = %2, side %3")
                                              .arg(arrow.sideways ? "sideways" : "up-down")
                                              .arg(i)
                                              .arg(side);
                    QVERIFY2(image.pixelColor(graphPixel(form, behind.x(), behind.y())) == colour,
                             qPrintable(where + ": no head stroke"));
                    QVERIFY2(image.pixelColor(graphPixel(form, ahead.x(), ahead.y())) != colour,
                             qPrintable(where + ": a head stroke ahead of the tip"));
                }
            }
        }
    }

    // Cls wipes the curves but leaves the axes and the grid. The first point lies on the base
    // curve and off the grid, so it turns white once the curve is gone.
    void clsKeepsTheFrame()
    {
        Program program;
        program.form1.ShowWindow();
        program.form1.Cls();
        QCOMPARE(graphColor(program.form1, 1.5, 2.25), white);
        QCOMPARE(graphColor(program.form1, 7.5, 0), black);
        QCOMPARE(graphColor(program.form1, 0.5, 2), grey);
    }

    void parabolasSurviveARepaint()
    {
        Program program;
        program.form1.ShowWindow();
        program.form1.repaint();
        QCOMPARE(graphColor(program.form1, 1.5, 2.25), red);
    }

    // 1e300 still fits a double, while 1e400 is beyond its range of about 1.8e308, so both a huge
    // finite value and an overflowing one are tried.
    void hugeValuesDrawNoCurve_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Form1, 1e300") << 1 << "1e300"
                                      << "";
        QTest::newRow("Form1, 1e400") << 1 << "1e400"
                                      << "";
        QTest::newRow("Form1, -1e400") << 1 << "-1e400"
                                       << "";
        QTest::newRow("Form2, 1e300") << 2 << "1e300"
                                      << "";
        QTest::newRow("Form2, -1e400") << 2 << "-1e400"
                                       << "";
        QTest::newRow("Form4, p huge") << 4 << "1e400"
                                       << "0";
        QTest::newRow("Form4, q huge") << 4 << "0"
                                       << "1e400";
        QTest::newRow("Form4, both huge") << 4 << "-1e400"
                                          << "-1e400";
    }
    // A value far outside the view must leave out the compared curve alone: no red pixel is left,
    // while the frame, the base curve and the marker at its vertex stay.
    void hugeValuesDrawNoCurve()
    {
        QFETCH(int, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Program program;
        GraphWindow& form = openWindow(program, window, first, second);
        redrawParabolas(program, window);
        const QImage image = form.grab().toImage();
        QCOMPARE(countColor(image, red), 0);
        QVERIFY(countColor(image, black) > 1000); // the frame and the base curve are there
        QCOMPARE(image.pixelColor(graphPixel(form, 0, 0)), cyan);
    }

    // With b = 20 the compared curve starts at y = 20, above the view, so no red is due. The arrow
    // of x = 1 runs from (1, 1) to (1, 21) and must still be drawn where it crosses the view, here
    // at y = 5.
    void vertexAboveTheTopStillDrawsMarkersAndArrows()
    {
        Program program;
        program.form1.ShowWindow();
        program.form1.Text1.setText("20");
        redrawParabolas(program, 1);
        QCOMPARE(countColor(program.form1.grab().toImage(), red), 0);
        QCOMPARE(graphColor(program.form1, 1.0, 5.0), green);
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
