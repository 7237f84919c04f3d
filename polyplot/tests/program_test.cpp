#include "learner.h"

#include <QTimer>
#include <tuple>

using namespace learner;

namespace {

// Types `keys` and then, once the curve has begun, does `action` while the circles are being drawn.
Step typeThenWhilePlotting(const QString& keys, std::function<void(Screen&)> action)
{
    return [keys, action](Screen& screen) {
        const qsizetype before = circlesDrawn(screen);
        auto* poll = new QTimer(&screen);
        QObject::connect(poll, &QTimer::timeout, &screen, [&screen, poll, before, action] {
            if (circlesDrawn(screen) > before) {
                poll->stop();
                action(screen);
            }
        });
        poll->start(0);
        QTest::keyClicks(&screen, keys);
    };
}

// The pixels of the text cells from `column`, `row`, `columns` wide and `rows` high, at the
// default size of 10 × 28.8 pixels a cell.
QRect cells(int column, int row, int columns, int rows)
{
    return QRect(column * 10, int(row * 28.8), columns * 10, int(rows * 28.8));
}

// The pixels of a window area.
QRect windowArea(double wx1, double wy1, double wx2, double wy2)
{
    return QRect(pixel(wx1, wy1), pixel(wx2, wy2));
}

// The palette's colours that polyplot uses.
const QColor black(0, 0, 0);           // 0
const QColor lightGrey(192, 192, 192); // 7
const QColor lightCyan(0, 255, 255);   // 11
const QColor magenta(255, 0, 255);     // 13
const QColor white(255, 255, 255);     // 15

// Whether every pixel of the area is the colour over the black background, in full or
// smoothed towards black at an edge, and at least `fewest` pixels show it in full.
QString drawnInColour(const QImage& image, const QRect& area, const QColor& colour, int fewest)
{
    const int brightest = std::max({colour.red(), colour.green(), colour.blue()});
    int full = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double share = brightest ? std::max({c.red(), c.green(), c.blue()}) / double(brightest) : 0;
            const bool blend = share <= 1 && qAbs(c.red() - share * colour.red()) <= 2
                               && qAbs(c.green() - share * colour.green()) <= 2
                               && qAbs(c.blue() - share * colour.blue()) <= 2;
            if (!blend)
                return QString("pixel %1, %2 is %3").arg(x).arg(y).arg(c.name());
            full += c == colour;
        }
    }
    return full >= fewest ? QString() : QString("only %1 pixels in the colour itself").arg(full);
}

// y = 15x, whose circles stand apart, 7.5 units above one another: the introduction, the
// input and the key menu. Run once for all the tests that read it.
const Run& steepLine()
{
    static const Run run = runProgram({type("x"), type("0,0,0,15,0\r")});
    return run;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void evaluatesPolynomial_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("Y");
        const QList<float> line{0, 0, 0, 2, 1};
        const QList<float> cubic{0, 1, 0, -9, 0};
        QTest::newRow("line at x = -5") << line << 100.0f << 290.0f;
        QTest::newRow("line at x = 0") << line << 300.0f << 190.0f;
        QTest::newRow("line at x = 5") << line << 500.0f << 90.0f;
        QTest::newRow("cubic root at x = -3") << cubic << 180.0f << 200.0f;
        QTest::newRow("cubic root at x = 3") << cubic << 420.0f << 200.0f;
        QTest::newRow("cubic below the window at x = -5") << cubic << 100.0f << 1000.0f;
        QTest::newRow("odd power keeps the sign") << QList<float>{0, 1, 0, 0, 0} << 220.0f << 280.0f;
        QTest::newRow("even power") << QList<float>{1, 0, 0, 0, 0} << 220.0f << 40.0f;
        QTest::newRow("fraction of x") << QList<float>{0, 0, 1, 0, 0} << 302.0f << 199.975f;
        QTest::newRow("constant 25 on the top edge") << QList<float>{0, 0, 0, 0, 25} << 340.0f << -50.0f;
        QTest::newRow("constant -20 on the bottom edge") << QList<float>{0, 0, 0, 0, -20} << 340.0f << 400.0f;
        QTest::newRow("huge but finite") << QList<float>{3e38f, 0, 0, 0, 0} << 300.0f << 200.0f;
    }

    void evaluatesPolynomial()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        QFETCH(float, Y);
        polyplot::Variables variables;
        variables.MM = 40;
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QCOMPARE(variables.KAN(I), Y);
    }

    void overflowingSampleRaises_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        QTest::newRow("power times coefficient") << QList<float>{3e38f, 0, 0, 0, 0} << 100.0f;
        QTest::newRow("sum of terms") << QList<float>{0, 0, 3e38f, 3e38f, 0} << 500.0f;
        QTest::newRow("times ten") << QList<float>{0, 0, 0, 0, 1e38f} << 300.0f;
        QTest::newRow("infinite minus infinite") << QList<float>{3e38f, -3e38f, 0, 0, 0} << 100.0f;
    }

    void overflowingSampleRaises()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        polyplot::Variables variables;
        variables.MM = 40;
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, variables.KAN(I));
    }

    void introductionShowsItsTexts()
    {
        const Run run = runProgram({});
        QCOMPARE(run.status, 0);
        QVERIFY(run.closedByLearner);
        QCOMPARE(run.moments.size(), 1);
        const Moment& intro = run.moments[0];
        const QList<std::pair<int, QString>> lines = {
            {2, QStringLiteral("このシミュレーションは、１次関数から４次関数までのグラフを")},
            {4, QStringLiteral("表示することができます。")},
            {6, QStringLiteral("４次から次数の高い順に係数を「，」で区切って入力して下さい。")},
            {8, QStringLiteral("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。")},
            {10, QStringLiteral("キーを押して下さい。")},
        };
        const auto inked = [&](int column, int row, int width) {
            const QRect cells(column * 10, int(row * 28.8), width * 10, 28);
            return anyPixel(intro.picture, cells, [](QColor c) { return c != Qt::black; });
        };
        for (const auto& [row, text] : lines) {
            QCOMPARE(intro.text.at(8, row).character, text.toUcs4().front());
            QCOMPARE(rowText(intro.text, row), text);
            QVERIFY2(!inked(0, row, 8), qPrintable(text));
            int column = 8;
            for (const char32_t character : text.toUcs4()) {
                const int width = screen::cellWidth(character);
                if (character != U' ')
                    QVERIFY2(inked(column, row, width), qPrintable(QString("row %1 column %2").arg(row).arg(column)));
                column += width;
            }
            QVERIFY(!inked(column, row, 80 - column));
            QVERIFY(!inked(0, row + 1, 80));
        }
    }

    void gridHasItsColours()
    {
        const Run run = runProgram({type("x")});
        QCOMPARE(run.moments.size(), 2);
        const Moment& input = run.moments[1];
        QCOMPARE(rowText(input.text, 0), prompt);
        struct Point {
            double wx, wy;
            QColor colour;
        };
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
        for (int row = 0; row <= 40; ++row) {
            for (double wx = 120; wx < 500; wx += 40) {
                const QColor expected = row % 10 == 0 || wx == 300 ? lightCyan : white;
                QVERIFY2(colourAt(wx, 10 * row) == expected, qPrintable(QString("at (%1, %2)").arg(wx).arg(10 * row)));
            }
            QVERIFY2(colourAt(97, 10 * row) == black && colourAt(503, 10 * row) == black,
                     qPrintable(QString("beyond the line at wy %1").arg(10 * row)));
        }
        for (int column = 0; column <= 10; ++column) {
            const double wx = 100 + 40 * column;
            for (double wy = 5; wy < 400; wy += 10)
                QVERIFY2(colourAt(wx, wy) == (wx == 300 ? lightCyan : white),
                         qPrintable(QString("at (%1, %2)").arg(wx).arg(wy)));
            QVERIFY2(colourAt(wx, -3) == black, qPrintable(QString("above the line at wx %1").arg(wx)));
        }

        // The axis letters are those of the screen's own symbol statement at their places,
        // pixel for pixel where they are drawn in full.
        Screen expected;
        expected.show();
        expected.PsWINDOW1(50, -50, 550, 400);
        const QList<std::pair<QPointF, QString>> letters = {
            {{292, -20}, QStringLiteral("Ｙ")}, {{280, 205}, QStringLiteral("Ｏ")}, {{505, 192}, QStringLiteral("Ｘ")}};
        for (const auto& [at, letter] : letters)
            expected.PsSYMBOL40(float(at.x()), float(at.y()), letter, 1, 1, 13);
        const QImage alone = expected.grab().toImage();
        for (const auto& [at, letter] : letters) {
            const QRect box = QRect(pixel(at.x(), at.y()), QSize(20, 20)).adjusted(-4, -4, 4, 4);
            int full = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const bool wanted = alone.pixelColor(x, y) == magenta;
                    full += wanted;
                    QVERIFY2((input.picture.pixelColor(x, y) == magenta) == wanted,
                             qPrintable(QString("%1 at pixel %2, %3").arg(letter).arg(x).arg(y)));
                }
            }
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
        QTest::newRow("circle, 13") << 2 << windowArea(308.5, 151.5, 315.5, 158.5) << magenta << 3;
    }
    void paletteColoursOnTheScreen()
    {
        QFETCH(int, moment);
        QFETCH(QRect, area);
        QFETCH(QColor, colour);
        QFETCH(int, fewest);
        const Run& run = steepLine();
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
        QCOMPARE(run.moments[2].picture.copy(box), expected.grab(box).toImage());
    }

    void plotsCurve_data()
    {
        using Points = QList<QPointF>;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Points>("on");
        QTest::addColumn<Points>("off");
        QTest::addColumn<int>("circles"); // drawn in the window; -1 where some fall outside it
        QTest::newRow("y = 2x + 1") << "0,0,0,2,1" << Points{{100, 290}, {300, 190}, {500, 90}}
                                    << Points{{100, 280}, {300, 200}, {500, 100}, {92, 294}, {508, 86}} << 201;
        QTest::newRow("y = x³ - 9x") << "0,1,0,-9,0" << Points{{180, 200}, {300, 200}, {420, 200}}
                                     << Points{{100, 395}, {500, -45}, {300, 150}, {170, 200}} << -1;
        QTest::newRow("y = 0") << "0,0,0,0,0" << Points{{100, 200}, {200, 200}, {300, 200}, {500, 200}}
                               << Points{{300, 190}, {300, 210}, {92, 200}} << 201;
        QTest::newRow("y = 25 on the top edge")
            << "0,0,0,0,25" << Points{{100, -50}, {300, -50}, {500, -50}} << Points{{300, -42}} << 201;
        QTest::newRow("y = -20 on the bottom edge")
            << "0,0,0,0,-20" << Points{{100, 400}, {300, 400}, {500, 400}} << Points{{300, 392}} << 201;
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
        for (const QString& number : typed.split(','))
            c << number.toDouble();
        int drawn = 0;
        double lastX = 0;
        for (const screen::Shape& shape : menuWait.shapes) {
            const auto* circle = std::get_if<screen::Ellipse>(&shape);
            if (!circle)
                continue;
            const double wx = circle->centre.x();
            const double x = (wx - 300) / 40;
            const double wy = 200 - 10 * (c[0] * x * x * x * x + c[1] * x * x * x + c[2] * x * x + c[3] * x + c[4]);
            const QString which = QString("circle at wx %1").arg(wx);
            QVERIFY2(wx >= 100 && wx <= 500 && std::fmod(wx, 2) == 0 && (drawn == 0 || wx > lastX), qPrintable(which));
            QVERIFY2(qAbs(circle->centre.y() - wy) <= 1e-3 * std::max(1.0, qAbs(wy)), qPrintable(which));
            QVERIFY2(circle->radiusX == 2.5, qPrintable(which));
            QVERIFY2(circle->colour == 13, qPrintable(which));
            lastX = wx;
            ++drawn;
        }
        if (circles >= 0)
            QCOMPARE(drawn, circles);
    }

    void menuKeysGoOnEraseAndEnd()
    {
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("0,1,0,-9,0\r"), type("9"),
                                    type("0,0,0,0,0\r"), type("1")});
        QCOMPARE(run.status, 0);
        QVERIFY(!run.closedByLearner);
        QCOMPARE(run.moments.size(), 7);
        const auto line = [](const Moment& m) { return circleNear(m.picture, 100, 290); };
        const auto cubic = [](const Moment& m) { return circleNear(m.picture, 180, 200); };
        const auto zero = [](const Moment& m) { return circleNear(m.picture, 120, 200); };

        const Moment& afterOtherKey = run.moments[3];
        QCOMPARE(rowText(afterOtherKey.text, 0), prompt);
        QVERIFY(!showsMenu(afterOtherKey.text));
        QVERIFY(line(afterOtherKey));
        QVERIFY(gridIsIntact(afterOtherKey.picture));

        const Moment& secondCurve = run.moments[4];
        QVERIFY(showsMenu(secondCurve.text));
        QVERIFY(line(secondCurve) && cubic(secondCurve));

        const Moment& afterErase = run.moments[5];
        QVERIFY(!line(afterErase) && !cubic(afterErase));
        QVERIFY(gridIsIntact(afterErase.picture));
        QCOMPARE(afterErase.picture, run.moments[1].picture); // the bare grid, as at the first input

        const Moment& thirdCurve = run.moments[6];
        QVERIFY(zero(thirdCurve) && !line(thirdCurve));
    }

    void badLinesAreAskedForAgain()
    {
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("1,2\r"), type("a,b,c,d,e\r"),
                                    type("1e39,0,0,0,0\r"), type("1,2,3,4,5,6\r"), type("\r"), type("0,0,0,0,0\r")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.moments.size(), 10);
        const Moment& firstAsk = run.moments[3];
        for (int i = 4; i <= 8; ++i) {
            const Moment& askedAgain = run.moments[i];
            QCOMPARE(rowText(askedAgain.text, 0), prompt);
            QCOMPARE(rowText(askedAgain.text, 1), QString());
            QCOMPARE(askedAgain.picture, firstAsk.picture); // the typed text is gone, all that was drawn is there
        }
        const Moment& plotted = run.moments[9];
        QVERIFY(showsMenu(plotted.text));
        QVERIFY(circleNear(plotted.picture, 100, 290) && circleNear(plotted.picture, 120, 200));
    }

    void keyTypedWhilePlottingIsTakenAtOnce()
    {
        const Run run =
            runProgram({type("x"), typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { QTest::keyClick(&s, '5'); })});
        QCOMPARE(run.moments.size(), 3);
        const Moment& next = run.moments[2]; // the next input, with no wait in the key menu
        QCOMPARE(rowText(next.text, 0), prompt);
        QVERIFY(!showsMenu(next.text));
        QVERIFY(circleNear(next.picture, 100, 290) && circleNear(next.picture, 500, 90));
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<qsizetype>("waits");
        QTest::addColumn<qsizetype>("fewestCircles");
        QTest::addColumn<qsizetype>("mostCircles");
        QTest::newRow("introduction") << QList<Step>{} << qsizetype(1) << qsizetype(0) << qsizetype(0);
        QTest::newRow("input") << QList<Step>{type("x")} << qsizetype(2) << qsizetype(0) << qsizetype(0);
        QTest::newRow("half-typed input")
            << QList<Step>{type("x"), type("0,0")} << qsizetype(3) << qsizetype(0) << qsizetype(0);
        QTest::newRow("key menu") << QList<Step>{type("x"), type("0,0,0,2,1\r")} << qsizetype(3) << qsizetype(201)
                                  << qsizetype(201);
        QTest::newRow("plotting") << QList<Step>{type("x"),
                                                 typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { s.close(); })}
                                  << qsizetype(2) << qsizetype(1) << qsizetype(200); // the curve is left unfinished
    }

    void closingEndsTheProgram()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(qsizetype, waits);
        QFETCH(qsizetype, fewestCircles);
        QFETCH(qsizetype, mostCircles);
        const Run run = runProgram(steps);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.moments.size(), waits);
        QVERIFY(run.circles >= fewestCircles && run.circles <= mostCircles);
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
