#include "pixels.h"
#include "quadshift_program.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <cmath>

using namespace quadshift;

namespace {

const QColor black(Qt::black);
const QColor white(Qt::white);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor grey(192, 192, 192);
const QColor cyan(0, 255, 255);

GraphWindow& openWindow(Program& program, int number, const QString& first, const QString& second)
{
    switch (number) {
    case 1:
        program.form1.Show();
        program.form1.Text1.setText(first);
        return program.form1;
    case 2:
        program.form2.Show();
        program.form2.Text1.setText(first);
        return program.form2;
    default:
        program.form4.Show();
        program.form4.Text1.setText(first);
        program.form4.Text4.setText(second);
        return program.form4;
    }
}

// Draws the parabolas again for the typed values, as a stepper press does after its step.
void redrawParabolas(Program& program, int number)
{
    GraphWindow& window = number == 1   ? static_cast<GraphWindow&>(program.form1)
                          : number == 2 ? static_cast<GraphWindow&>(program.form2)
                                        : static_cast<GraphWindow&>(program.form4);
    window.resize(window.size() + QSize(0, 1)); // a resize redraws frame and parabolas
    window.resize(window.size() - QSize(0, 1));
}

// Whether the pixel shows a colour of its own, drawn over the grey and black frame.
bool isColoured(QColor c)
{
    return c.red() != c.green() || c.green() != c.blue();
}

// The nine scale numbers as printed, each with the blank before a number that is not
// negative, and the place of its top-left corner: x = 0.09 W / 11490 + dx, y = cy.
struct ScaleNumber {
    QString text;
    double dx;
    double cy;
};
const ScaleNumber scaleNumbers[] = {
    {" 0", -0.9, 0},     {"-10", -10.8, 0}, {"-5", -5.5, 0},    {" 5", 4.4, 0},      {" 10", 9.2, 0},
    {" 10", -1.4, 10.5}, {" 5", -0.9, 5.5}, {"-5", -1.0, -4.5}, {"-10", -1.5, -9.5},
};

int countColor(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("base curve") << 1 << "1"
                                    << "" << 1.5 << 2.25 << black;
        QTest::newRow("compared curve, Form1") << 1 << "1"
                                               << "" << 1.5 << 3.25 << red;
        QTest::newRow("b = 0 covers the base curve") << 1 << "0"
                                                     << "" << 1.5 << 2.25 << red;
        QTest::newRow("base vertex marker") << 1 << "3"
                                            << "" << -0.2 << 0.0 << cyan;
        QTest::newRow("compared vertex marker, Form1") << 1 << "3"
                                                       << "" << -0.2 << 3.0 << cyan;
        QTest::newRow("arrow shaft, Form1") << 1 << "3"
                                            << "" << 2.0 << 5.5 << green;
        QTest::newRow("arrow on the left half, Form1") << 1 << "3"
                                                       << "" << -2.0 << 5.5 << green;
        QTest::newRow("upward head") << 1 << "3"
                                     << "" << 1.85 << 6.75 << green;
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
        QTest::newRow("arrow shaft, Form2") << 2 << "3"
                                            << "" << 2.5 << 1.0 << blue;
        QTest::newRow("leftward arrow, Form2") << 2 << "-3"
                                               << "" << 0.5 << 4.0 << blue;
        QTest::newRow("no arrow from x < 0, Form2") << 2 << "3"
                                                    << "" << -0.5 << 1.0 << grey;
        QTest::newRow("compared curve, Form4") << 4 << "2"
                                               << "-3" << 3.5 << -0.75 << red;
        QTest::newRow("compared vertex marker, Form4") << 4 << "2"
                                                       << "-3" << 1.8 << -3.0 << cyan;
        QTest::newRow("sideways part, Form4") << 4 << "2"
                                              << "-3" << 2.0 << 1.0 << blue;
        QTest::newRow("up-down part, Form4") << 4 << "2"
                                             << "-3" << 3.0 << -0.5 << green;
        QTest::newRow("only up-down when p = 0") << 4 << "0"
                                                 << "2" << 1.0 << 2.0 << green;
        QTest::newRow("no sideways when p = 0") << 4 << "0"
                                                << "2" << 1.5 << 1.0 << grey;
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
            double by;
            double fromX; // from i + fromX, i²
        };
        QList<Arrow> arrows;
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
                const QPointF across(forward.y(), forward.x());
                const QPointF tip = QPointF(i + arrow.fromX, i * i) + std::fabs(arrow.by) * forward;
                for (const int side : {-1, 1}) {
                    // Each head stroke runs from the tip 0.5 back and 0.3 aside: its middle is
                    // 0.25 back and 0.15 aside. Nothing of the arrow's colour lies as far ahead.
                    const QPointF behind = tip - 0.25 * forward + side * 0.15 * across;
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

    void gridLineOnAWholeEdge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("bound");
        // Laid out, the view runs from -12 to 12 across; at 600 × 400 also from -8 to 8 up.
        QTest::newRow("right, laid out") << QSize(749, 506) << "xMax" << 12.0;
        QTest::newRow("left, laid out") << QSize(749, 506) << "xMin" << -12.0;
        QTest::newRow("top") << QSize(600, 400) << "yMax" << 8.0;
        QTest::newRow("bottom") << QSize(600, 400) << "yMin" << -8.0;
    }
    void gridLineOnAWholeEdge()
    {
        QFETCH(QSize, size);
        QFETCH(QString, edge);
        QFETCH(double, bound);
        Program program;
        program.form1.Show();
        program.form1.resize(size);
        const View& v = program.form1.view();
        const QImage image = program.form1.grab().toImage();
        QCOMPARE(image.size(), size);
        // A pixel of the edge's row or column away from the axes, the curves and the controls.
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        const QPoint pixel = edge == "xMax"   ? QPoint(right, bottom - 30)
                             : edge == "xMin" ? QPoint(0, bottom - 30)
                             : edge == "yMax" ? QPoint(right - 150, 0)
                                              : QPoint(right - 150, bottom);
        QCOMPARE(edge == "xMax" ? v.xMax : edge == "xMin" ? v.xMin : edge == "yMax" ? v.yMax : v.yMin, bound);
        QCOMPARE(image.pixelColor(pixel), grey);
    }

    void axesAreThreePixelsWide()
    {
        Program program;
        program.form1.Show();
        const QImage image = program.form1.grab().toImage();
        const QPoint axis = graphPixel(program.form1, 7.5, 0);
        int rows = 0;
        for (int y = axis.y() - 6; y <= axis.y() + 6; ++y)
            rows += image.pixelColor(axis.x(), y) == black;
        QCOMPARE(rows, 3);
        const QPoint yAxis = graphPixel(program.form1, 0, -6.5);
        int columns = 0;
        for (int x = yAxis.x() - 6; x <= yAxis.x() + 6; ++x)
            columns += image.pixelColor(x, yAxis.y()) == black;
        QCOMPARE(columns, 3);
    }

    void scaleNumbersStandAtTheirPlaces_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<int>("visible");
        const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
        // Laid out, the view reaches only to y = ±8.1: the y axis's 10 and -10 lie beyond it.
        QTest::newRow("Form1 as laid out") << 1 << gothic << 506 << QPoint() << 7;
        QTest::newRow("Form1, dragged") << 1 << gothic << 760 << QPoint(37, -23) << 9;
        QTest::newRow("Form2, taller") << 2 << QString() << 760 << QPoint() << 9;
        QTest::newRow("Form4, taller") << 4 << QString() << 760 << QPoint() << 9;
    }
    void scaleNumbersStandAtTheirPlaces()
    {
        QFETCH(int, window);
        QFETCH(QString, font);
        QFETCH(int, height);
        QFETCH(QPoint, drag);
        QFETCH(int, visible);
        Program program;
        GraphWindow& form = openWindow(program, window, "0", "0");
        form.resize(form.width(), height);
        if (!drag.isNull()) {
            const QPoint from(500, 500);
            QTest::mousePress(&form, Qt::LeftButton, {}, from);
            QTest::mouseMove(&form, from + drag);
            QTest::mouseRelease(&form, Qt::LeftButton, {}, from + drag);
        }
        const View& v = form.view();
        const QImage image = form.grab().toImage();

        // The numbers alone, printed where they belong, in the window's font at the size
        // the outer width gives.
        const double outerWidth = form.Width();
        const double points = std::floor(outerWidth * 20 / 11490);
        forms::Form expected;
        expected.resize(form.size());
        expected.Show();
        expected.Scale(v.xMin, v.yMax, v.xMax, v.yMin);
        expected.setFontName(font);
        expected.setFontSize(points);
        const QFontMetricsF metrics(forms::makeFont({font, points}));
        QList<QRect> boxes;
        for (const ScaleNumber& n : scaleNumbers) {
            const double x = 0.09 * outerWidth / 11490 + n.dx;
            expected.setCurrentX(x);
            expected.setCurrentY(n.cy);
            expected.Print(n.text);
            const QPointF corner((x - v.xMin) / (v.xMax - v.xMin) * form.width(),
                                 (v.yMax - n.cy) / (v.yMax - v.yMin) * form.height());
            boxes << metrics.boundingRect(n.text)
                         .translated(corner + QPointF(0, metrics.ascent()))
                         .toAlignedRect()
                         .adjusted(-2, -2, 2, 2);
        }
        const QImage numbers = expected.grab().toImage();

        // Under the numbers lie the axes, 3 pixels wide, whose black hides the text's.
        const QPoint origin = graphPixel(form, 0, 0);
        auto onAnAxis = [&](QPoint p) { return qAbs(p.x() - origin.x()) <= 1 || qAbs(p.y() - origin.y()) <= 1; };
        int seen = 0;
        for (int k = 0; k < int(std::size(scaleNumbers)); ++k) {
            const QRect& box = boxes[k];
            if (!image.rect().contains(box))
                continue;
            ++seen;
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QPoint p(x, y);
                    const QColor shown = image.pixelColor(p);
                    if (onAnAxis(p) || isColoured(shown)) // markers and curves lie over the frame
                        continue;
                    const bool wanted = numbers.pixelColor(p) == black;
                    ink += wanted;
                    QVERIFY2((shown == black) == wanted, qPrintable(QString("\"%1\" number %2 at pixel %3, %4: %5")
                                                                        .arg(scaleNumbers[k].text)
                                                                        .arg(k + 1)
                                                                        .arg(x)
                                                                        .arg(y)
                                                                        .arg(wanted ? "missing" : "stray ink")));
                }
            }
            QVERIFY2(ink > 10, qPrintable(QString("number %1 has no solid ink to compare").arg(k + 1)));
        }
        QCOMPARE(seen, visible);
    }

    void clsKeepsTheFrame()
    {
        Program program;
        program.form1.Show();
        program.form1.Cls();
        QCOMPARE(graphColor(program.form1, 1.5, 2.25), white);
        QCOMPARE(graphColor(program.form1, 7.5, 0), black);
        QCOMPARE(graphColor(program.form1, 0.5, 2), grey);
    }

    void parabolasSurviveARepaint()
    {
        Program program;
        program.form1.Show();
        program.form1.repaint();
        QCOMPARE(graphColor(program.form1, 1.5, 2.25), red);
    }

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

    void vertexAboveTheTopStillDrawsMarkersAndArrows()
    {
        Program program;
        program.form1.Show();
        program.form1.Text1.setText("20");
        redrawParabolas(program, 1);
        QCOMPARE(countColor(program.form1.grab().toImage(), red), 0);
        QCOMPARE(graphColor(program.form1, 1.0, 5.0), green);
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
