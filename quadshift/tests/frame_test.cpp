// SPDX-License-Identifier: MIT
// The frame of a graph window: the grid, the axes and the scale numbers at their places.
#include "application.h"
#include "drawing_testing.h"
#include "lesson_values.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <cmath>

using namespace quadshift;
using namespace quadshift::lessonValues;

// Opens graph windows, grabs them as images and compares single pixels with where the window's own
// view says the frame should be. The first two tests probe a few pixels for the grid line on a
// window edge and for the thickness of the axes. The third prints the scale numbers alone on a
// plain form of the same size and scale, then compares the two images around each number. A window
// must have its final size, and any drag must be over, before its image is taken. The tests share
// no state, since each builds its own Program.
class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void gridLineOnAWholeEdge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("bound");
        // Laid out, the view runs from -12 to 12 across; at 600 × 400 also from -8 to 8 up.
        QTest::newRow("right, laid out") << QSize(749, 506) << "xMax" << openingXMax;
        QTest::newRow("left, laid out") << QSize(749, 506) << "xMin" << openingXMin;
        // The upper and lower edges need another size: 749 pixels for 24 units make about 31.2 a
        // unit, so 506 rows reach to ±8.1, no whole number. At 600 × 400 a unit is 25 pixels and
        // the edges fall on ±8.
        QTest::newRow("top") << QSize(600, 400) << "yMax" << 8.0;
        QTest::newRow("bottom") << QSize(600, 400) << "yMin" << -8.0;
    }
    void gridLineOnAWholeEdge()
    {
        QFETCH(QSize, size);
        QFETCH(QString, edge);
        QFETCH(double, bound);
        Program program;
        program.form1.ShowWindow();
        program.form1.resize(size);
        const View& v = program.form1.view();
        const QImage image = program.form1.grab().toImage();
        QCOMPARE(image.size(), size);
        // A pixel of the edge's row or column away from the axes, the curves and the controls.
        const int right = size.width() - 1;
        // The last column is 748 at a width of 749, while xMax itself maps to 749, one past the
        // image. The line of that bound is expected in the last column all the same.
        const int bottom = size.height() - 1;
        const QPoint pixel = edge == "xMax"   ? QPoint(right, bottom - 30)
                             : edge == "xMin" ? QPoint(0, bottom - 30)
                             : edge == "yMax" ? QPoint(right - 150, 0)
                                              : QPoint(right - 150, bottom);
        // The bound is checked before the colour, so a changed view fails here and not as a
        // missing grid line.
        QCOMPARE(edge == "xMax" ? v.xMax : edge == "xMin" ? v.xMin : edge == "yMax" ? v.yMax : v.yMin, bound);
        QCOMPARE(image.pixelColor(pixel), grey);
    }

    void axesAreThreePixelsWide()
    {
        Program program;
        program.form1.ShowWindow();
        const QImage image = program.form1.grab().toImage();
        const QPoint axis = graphPixel(program.form1, 7.5, 0);
        int rows = 0;
        // Thirteen rows are scanned, six to either side of the axis, so a line that is too thick
        // is counted in full. Each comparison adds 0 or 1.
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
        // A null drag stands for no drag at all. The view and the image are read after this, so
        // they belong to the same moved state.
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
        const double outerWidth = form.outerWidthTwips();
        // The size is rounded down to whole points: an outer width of 11490 gives 20, and 11489
        // already gives 19.
        const double points = std::floor(outerWidth * 20 / 11490);
        forms::Application application;
        forms::Form expected(application);
        expected.resize(form.size());
        expected.ShowWindow();
        // The top bound goes before the bottom one, so y grows upwards on this form as it does in
        // the graph window.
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
            // From graph units to pixels, with the row counted down from yMax. In a view from -12
            // to 12 that is 600 pixels wide, x = 0 comes to column 300.
            const QPointF corner((x - v.xMin) / (v.xMax - v.xMin) * form.width(),
                                 (v.yMax - n.cy) / (v.yMax - v.yMin) * form.height());
            // boundingRect() is relative to the baseline, so the ascent is added to get there from
            // the top of the line. The two extra pixels around it let stray ink beside a number be
            // noticed too.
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
            // A number cut by the window's edge, or beyond it, is passed over here; the count at
            // the end makes sure that no more are passed over than the row allows.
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
            // Without this a number whose pixels were all skipped, or printed in no pure black,
            // would pass with nothing compared.
            QVERIFY2(ink > 10, qPrintable(QString("number %1 has no solid ink to compare").arg(k + 1)));
        }
        QCOMPARE(seen, visible);
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
