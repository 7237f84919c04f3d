// SPDX-License-Identifier: MIT
// What polyplot draws: the grid in its colours, every palette colour it uses, its circles
// and its curves.
#include "learner_picture.h"

#include <QTimer>
#include <tuple>

using namespace learner;

// Checks the picture against known places and against reference drawings. Places are given in
// window units, where x lies at wx = 300 + 40x and y at wy = 200 - 10y, and pixel() turns them
// into image pixels. The grid and curve tests run the program afresh, whereas the palette and
// single-circle tests read the one shared run of y = 15x. Reference pictures come from a second
// screen that must be given the same window before anything is drawn on it. Curves are judged
// twice, by magenta pixels near chosen points and by the recorded shapes.
class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void gridHasItsColours()
    {
        // One key leaves the introduction, so moment 1 is the bare grid with the prompt, before
        // any curve could cover a line.
        const Run run = runProgram({type("x")});
        QCOMPARE(run.moments.size(), 2);
        const Moment& input = run.moments[1];
        QCOMPARE(rowText(input.text, 0), prompt);
        struct Point {
            double wx, wy;
            QColor colour;
        };
        // wx 120 is x = -4.5, midway between two vertical lines, so a colour found there belongs
        // to a horizontal line. wy 55 is y = 14.5 and does the same for the vertical ones. At a
        // crossing the colour shows the drawing order: (140, 100) is white because the vertical
        // line covers the cyan one, and (140, 200) is cyan because the axis band covers the
        // vertical line.
        const Point points[] = {
            {120, 0, lightCyan},   {120, 100, lightCyan}, {120, 200, lightCyan}, {120, 300, lightCyan},
            {120, 400, lightCyan}, // y = 20, 10, 0, -10, -20
            {120, 10, white},      {120, 110, white},     {120, 190, white},     {120, 250, white},
            {120, 390, white}, // the other whole y
            {100, 55, white},      {140, 55, white},      {260, 55, white},      {460, 55, white},
            {500, 55, white},                                                                      // x = -5 .. 5
            {300, 55, lightCyan},  {299, 55, lightCyan},  {301, 55, lightCyan},  {304, 55, black}, // y-axis band
            {120, 199, lightCyan}, {120, 201, lightCyan}, {120, 204, black},                       // x-axis band
            {140, 100, white},     {300, 100, lightCyan}, {140, 200, lightCyan},                   // later lines on top
            {120, 55, black},      {80, 100, black},      {520, 100, black},     {140, -10, black}, // outside the lines
        };
        for (const Point& point : points)
            QVERIFY2(input.picture.pixelColor(pixel(point.wx, point.wy)) == point.colour,
                     qPrintable(QString("at (%1, %2)").arg(point.wx).arg(point.wy)));
        // Every line along its whole length: the 41 horizontal ones seen, between the
        // vertical ones, and the eleven vertical ones, between the horizontal ones, from
        // wy 0 down to 399; nothing beyond their ends.
        const auto colourAt = [&](double wx, double wy) { return input.picture.pixelColor(pixel(wx, wy)); };
        // Row r stands for y = 20 - r, so rows 0, 10, 20, 30 and 40 are the cyan lines. The
        // samples at wx 120, 160 and so on to 480 fall midway between vertical lines.
        for (int row = 0; row <= 40; ++row) {
            for (double wx = 120; wx < 500; wx += 40) {
                const QColor expected = row % 10 == 0 || wx == 300 ? lightCyan : white;
                QVERIFY2(colourAt(wx, 10 * row) == expected, qPrintable(QString("at (%1, %2)").arg(wx).arg(10 * row)));
            }
            // The lines run from wx 100 to 500. Three units outside is near enough to catch a line
            // drawn too long, and clear of its smoothed end.
            QVERIFY2(colourAt(97, 10 * row) == black && colourAt(503, 10 * row) == black,
                     qPrintable(QString("beyond the line at wy %1").arg(10 * row)));
        }
        for (int column = 0; column <= 10; ++column) {
            const double wx = 100 + 40 * column;
            // wy 5, 15 and so on to 395 keep midway between the horizontal lines, which would
            // otherwise be what is seen at a crossing.
            for (double wy = 5; wy < 400; wy += 10)
                QVERIFY2(colourAt(wx, wy) == (wx == 300 ? lightCyan : white),
                         qPrintable(QString("at (%1, %2)").arg(wx).arg(wy)));
            QVERIFY2(colourAt(wx, -3) == black, qPrintable(QString("above the line at wx %1").arg(wx)));
        }

        // The axis letters are those of the screen's own symbol statement at their places,
        // pixel for pixel where they are drawn in full.
        Screen expected;
        expected.show();
        // The same window as the program's is needed, or the letters would land on other pixels
        // and in another size.
        expected.PsWINDOW1(50, -50, 550, 400);
        const QList<std::pair<QPointF, QString>> letters = {
            {{292, -20}, QStringLiteral("Ｙ")}, {{280, 205}, QStringLiteral("Ｏ")}, {{505, 192}, QStringLiteral("Ｘ")}};
        for (const auto& [at, letter] : letters)
            expected.PsSYMBOL40(float(at.x()), float(at.y()), letter, 1, 1, 13);
        // This screen holds the letters without the grid, so a magenta pixel in it can come from
        // nothing but a letter.
        const QImage alone = expected.grab().toImage();
        for (const auto& [at, letter] : letters) {
            // The margin of four pixels also catches magenta outside the letter's own square, such
            // as a letter drawn slightly out of place.
            const QRect box = QRect(pixel(at.x(), at.y()), QSize(20, 20)).adjusted(-4, -4, 4, 4);
            int full = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const bool wanted = alone.pixelColor(x, y) == magenta;
                    full += wanted;
                    // Comparing whether both are magenta, not the colours themselves, lets grid
                    // lines pass through the box of a letter without failing the test.
                    QVERIFY2((input.picture.pixelColor(x, y) == magenta) == wanted,
                             qPrintable(QString("%1 at pixel %2, %3").arg(letter).arg(x).arg(y)));
                }
            }
            // Two boxes without magenta would agree pixel for pixel, so the letter must be shown
            // to be there at all.
            QVERIFY2(full > 0, qPrintable(letter + " not drawn in full anywhere"));
        }
    }

    void paletteColoursOnTheScreen_data()
    {
        QTest::addColumn<int>("moment"); // 0 the introduction, 1 the input, 2 the key menu
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("fewest"); // pixels in the colour itself
        QTest::newRow("background, 0") << 2 << windowArea(60, 300, 90, 390) << black << 700;
        QTest::newRow("introduction, 7") << 0 << cells(8, 2, 62, 9) << lightGrey << 1000;
        QTest::newRow("prompt, 7") << 1 << cells(0, 0, 53, 1) << lightGrey << 300;
        QTest::newRow("typed line, 7") << 2 << cells(53, 0, 10, 1) << lightGrey << 30;
        // The key menu lies left of the grid, which begins at wx 100.
        QTest::newRow("key menu, 7") << 2 << cells(0, 3, 8, 5).adjusted(0, 0, -2, 0) << lightGrey << 200;
        QTest::newRow("horizontal line, 11") << 2 << windowArea(110, 98, 130, 102) << lightCyan << 50;
        QTest::newRow("horizontal line, 15") << 2 << windowArea(110, 108, 130, 112) << white << 50;
        QTest::newRow("vertical line, 15") << 2 << windowArea(138, 103, 142, 107) << white << 10;
        QTest::newRow("y-axis band, 11") << 2 << windowArea(296, 103, 304, 107) << lightCyan << 20;
        QTest::newRow("x-axis band, 11") << 2 << windowArea(110, 196, 130, 204) << lightCyan << 100;
        QTest::newRow("letter Ｙ, 13") << 2 << windowArea(290, -22, 306, -6) << magenta << 5;
        QTest::newRow("letter Ｘ, 13") << 2 << windowArea(503, 190, 519, 206) << magenta << 5;
        // The circle at x = 0.3 has y = 4.5, so its centre is (312, 155). The area stays between
        // the grid lines at wy 150 and 160, and the neighbouring centres at wy 147.5 and 162.5 are
        // far enough away to keep their circles out.
        QTest::newRow("circle, 13") << 2 << windowArea(308.5, 151.5, 315.5, 158.5) << magenta << 3;
    }
    void paletteColoursOnTheScreen()
    {
        QFETCH(int, moment);
        QFETCH(QRect, area);
        QFETCH(QColor, colour);
        QFETCH(int, fewest);
        const Run& run = steepLine();
        // The count must hold before a row's moment, 0 to 2, is used as an index. On failure
        // QCOMPARE returns from the test.
        QCOMPARE(run.moments.size(), 3);
        const QString wrong = drawnInColour(run.moments[moment].picture, area, colour, fewest);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void isolatedCircleIsTheStatementsOwn()
    {
        // Where nothing else is drawn, a circle of y = 15x is the circle statement's own with
        // the program's arguments: radius 2.5, colour 13, ratio 0.899.
        const Run& run = steepLine();
        QCOMPARE(run.moments.size(), 3);
        Screen expected;
        expected.show();
        expected.PsWINDOW1(50, -50, 550, 400);
        expected.PsCIRCLE(312, 155, 2.5f, 13, 0.899f);
        const QRect box = windowArea(308.5, 151.5, 315.5, 158.5);
        // Both sides are cut out with the same pixel rectangle, so smoothed edges and background
        // have to match as well as the full colour.
        QCOMPARE(run.moments[2].picture.copy(box), expected.grab(box).toImage());
    }

    void plotsCurve_data()
    {
        using Points = QList<QPointF>;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Points>("on");
        QTest::addColumn<Points>("off");
        QTest::addColumn<int>("circles"); // drawn in the window; -1 where some fall outside it
        // The points (92, 294) and (508, 86) lie on the line carried on to x = -5.2 and 5.2, so
        // they prove that the curve stops at -5 and 5. The 201 circles are the steps of 0.05
        // between those ends, both included.
        QTest::newRow("y = 2x + 1") << "0,0,0,2,1" << Points{{100, 290}, {300, 190}, {500, 90}}
                                    << Points{{100, 280}, {300, 200}, {500, 100}, {92, 294}, {508, 86}} << 201;
        // At x = -5 the cubic is -80, which puts wy at 1000, far below the window. The first two
        // points that must stay empty show that such samples are not drawn at the edge instead.
        QTest::newRow("y = x³ - 9x") << "0,1,0,-9,0" << Points{{180, 200}, {300, 200}, {420, 200}}
                                     << Points{{100, 395}, {500, -45}, {300, 150}, {170, 200}} << -1;
        QTest::newRow("y = 0") << "0,0,0,0,0" << Points{{100, 200}, {200, 200}, {300, 200}, {500, 200}}
                               << Points{{300, 190}, {300, 210}, {92, 200}} << 201;
        QTest::newRow("y = 25 on the top edge")
            << "0,0,0,0,25" << Points{{100, -50}, {300, -50}, {500, -50}} << Points{{300, -42}} << 201;
        QTest::newRow("y = -20 on the bottom edge")
            << "0,0,0,0,-20" << Points{{100, 400}, {300, 400}, {500, 400}} << Points{{300, 392}} << 201;
        // At x = -5 the fourth power times 3e38 is beyond a float. At x = 0.05 the result is
        // finite, but y is about 1.9e33 and far outside the window. What remains is x = 0, where
        // the term vanishes and wy is 200.
        QTest::newRow("overflow leaves one sample")
            << "3e38,0,0,0,0" << Points{{300, 200}} << Points{{290, 200}, {310, 200}} << 1;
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
            QVERIFY2(circleNear(menuWait.picture, point.x(), point.y()),
                     qPrintable(QString("no circle at (%1, %2)").arg(point.x()).arg(point.y())));
        for (const QPointF& point : off)
            QVERIFY2(!circleNear(menuWait.picture, point.x(), point.y()),
                     qPrintable(QString("circle at (%1, %2)").arg(point.x()).arg(point.y())));

        // Circles of radius 2.5 in colour 13, left to right at the samples x = -5, -4.95, … 5,
        // wx = 100, 102, … 500, each at its wy = 200 - 10 y.
        QList<double> c;
        // The coefficients are read back from the typed text as doubles, giving an expected value
        // that does not depend on the program's own float arithmetic.
        for (const QString& number : typed.split(','))
            c << number.toDouble();
        int drawn = 0;
        double lastX = 0;
        for (const screen::Shape& shape : menuWait.shapes) {
            // The shapes include the grid as well, so whatever is not an ellipse is passed over.
            const auto* circle = std::get_if<screen::Ellipse>(&shape);
            if (!circle)
                continue;
            const double wx = circle->centre.x();
            const double x = (wx - 300) / 40;
            const double wy = 200 - 10 * (c[0] * x * x * x * x + c[1] * x * x * x + c[2] * x * x + c[3] * x + c[4]);
            const QString which = QString("circle at wx %1").arg(wx);
            // An even wx from 100 to 500 is one of the samples, and a strictly rising wx rules out
            // duplicates and a wrong order. Gaps are allowed here, since samples may be missing.
            // The count below finds them where it is known.
            QVERIFY2(wx >= 100 && wx <= 500 && std::fmod(wx, 2) == 0 && (drawn == 0 || wx > lastX), qPrintable(which));
            // The allowance grows with the distance from zero, for float rounding: 0.29 at wy 290,
            // and no less than 0.001 near the top of the grid.
            QVERIFY2(qAbs(circle->centre.y() - wy) <= 1e-3 * std::max(1.0, qAbs(wy)), qPrintable(which));
            QVERIFY2(circle->radiusX == 2.5, qPrintable(which));
            QVERIFY2(circle->colour == 13, qPrintable(which));
            lastX = wx;
            ++drawn;
        }
        if (circles >= 0)
            QCOMPARE(drawn, circles);
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
