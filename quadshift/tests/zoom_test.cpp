// SPDX-License-Identifier: MIT
#include "application.h"
#include "pixels.h"
#include "program_icon.h"
#include "quadshift_program.h"
#include "screens.h"
#include "test_colours.h"
#include "zoomsteps.h"

#include <QScreen>

using namespace quadshift;

namespace {

// Checks that zooming enlarges a window and what is drawn in it but leaves the plane and the typed
// values alone, and that full screen refits the view and gives it back afterwards. openDragged
// brings Form4 into a state that differs from the opening one, and greyRuns and gridSpacing
// measure the grid in a grabbed picture, so the drawing is checked as well as the numbers. The
// zoom belongs to the Program's application and is shared by its windows. The remaining tests
// cover the zoom keys, the laptop screen and the icon.
const QColor& grey = testColours::lightGrey;
// About 31.2 pixels for one unit of the plane at 100 %.
constexpr double unitPixels = 749 / 24.0; // across the laid-out client area

bool sameView(const View& a, const View& b)
{
    // The comparison is exact on purpose: zooming must not recompute the limits at all, and even a
    // rounding difference would show that it did. A pan not yet applied counts too.
    return a.xMin == b.xMin && a.xMax == b.xMax && a.xSpan == b.xSpan && a.ySpan == b.ySpan && a.yMin == b.yMin
           && a.yMax == b.yMax && a.panX == b.panX && a.panY == b.panY;
}

// The centres of the runs of grid-grey pixels along a row, and their widths.
struct Runs {
    // Both lists have one entry per run, in the same order from left to right. Centres are in
    // pixels of the image and can end in .5.
    QList<double> centres;
    QList<int> widths;
};

Runs greyRuns(const QImage& image, int row)
{
    Runs runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, row) != grey)
            continue;
        const int start = x;
        // Moves x to the last pixel of the run, so that the outer loop goes on behind it. A run on
        // pixels 10 and 11 gives the centre 10.5 and the width 2.
        while (x + 1 < image.width() && image.pixelColor(x + 1, row) == grey)
            ++x;
        runs.centres << (start + x) / 2.0;
        runs.widths << x - start + 1;
    }
    return runs;
}

// The distance from one vertical grid line to the next, over all of them along a row.
double gridSpacing(const Runs& runs)
{
    QList<double> gaps;
    for (qsizetype i = 1; i < runs.centres.size(); ++i)
        gaps << runs.centres[i] - runs.centres[i - 1];
    std::sort(gaps.begin(), gaps.end());
    // The middle one of the sorted gaps is a single unit even though the gap over the axis is
    // twice as wide. With fewer than two runs there are no gaps, and 1 is used.
    const double typical = gaps.value(gaps.size() / 2, 1);
    // Needs at least one run, so the caller checks the number of runs before it asks for the
    // spacing.
    const double across = runs.centres.last() - runs.centres.first();
    // Centres at 0, 31, 94 and 125 have a typical gap of 31; 125 / 31 rounds to 4 units, and 125 /
    // 4 gives 31.25. Measuring over the whole row evens out the rounding of single lines to
    // pixels.
    return across / std::round(across / typical); // the axis covers one line: count units, not gaps
}

// The advanced window with p = 2 and q = -3, dragged one grid unit to the right.
void openDragged(Program& program, const screens::Screen& on)
{
    Form4& form4 = program.form4;
    screens::moveOnto(form4, on);
    program.form3.Command2.click();
    // Each press changes the value by 0.5, so four make 2 and the six below make -3.
    for (int i = 0; i < 4; ++i)
        form4.Command1.click();
    for (int i = 0; i < 6; ++i)
        form4.Command5.click();
    const QPoint grabbed(400, 300);
    QTest::mousePress(&form4, Qt::LeftButton, {}, grabbed);
    // The pointer can only move by whole pixels: 31 of them are 0.993 units, which is why the
    // tests compare the dragged view with a tolerance.
    QTest::mouseMove(&form4, grabbed + QPoint(qRound(unitPixels), 0));
    QTest::mouseRelease(&form4, Qt::LeftButton, {}, grabbed + QPoint(qRound(unitPixels), 0));
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:

    // The same plane, larger or smaller: controls, grid and lines grow, the state stays.
    void zoomShowsTheSameGraph_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {67, 100, 150, 200, 300})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    // Records the view, the controls' places and the outer width at 100 %, sets the zoom, and
    // compares each of them with its earlier value, scaled where it should grow. It then measures
    // the grid in the picture and drags once more at the new zoom.
    void zoomShowsTheSameGraph()
    {
        QFETCH(int, percent);
        Program program;
        Form4& form4 = program.form4;
        openDragged(program, screens::board);
        const View view = form4.view();
        QVERIFY2(qAbs(view.xMin + 13) < 0.05, qPrintable(QString::number(view.xMin)));
        const int outerWidth = form4.outerWidthTwips();
        // Keyed by object name, so the controls of the window need distinct names.
        QHash<QString, QRect> places;
        for (QWidget* control : form4.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places[control->objectName()] = control->geometry();

        program.application.zoom().setPercent(percent);
        const double zoom = percent / 100.0;
        QCOMPARE(form4.size(), windowing::zoomedSize({749, 506}, zoom));
        QVERIFY(sameView(form4.view(), view)); // the plane stays where it was dragged
        QCOMPARE(form4.Text1.text(), "2");
        QCOMPARE(form4.Text4.text(), "-3");
        QCOMPARE(form4.mouseState(), 1);
        QCOMPARE(form4.outerWidthTwips(), outerWidth); // the scale numbers keep their size
        for (QWidget* control : form4.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect was = places[control->objectName()];
            const QRect is = control->geometry();
            // Places and sizes are rounded to whole pixels, so each may be off by one.
            QVERIFY2(qAbs(is.x() - was.x() * zoom) <= 1 && qAbs(is.y() - was.y() * zoom) <= 1
                         && qAbs(is.width() - was.width() * zoom) <= 1 && qAbs(is.height() - was.height() * zoom) <= 1,
                     qPrintable(control->objectName()));
        }
        const QImage image = form4.grab().toImage();
        // The row at y = -7.5 runs midway between two horizontal grid lines, so it meets only
        // vertical ones. It also lies below the curve, whose lowest point is at -3.
        const Runs runs = greyRuns(image, graphPixel(form4, 0, -7.5).y());
        QVERIFY2(runs.centres.size() > 20, qPrintable(QString::number(runs.centres.size())));
        QVERIFY2(qAbs(gridSpacing(runs) - zoom * unitPixels) < 0.1, qPrintable(QString::number(gridSpacing(runs))));
        // Line widths are whole pixels: 67 % still gives 1, 150 % gives 2 and 300 % gives 3.
        for (int width : runs.widths)
            QCOMPARE(width, qMax(1, int(std::lround(zoom))));

        // A drag of one grid unit on the screen still moves the plane by one unit.
        const QPoint grabbed(qRound(200 * zoom), qRound(400 * zoom));
        // The distance grows with the zoom: at 200 % one unit is 62 pixels on the screen.
        const QPoint moved = grabbed + QPoint(0, -qRound(zoom * unitPixels));
        QTest::mousePress(&form4, Qt::LeftButton, {}, grabbed);
        QTest::mouseMove(&form4, moved);
        QTest::mouseRelease(&form4, Qt::LeftButton, {}, moved);
        // Dragging the plane upwards brings lower values into view, so yMin falls by about 1 and
        // the difference is positive.
        const double up = view.yMin - form4.view().yMin;
        QVERIFY2(qAbs(up - 1) < 0.05, qPrintable(QString::number(up)));
    }

    void zoomKeysNeverReachAStepperBox()
    {
        Program program;
        screens::moveOnto(program.form1, screens::board);
        program.form3.row(0).box.click();
        program.form3.Command1.click();
        Form1& form1 = program.form1;
        const View view = form1.view();
        form1.Text1.setFocus();
        // Sent to the focused box, where an unhandled key could end up as text. Both key
        // combinations must zoom in, and the two steps together lead from 100 % to 125 %.
        QTest::keyClick(&form1.Text1, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(&form1.Text1, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(program.application.zoom().percent(), 125);
        QCOMPARE(form1.size(), windowing::zoomedSize({749, 506}, 1.25));
        QCOMPARE(form1.Text1.text(), "0");
        QVERIFY(sameView(form1.view(), view));
        form1.Command7.click(); // the title window shows at the program's zoom too
        QCOMPARE(program.form3.size(), windowing::zoomedSize({586, 352}, 1.25));
    }

    // In full screen a graph window's client area fills the screen, at the zoom, and the
    // Resize step fits the view to it; leaving it brings the window and the view back.
    void graphWindowFillsTheScreen_data()
    {
        // The client size is counted in unzoomed pixels, so it is the screen's size divided by the
        // zoom: 1920 by 1080 at 200 % gives 960 by 540.
        QTest::addColumn<bool>("onBoard");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("client");
        QTest::newRow("projector, 100 %") << false << 100 << QSize(1920, 1080);
        QTest::newRow("projector, 200 %") << false << 200 << QSize(960, 540);
        QTest::newRow("whiteboard, 150 %") << true << 150 << QSize(2560, 1440);
    }
    void graphWindowFillsTheScreen()
    {
        QFETCH(bool, onBoard);
        QFETCH(int, percent);
        QFETCH(QSize, client);
        Program program;
        Form4& form4 = program.form4;
        screens::moveOnto(form4, onBoard ? screens::board : screens::projector);
        program.application.zoom().setPercent(percent);
        program.form3.Command2.click();
        // Taken after zooming and opening, since this is the place that leaving full screen has to
        // restore.
        const QRect before = form4.geometry();
        QTest::keyClick(&form4, Qt::Key_F11);
        // The window system may change the size some time after the key press, so the comparison
        // is repeated until it holds or times out.
        QTRY_COMPARE(form4.size(), form4.screen()->geometry().size());
        QCOMPARE(form4.clientSize(), client);
        QCOMPARE(form4.view().xMin, -12.0);
        QCOMPARE(form4.view().xMax, 12.0);
        // The screens here are 16:9, so 24 units across give 13.5 units of height, 6.75 on each
        // side of the x axis.
        QCOMPARE(form4.view().yMax, 24.0 * 9 / 16 / 2);
        QCOMPARE(form4.view().yMin, -24.0 * 9 / 16 / 2);

        // Escape goes to the text box, to show that it leaves full screen from there too and does
        // not alter the value.
        QTest::keyClick(&form4.Text1, Qt::Key_Escape);
        QTRY_COMPARE(form4.geometry(), before);
        QCOMPARE(form4.clientSize(), QSize(749, 506));
        QCOMPARE(form4.view().yMax, 0.5 * 24 * 506 / 749);
        QCOMPARE(form4.Text1.text(), "0");
    }

    void windowsOpenWithinTheLaptop()
    {
        Program program;
        const QRect laptop = program.form3.screen()->availableGeometry();
        // Makes sure that the title window really is on the laptop screen and that all of it is
        // available; the checks below would mean little on a larger one.
        QCOMPARE(laptop.size(), screens::laptop.geometry.size());
        // frameGeometry includes the title bar and borders, so the whole window has to fit, not
        // just its client area.
        QTRY_VERIFY(laptop.contains(program.form3.frameGeometry()));
        program.form3.row(0).box.click();
        program.form3.Command1.click();
        QTRY_VERIFY(laptop.contains(program.form1.frameGeometry()));
        // The windows must fit at full size, not because the zoom was lowered for them.
        QCOMPARE(program.application.zoom().percent(), 100);
    }

    void iconIsThePackagedOne()
    {
        // PACKAGED_ICONS must be defined by the build as a string literal, because it is joined
        // with the file name at compile time.
        programicon::compareWithPackaged(QStringLiteral("quadshift"), QStringLiteral(PACKAGED_ICONS "/quadshift.svg"));
    }
};

SCHOOL_SCREENS_TEST_MAIN(ZoomTest)

#include "zoom_test.moc"
