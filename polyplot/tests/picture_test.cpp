// SPDX-License-Identifier: MIT
// What polyplot draws: the grid in its colours, every palette colour it uses, its circles
// and its curves.
#include "learner_picture.h"

#include <QTimer>
#include <tuple>

using namespace learner;

// Takes polyplot through scripted lessons and checks its window against the values of
// lesson_values.h. runProgram answers each wait for a key with the next step and keeps a Moment of
// it: 0 is the introduction, 1 the bare grid with the prompt, 2 the key menu beside the finished
// curve. Most checks read pixels of these pictures; plotsCurve also goes through the recorded
// shapes, which give exact centres. Letters and a lone circle are compared with a second Screen
// that draws them by the same statements. Two of the tests share steepLine, which runs the program
// once.
class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void gridHasItsColours()
    {
        const Run run = runProgram({type("x")});
        // One step gives two moments: the introduction, answered by the key, and the input, where
        // the steps are used up. The picture is grabbed before the window is closed.
        QCOMPARE(run.moments.size(), 2);
        const Moment& input = run.moments[1];
        QCOMPARE(rowText(input.text, 0), prompt);
        using namespace lesson;
        // Window point to pixel at the default size, so it holds only while the window is not
        // resized: x -4.5, y 10 is window point (120, 100), which is pixel (112, 240).
        const auto colourAt = [&](QPointF point) { return input.picture.pixelColor(pixel(point)); };
        const auto where = [](QPointF point) {
            return qPrintable(QString("at (%1, %2)").arg(point.x()).arg(point.y()));
        };
        // The half units keep a probe off the crossings: x -4.5 lies between the lines at -5 and
        // -4, and y 14.5 between those at 15 and 14.
        const double between = xMin + 0.5; // between the first two vertical lines
        const double clear = yMax - 5.5;   // between two horizontal lines
        const double major = yMax - majorLineEvery;
        struct Point {
            QPointF at;
            QColor colour;
        };
        // The crossings pin the drawing order: at x -4, y 10 the white vertical line covers the
        // horizontal one, while at x -4, y 0 the x-axis covers the vertical line. The background
        // points beside the axes, 4 window units from the middle, limit the width of the bands.
        const Point points[] = {
            {at(between, yMax), axesColour},
            {at(between, major), axesColour},
            {at(between, 0), axesColour},
            {at(between, -majorLineEvery), axesColour},
            {at(between, yMin), axesColour},
            {at(between, yMax - 1), gridColour}, // the other whole y
            {at(between, major - 1), gridColour},
            {at(between, 1), gridColour},
            {at(between, -5), gridColour},
            {at(between, yMin + 1), gridColour},
            {at(xMin, clear), gridColour}, // x = xMin .. xMax
            {at(xMin + 1, clear), gridColour},
            {at(-1, clear), gridColour},
            {at(xMax - 1, clear), gridColour},
            {at(xMax, clear), gridColour},
            {at(0, clear), axesColour}, // y-axis band
            {at(0, clear) - QPointF(axisBand, 0), axesColour},
            {at(0, clear) + QPointF(axisBand, 0), axesColour},
            {at(0, clear) + QPointF(axisBand + 3, 0), background},
            {at(between, 0) - QPointF(0, axisBand), axesColour}, // x-axis band
            {at(between, 0) + QPointF(0, axisBand), axesColour},
            {at(between, 0) + QPointF(0, axisBand + 3), background},
            {at(xMin + 1, major), gridColour}, // later lines on top
            {at(0, major), axesColour},
            {at(xMin + 1, 0), axesColour},
            {at(between, clear), background}, // outside the lines
            {QPointF(gridLeft - 20, wy(major)), background},
            {QPointF(gridRight + 20, wy(major)), background},
            {QPointF(wx(xMin + 1), gridTop - 10), background},
        };
        // The axis letters alone, drawn by the screen's own symbol statement at their places.
        Screen expected;
        // It needs the same size and the same window coordinates as the program's screen, or equal
        // coordinates would fall on different pixels.
        expected.show();
        expected.PsWINDOW1(float(window.left()), float(window.top()), float(window.right()), float(window.bottom()));
        for (const auto& [at, letter] : axisLetters)
            expected.PsSYMBOL40(float(at.x()), float(at.y()), letter, 1, 1, curveIndex);
        const QImage alone = expected.grab().toImage();
        // Also true of a letter's smoothed edge, since anything but the background counts. Grid
        // points there are let off, because the letter may hide the line.
        const auto underLetter = [&](QPointF point) { return alone.pixelColor(pixel(point)) != background; };
        for (const Point& point : points)
            QVERIFY2(colourAt(point.at) == point.colour, where(point.at));
        // Every line along its whole length: the horizontal ones seen, between the vertical
        // ones, and the vertical ones, between the horizontal ones, from the grid's top down
        // to their end; nothing beyond their ends.
        for (int y = int(yMax); y >= int(yMin); --y) {
            // Ten probes a line, x from -4.5 to 4.5, so none falls on a vertical line. The
            // remainder is 0 for -20 and -10 as well, which gives the negative tens the axes'
            // colour.
            for (double x = between; x < xMax; x += 1) {
                const QColor expected = y % majorLineEvery == 0 || x == 0 ? axesColour : gridColour;
                QVERIFY2(colourAt(at(x, y)) == expected || underLetter(at(x, y)), where(at(x, y)));
            }
            // The probes at 97 and 503 need no exception for letters: the Ｘ begins only at 505.
            QVERIFY2(colourAt({gridLeft - 3, wy(y)}) == background && colourAt({gridRight + 3, wy(y)}) == background,
                     qPrintable(QString("beyond the line at y %1").arg(y)));
        }
        for (int x = int(xMin); x <= int(xMax); ++x) {
            for (double y = yMax - 0.5; y > yMin; y -= 1)
                QVERIFY2(colourAt(at(x, y)) == (x == 0 ? axesColour : gridColour) || underLetter(at(x, y)),
                         where(at(x, y)));
            // Only the upper end is probed: the grid's bottom, 400, is also the window's bottom
            // edge, so nothing below it can be seen.
            QVERIFY2(colourAt({wx(x), gridTop - 3}) == background,
                     qPrintable(QString("above the line at x %1").arg(x)));
        }

        // The axis letters are those of the screen's own symbol statement at their places,
        // pixel for pixel where they are drawn in full.
        for (const auto& [at, letter] : axisLetters) {
            // Four pixels more on each side than the 20 by 20 from the letter's corner, so that
            // strokes out of place are caught too.
            const QRect box = QRect(pixel(at), QSize(20, 20)).adjusted(-4, -4, 4, 4);
            int full = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const bool wanted = alone.pixelColor(x, y) == curveColour;
                    full += wanted;
                    // Compared both ways, so a missing pixel and an extra one both fail. Smoothed
                    // pixels are left out because they mix with what lies beneath, which is grid
                    // in one picture and black in the other.
                    QVERIFY2((input.picture.pixelColor(x, y) == curveColour) == wanted,
                             qPrintable(QString("%1 at pixel %2, %3").arg(letter).arg(x).arg(y)));
                }
            }
            // Without this, two pictures that both lack the letter would agree and pass.
            QVERIFY2(full > 0, qPrintable(letter + " not drawn in full anywhere"));
        }
    }

    void paletteColoursOnTheScreen_data()
    {
        QTest::addColumn<int>("moment"); // 0 the introduction, 1 the input, 2 the key menu
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("fewest"); // pixels in the colour itself
        using namespace lesson;
        // Goes by whole code points, since a character outside the basic plane takes two QChars
        // and would be measured twice.
        const auto cellsOf = [](const QString& text) {
            int width = 0;
            for (const char32_t character : text.toUcs4())
                width += screen::cellWidth(character);
            return width;
        };
        int introWidth = 0;
        for (const Row& line : introduction)
            introWidth = std::max(introWidth, cellsOf(line.text));
        // The first cell after the prompt, where the typed line begins. It also serves as the
        // prompt's width below, which is right only because the prompt starts at column 0.
        const int promptEnd = lesson::prompt.column + cellsOf(lesson::prompt.text);
        int menuWidth = 0;
        for (const Row& line : menu)
            menuWidth = std::max(menuWidth, cellsOf(line.text));
        const double major = yMax - majorLineEvery;
        // Stays a quarter of an x unit, 10 window units, away from the vertical lines on either
        // side; up and down are in window units.
        const auto stretch = [](double x, double y, double up, double down) { // between two vertical lines
            return windowArea(at(x + 0.25, y) - QPointF(0, up), at(x + 0.75, y) + QPointF(0, down));
        };
        const auto around = [](QPointF middle, double dx, double dy) {
            return windowArea(middle - QPointF(dx, dy), middle + QPointF(dx, dy));
        };
        // Black has no brightness to take a share of, so here drawnInColour wants every channel at
        // 2 or less, and any drawing in the area fails.
        QTest::newRow("background, 0") << 2 << windowArea(window.left() + 10, wy(-10), gridLeft - 10, wy(yMin + 1))
                                       << background << 700;
        // The blank rows between the lines are inside the area: black passes as a share of 0, so
        // it is the minimum count that proves text is there.
        QTest::newRow("introduction, 7") << 0
                                         << cells(introduction.front().column, introduction.front().row, introWidth,
                                                  introduction.back().row - introduction.front().row + 1)
                                         << textColour << 1000;
        QTest::newRow("prompt, 7") << 1 << cells(lesson::prompt.column, lesson::prompt.row, promptEnd, 1) << textColour
                                   << 300;
        // Ten cells, the length of the line steepLine types, 0,0,0,15,0.
        QTest::newRow("typed line, 7") << 2 << cells(promptEnd, lesson::prompt.row, 10, 1) << textColour << 30;
        // The key menu lies left of the grid, which begins at its last column.
        QTest::newRow("key menu, 7") << 2
                                     << cells(0, menu.front().row, menuWidth, int(menu.size())).adjusted(0, 0, -2, 0)
                                     << textColour << 200;
        // Along a stretch of a horizontal line, whole rows of pixels in the colour itself: a
        // line two at the default size, the x-axis band five.
        const auto rows = [](const QRect& area, int rows) { return rows * area.width(); };
        // Window points (110, 98) to (130, 102) give pixels 96 to 128 across, both included, so
        // the width is 33 and two full rows are 66 pixels.
        const QRect major11 = stretch(xMin, major, 2, 2);
        const QRect minor15 = stretch(xMin, major - 1, 2, 2);
        const QRect xAxis = stretch(xMin, 0, 4, 4);
        QTest::newRow("horizontal line, 11") << 2 << major11 << axesColour << rows(major11, 2);
        QTest::newRow("horizontal line, 15") << 2 << minor15 << gridColour << rows(minor15, 2);
        QTest::newRow("vertical line, 15") << 2 << around(at(xMin + 1, major - 0.5), 2, 2) << gridColour << 10;
        QTest::newRow("y-axis band, 11") << 2 << around(at(0, major - 0.5), 4, 2) << axesColour << 20;
        QTest::newRow("x-axis band, 11") << 2 << xAxis << axesColour << rows(xAxis, 5);
        // The Ｏ has no row here: the white line at window y 210 passes through its place, and the
        // check allows a single colour over black.
        const Letter& y = axisLetters[0];
        const Letter& x = axisLetters[2];
        QTest::newRow("letter Ｙ, 13") << 2 << windowArea(y.at - QPointF(2, 2), y.at + QPointF(14, 14)) << curveColour
                                       << 5;
        QTest::newRow("letter Ｘ, 13") << 2 << windowArea(x.at - QPointF(2, 2), x.at + QPointF(14, 14)) << curveColour
                                       << 5;
        // The circle is at (312, 155) with radius 2.5. Its neighbours, 7.5 units higher and lower,
        // end 5 units from its centre, outside this box of 3.5.
        QTest::newRow("circle, 13") << 2 << around(steepSample, 3.5, 3.5) << curveColour << 3;
    }
    void paletteColoursOnTheScreen()
    {
        QFETCH(int, moment);
        QFETCH(QRect, area);
        QFETCH(QColor, colour);
        QFETCH(int, fewest);
        const Run& run = steepLine();
        // Checked before indexing, so a run that ended early fails here and does not read past the
        // list.
        QCOMPARE(run.moments.size(), 3);
        const QString wrong = drawnInColour(run.moments[moment].picture, area, colour, fewest);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void isolatedCircleIsTheStatementsOwn()
    {
        // Where nothing else is drawn, a circle of y = 15x is the circle statement's own with
        // the program's arguments.
        using namespace lesson;
        const Run& run = steepLine();
        QCOMPARE(run.moments.size(), 3);
        Screen expected;
        expected.show();
        expected.PsWINDOW1(float(window.left()), float(window.top()), float(window.right()), float(window.bottom()));
        expected.PsCIRCLE(float(steepSample.x()), float(steepSample.y()), float(circleRadius), curveIndex,
                          float(circleRatio));
        // A 3.5 margin holds the whole circle and no part of its neighbours or the grid. Both
        // images are cut to this one box, so they are equal in size and every pixel counts,
        // smoothed ones included.
        const QRect box = windowArea(steepSample - QPointF(3.5, 3.5), steepSample + QPointF(3.5, 3.5));
        QCOMPARE(run.moments[2].picture.copy(box), expected.grab(box).toImage());
    }

    void plotsCurve_data()
    {
        using Points = QList<QPointF>;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Points>("on");
        QTest::addColumn<Points>("off");
        QTest::addColumn<int>("circles"); // drawn in the window; -1 where some fall outside it
        using namespace lesson;
        // Eight units leave 5.5 beyond the circle's radius, more than the two or so that
        // circleNear allows.
        const QPointF left(8, 0); // beyond the first sample
        // The window reaches further up than the plane: its top edge is y 25, its bottom edge y
        // -20.
        const QString top = QString::number(yAt(window.top()));
        const QString bottom = QString::number(yAt(window.bottom()));
        // The last two points that must stay empty lie on the line carried past its ends: 8 window
        // units across are 0.2 in x, hence 0.4 in y, 4 window units.
        QTest::newRow("y = 2x + 1") << "0,0,0,2,1" << Points{at(xMin, 2 * xMin + 1), at(0, 1), at(xMax, 2 * xMax + 1)}
                                    << Points{at(xMin, 2 * xMin + 2), at(0, 0), at(xMax, 2 * xMax),
                                              at(xMin, 2 * xMin + 1) + QPointF(-8, 4),
                                              at(xMax, 2 * xMax + 1) + QPointF(8, -4)}
                                    << samples;
        // At x -5 and 5 the curve is at -80 and 80, far outside the window. The first two empty
        // points show that such samples are not moved to the window's edge.
        QTest::newRow("y = x³ - 9x") << "0,1,0,-9,0" << Points{at(-3, 0), at(0, 0), at(3, 0)}
                                     << Points{{wx(xMin), window.bottom() - 5},
                                               {wx(xMax), window.top() + 5},
                                               at(0, 5),
                                               at(-3, 0) - QPointF(10, 0)}
                                     << -1;
        QTest::newRow("y = 0") << "0,0,0,0,0" << Points{at(xMin, 0), at(-2.5, 0), at(0, 0), at(xMax, 0)}
                               << Points{at(0, 1), at(0, -1), at(xMin, 0) - left} << samples;
        // Centres exactly on the edge still count as inside, so all 201 circles are expected
        // although half of each is cut off.
        QTest::newRow("constant on the top edge")
            << "0,0,0,0," + top << Points{{wx(xMin), window.top()}, {wx(0), window.top()}, {wx(xMax), window.top()}}
            << Points{{wx(0), window.top() + 8}} << samples;
        QTest::newRow("constant on the bottom edge")
            << "0,0,0,0," + bottom
            << Points{{wx(xMin), window.bottom()}, {wx(0), window.bottom()}, {wx(xMax), window.bottom()}}
            << Points{{wx(0), window.bottom() - 8}} << samples;
        // Only the sample at x 0 gives a y in the window. Its neighbours at x -0.05 and 0.05
        // already give about 1.9e33, and at the ends 625 times 3e38 is beyond a float.
        QTest::newRow("overflow leaves one sample")
            << "3e38,0,0,0,0" << Points{at(0, 0)} << Points{at(0, 0) - QPointF(10, 0), at(0, 0) + QPointF(10, 0)} << 1;
    }

    void plotsCurve()
    {
        QFETCH(QString, typed);
        QFETCH(QList<QPointF>, on);
        QFETCH(QList<QPointF>, off);
        QFETCH(int, circles);
        const Run run = runProgram({type("x"), type(typed + "\r")});
        QCOMPARE(run.moments.size(), 3);
        const Moment& menuWait = run.moments[2];
        QVERIFY(showsMenu(menuWait.text));
        QVERIFY(gridIsIntact(menuWait.picture));
        for (const QPointF& point : on)
            QVERIFY2(circleNear(menuWait.picture, point),
                     qPrintable(QString("no circle at (%1, %2)").arg(point.x()).arg(point.y())));
        for (const QPointF& point : off)
            QVERIFY2(!circleNear(menuWait.picture, point),
                     qPrintable(QString("circle at (%1, %2)").arg(point.x()).arg(point.y())));

        // Circles of the lesson's radius and colour, left to right at the samples from xMin
        // to xMax, each at the window y of its x.
        using namespace lesson;
        // Highest power first, as typed, so c[0] belongs to the fourth power and c[4] is the
        // constant.
        QList<double> c;
        for (const QString& number : typed.split(','))
            c << number.toDouble();
        int drawn = 0;
        double lastX = 0;
        // The shapes cover the whole run, grid included, so anything but an ellipse is passed
        // over.
        for (const screen::Shape& shape : menuWait.shapes) {
            const auto* circle = std::get_if<screen::Ellipse>(&shape);
            if (!circle)
                continue;
            const double centreX = circle->centre.x();
            const double x = xAt(centreX);
            const double expectedY = wy(c[0] * x * x * x * x + c[1] * x * x * x + c[2] * x * x + c[3] * x + c[4]);
            const QString which = QString("circle at wx %1").arg(centreX);
            // The exact comparison with 0 works because the step is 400 / 200 = 2, so centres are
            // the whole numbers 100, 102 and so on to 500. Having to lie right of the last one
            // also rules out a sample drawn twice.
            QVERIFY2(centreX >= gridLeft && centreX <= gridRight && std::fmod(centreX - gridLeft, sampleStep) == 0
                         && (drawn == 0 || centreX > lastX),
                     qPrintable(which));
            // The tolerance grows with the value but is never under 0.001: at window y 400 it is
            // 0.4.
            QVERIFY2(qAbs(circle->centre.y() - expectedY) <= 1e-3 * std::max(1.0, qAbs(expectedY)), qPrintable(which));
            QVERIFY2(circle->radiusX == circleRadius, qPrintable(which));
            QVERIFY2(circle->colour == curveIndex, qPrintable(which));
            lastX = centreX;
            ++drawn;
        }
        if (circles >= 0)
            QCOMPARE(drawn, circles);
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
