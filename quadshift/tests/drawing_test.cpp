#include "pixels.h"
#include "quadshift_program.h"

#include <QSignalSpy>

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

    void gridLineOnAWholeRightEdge()
    {
        Program program;
        program.form1.Show();
        QCOMPARE(program.form1.view().xMax, 12.0);
        const QImage image = program.form1.grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 1, graphPixel(program.form1, 0, -3.5).y()), grey);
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

    void scaleNumbersStandBesideTheAxes_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("5 below the x axis") << 4.49 << 0.0;
        QTest::newRow("-10 below the x axis") << -10.71 << 0.0;
        QTest::newRow("-5 left of the y axis") << -0.91 << -4.5;
    }
    void scaleNumbersStandBesideTheAxes()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        Program program;
        program.form1.Show();
        const QImage image = program.form1.grab().toImage();
        const QPoint corner = graphPixel(program.form1, x, y);
        int dark = 0;
        for (int dy = 2; dy < 25; ++dy)
            for (int dx = 0; dx < 20; ++dx)
                dark += qGray(image.pixel(corner + QPoint(dx, dy))) < 100;
        QVERIFY2(dark > 15, qPrintable(QString::number(dark)));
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
