// SPDX-License-Identifier: MIT
#include "application.h"
#include "controls.h"
#include "form.h"
#include "windowless.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace forms;

namespace {

// A window with graph coordinates: x from -10 to 10, y from 10 down to -10 over 200 × 200 pixels.
class GraphForm : public Form {
public:
    // At 200 pixels for 20 user units, one unit is 10 pixels. The pixel positions in the tests
    // rest on this size: user (x, y) falls at ((x + 10) × 10, (10 - y) × 10).
    explicit GraphForm(Application& application) : Form(application) { resize(200, 200); }
    int loads = 0;

protected:
    // ShowWindow loads the form, so tests that show it first draw with this scale instead of the
    // default twips. The count lets a test see how often loading ran.
    void Form_Load() override
    {
        ++loads;
        Scale(-10, 10, 10, -10);
    }
};

// Grabbing draws the window into a picture at once, so a test can look at a pixel right after
// drawing, without waiting for a paint event. The position is in the picture's own pixels, which
// match logical pixels at a density of 1.
QColor pixelAt(QWidget& window, int x, int y)
{
    return window.grab().toImage().pixelColor(x, y);
}

// The areas of the window that its paint events covered.
class PaintedAreas : public QObject {
public:
    // The filter sees events from here on. Paints still pending from earlier must be done before
    // it is made, or they count too.
    explicit PaintedAreas(QWidget& window) { window.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the window still paints itself while it is watched.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name. Tests with windows make the Application before the forms, so
// that it outlives them.
class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void userCoordinatesGrowUpwards()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        // Units per pixel are 20 / 200 = 0.1 across and -20 / 200 = -0.1 down. The height keeps
        // that sign: -0.1 × 200 = -20.
        QCOMPARE(form.ScaleWidth(), 20.0);
        QCOMPARE(form.ScaleHeight(), -20.0);
        form.PSet(5, 5, Qt::red);
        // (5 + 10) / 0.1 = 150 and (5 - 10) / -0.1 = 50.
        QCOMPARE(pixelAt(form, 150, 50), QColor(Qt::red));
    }

    void clsKeepsOnlyPersistentDrawing()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        form.setAutoRedraw(true);
        // The persistent line has to come first: persistent drawing ends whatever was drawn with
        // AutoRedraw off, so the other order would lose the red line before Cls is tried.
        form.Line(-10, 0, 10, 0, Qt::blue);
        form.setAutoRedraw(false);
        form.Line(0, -10, 0, 10, Qt::red);
        form.repaint(); // a repaint keeps both
        // The lines cross at (100, 100). This point lies on the red column alone, and (30, 100) on
        // the blue row alone, so each probe tells of one line.
        QCOMPARE(pixelAt(form, 100, 30), QColor(Qt::red));
        form.Cls();
        QCOMPARE(pixelAt(form, 100, 30), QColor(Qt::white));
        QCOMPARE(pixelAt(form, 30, 100), QColor(Qt::blue));
        // Cls clears persistent drawing only while AutoRedraw is on, which is why the same call
        // now removes the blue line as well.
        form.setAutoRedraw(true);
        form.Cls();
        QCOMPARE(pixelAt(form, 30, 100), QColor(Qt::white));
    }

    void lineOnTheFarEdgeStaysVisible()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        // x = 10 maps to (10 + 10) / 0.1 = 200, one past the last column, 199, so without the rule
        // for the far edge the line would fall outside the window.
        form.Line(10, -10, 10, 10, Qt::red); // x = 10 is the right edge
        QCOMPARE(pixelAt(form, 199, 100), QColor(Qt::red));
    }

    void wideLineCoversItsWidth()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        form.setDrawWidth(3);
        form.Line(-10, 0, 10, 0, Qt::black);
        const QImage image = form.grab().toImage();
        int covered = 0;
        // y = 0 is row 100, and the rows around it are searched. Only pure black counts, so a
        // stroke smeared over four rows with grey edges would fail.
        for (int y = 90; y < 110; ++y)
            covered += image.pixelColor(50, y) == QColor(Qt::black);
        QCOMPARE(covered, 3);
    }

    void hugeCoordinatesDrawOnlyTheVisiblePart()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        // 1e30 still fits single precision, but the ends lie about 1e31 pixels away, so the line
        // must be cut to the window before it is painted. y = 1 is row 90.
        form.Line(-1e30, 1, 1e30, 1, Qt::red);
        // On this diagonal column and row add up to 200. The pixel (150, 49) has its centre at
        // (150.5, 49.5), right on the line.
        form.Line(-1e6, -1e6, 1e6, 1e6, Qt::blue);
        // Beyond single precision nothing is drawn, and nothing breaks.
        form.Line(-1e300, -2, 1e300, -2, Qt::green);
        // Divided by 0.1 units per pixel, 1e308 exceeds the largest double, so even the conversion
        // to pixels would overflow.
        form.PSet(1e308, 1e308, Qt::green);
        QCOMPARE(pixelAt(form, 20, 90), QColor(Qt::red));
        QVERIFY(pixelAt(form, 150, 49).red() < 160); // smooth, so partly blue
        QCOMPARE(pixelAt(form, 20, 120), QColor(Qt::white));
    }

    void reprintedTextKeepsItsLook()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        // Both coordinates are set before each Print, so the text starts at the same point
        // whatever an earlier Print did to the position.
        auto printAt = [&](double x, double y) {
            form.setCurrentX(x);
            form.setCurrentY(y);
            form.Print(QStringLiteral("0秒"));
        };
        printAt(-5, 5);
        const QImage once = form.grab().toImage();
        printAt(-5, 5);
        printAt(-5, 5);
        // Smoothed glyph edges are partly transparent and would grow heavier if the same text were
        // painted three times over. Equal pictures show that it is not.
        QCOMPARE(form.grab().toImage(), once);
        printAt(2, 5); // elsewhere it is drawn, of course
        QVERIFY(form.grab().toImage() != once);
    }

    void drawingMarksOnlyWhatItChanged()
    {
        std::vector<QRect> reported;
        Surface surface([&](const QRect& area) { reported.push_back(area); });
        surface.resize({200, 200});
        surface.Scale(-10, 10, 10, -10);
        surface.setDrawWidth(8);
        surface.PSet(5, 5, Qt::red); // the pixel (150, 50)
        QCOMPARE(reported.size(), std::size_t(1));
        // A dot 8 pixels wide around (150, 50) spans 146 to 153 both ways. The report must hold
        // all of that, while the next check allows at most a few pixels of smoothing around it.
        QVERIFY(reported.back().contains(QRect(146, 46, 8, 8)));
        QVERIFY(QRect(140, 40, 20, 20).contains(reported.back()));
        surface.PSet(5, 5, Qt::red); // nothing new to paint
        // The area is already waiting to be painted, so the union of changes does not grow and the
        // handler is not called.
        QCOMPARE(reported.size(), std::size_t(1));

        QImage picture(200, 200, QImage::Format_RGB32);
        QPainter painter(&picture);
        // Painting settles the waiting area. Without it, the Cls below would add nothing to the
        // union and would not be reported.
        surface.paint(painter, picture.rect());
        QCOMPARE(picture.pixelColor(150, 50), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(50, 50), QColor(Qt::white));
        surface.Cls(); // the dot's area must be painted again, and only that
        QVERIFY(reported.back().contains(QRect(146, 46, 8, 8)));
        QVERIFY(QRect(140, 40, 20, 20).contains(reported.back()));
    }

    void surfacePaintsAtThePaintersDensity()
    {
        Surface surface;
        surface.resize({100, 100});
        surface.setDrawWidth(3);
        surface.Line(0, 50 * 15, 100 * 15, 50 * 15, Qt::black); // twips, the default unit
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.setDevicePixelRatio(2);
        QPainter painter(&picture);
        surface.paint(painter, QRect(0, 0, 100, 100));
        int covered = 0;
        for (int y = 90; y < 110; ++y)
            covered += picture.pixelColor(100, y) == QColor(Qt::black);
        // Three logical pixels at density 2 are six device rows, around row 100 of the picture.
        // They must all be fully black, so the line is drawn at the painter's density and not
        // enlarged from a coarser image.
        QCOMPARE(covered, 6);
    }

    void windowRepaintsOnlyTheChangedArea()
    {
        Application application;
        GraphForm form(application);
        form.ShowWindow();
        QTest::qWait(0);
        // The paints caused by showing the window are finished here, before the watcher is
        // installed; otherwise they would cover the whole window and hide what the dot alone
        // marks.
        form.repaint();
        PaintedAreas areas(form);
        form.setDrawWidth(8);
        form.PSet(5, 5, Qt::red);
        QVERIFY(QTest::qWaitFor([&] { return !areas.painted.isEmpty(); }));
        QVERIFY(areas.painted.boundingRect().contains(QRect(146, 46, 8, 8)));
        QVERIFY(QRect(140, 40, 20, 20).contains(areas.painted.boundingRect()));
    }

    void loadRunsOnceOnFirstTouch()
    {
        Application application;
        GraphForm form(application);
        // Even hiding a window that was never shown loads it, and the later calls must not load it
        // again.
        form.HideWindow();
        QCOMPARE(form.loads, 1);
        form.ShowWindow();
        form.HideWindow();
        form.ShowWindow();
        QCOMPARE(form.loads, 1);
    }

    void loadedElementCopiesFirstAndStartsHidden()
    {
        Application application;
        GraphForm form(application);
        // In pixels the ball covers 60 to 89 both ways, so (75, 75) lies inside it, and inside the
        // copy, which takes over its place.
        auto& ball = form.add<ShapeControl>(60 * 15, 60 * 15, 30 * 15, 30 * 15, Qt::yellow);
        ControlArray<ShapeControl> balls(form, ball);
        ShapeControl& copy = balls.Load();
        QVERIFY(!copy.isVisible());
        QCOMPARE(copy.Left(), ball.Left());
        QCOMPARE(copy.BackColor(), QColor(Qt::yellow));
        // The two now differ in colour alone, so the colour where they overlap tells which one is
        // on top.
        copy.setBackColor(Qt::blue);
        copy.setVisible(true);
        form.ShowWindow();
        QCOMPARE(pixelAt(form, 75, 75), QColor(Qt::blue)); // the later element lies on top
        form.bringToFront(ball);
        QCOMPARE(pixelAt(form, 75, 75), QColor(Qt::yellow));
    }

    void lineControlIsDrawnOverTheSurface()
    {
        Application application;
        GraphForm form(application);
        // Controls are placed in twips whatever the form's Scale: 1500 / 15 is row 100. With a
        // border 2 wide, the line covers rows 99 and 100, and row 101 stays free.
        auto& line = form.add<LineControl>(0, 1500, 3000, 1500);
        line.setBorderWidth(2);
        form.ShowWindow();
        QCOMPARE(pixelAt(form, 100, 99), QColor(Qt::black));
        QCOMPARE(pixelAt(form, 100, 100), QColor(Qt::black));
        QCOMPARE(pixelAt(form, 100, 101), QColor(Qt::white));
        line.setVisible(false);
        QCOMPARE(pixelAt(form, 100, 100), QColor(Qt::white));
    }

    void optionButtonsOfAFrameExcludeEachOther()
    {
        Application application;
        GraphForm form(application);
        // The buttons are declared after the frame and the frame after the form, so they are
        // destroyed in the reverse order. A Qt parent deletes the children it still has, which
        // must not happen to objects on the stack.
        Frame frame(&form, "Frame1", {0, 0, 1500, 1500}, "f", {});
        OptionButton first(frame, "Option1", {0, 300, 1500, 300}, "a", {});
        OptionButton second(frame, "Option2", {0, 600, 1500, 300}, "b", {});
        second.setValue(true);
        QSignalSpy firstClicks(&first, &OptionButton::Click);
        form.ShowWindow();
        const QPoint indicator(5, first.height() / 2);
        QTest::mouseClick(&first, Qt::LeftButton, {}, indicator);
        QVERIFY(first.Value());
        QVERIFY(!second.Value());
        QTest::mouseClick(&first, Qt::LeftButton, {}, indicator); // already chosen: no new Click
        QCOMPARE(firstClicks.count(), 1);
    }

    void timerStopsAtZeroInterval()
    {
        Timer timer(nullptr, "Timer1");
        QSignalSpy ticks(&timer, &Timer::Tick);
        timer.setInterval(5);
        QVERIFY(ticks.wait(1000));
        timer.setInterval(0);
        QVERIFY(!timer.isTicking());
        // The count is taken once the timer has stopped, and the wait that follows spans six of
        // the old intervals, so a timer still running would show.
        const int seen = ticks.count();
        QTest::qWait(30);
        QCOMPARE(ticks.count(), seen);
    }

    void numbersArePrintedAfterABlankWhenNotNegative_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 5.0 << " 5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -10.0 << "-10";
        QTest::newRow("fraction") << 2.5 << " 2.5";
    }
    void numbersArePrintedAfterABlankWhenNotNegative()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        Application application;
        GraphForm printed(application);
        GraphForm expected(application);
        // Both forms get the same font size and position, so the pictures can differ only through
        // the text that the number was turned into.
        for (GraphForm* form : {&printed, &expected}) {
            form->ShowWindow();
            form->setFontSize(20);
            form->setCurrentX(-5);
            form->setCurrentY(5);
        }
        const QImage blank = printed.grab().toImage();
        printed.Print(number);
        expected.Print(text);
        const QImage shown = printed.grab().toImage();
        // Without this check the comparison below would also pass if neither form had printed
        // anything.
        QVERIFY(shown != blank);
        QCOMPARE(shown, expected.grab().toImage());
    }

    void timerReportsItsInterval()
    {
        Timer timer(nullptr, "Timer1");
        QCOMPARE(timer.Interval(), 0);
        QVERIFY(!timer.isTicking());
        timer.setInterval(200);
        QCOMPARE(timer.Interval(), 200);
        QVERIFY(timer.isTicking());
        // A negative interval is taken as 0, which also stops the running timer.
        timer.setInterval(-5);
        QCOMPARE(timer.Interval(), 0);
        QVERIFY(!timer.isTicking());
    }

    void timerTicksOncePerInterval()
    {
        // Counted in an event loop over a generous span: on a busy machine a late tick may
        // be lost, but a timer never ticks sooner than its interval.
        constexpr int interval = 100;
        Timer timer(nullptr, "Timer1");
        QSignalSpy ticks(&timer, &Timer::Tick);
        QElapsedTimer clock;
        clock.start();
        timer.setInterval(interval);
        QEventLoop loop;
        // The loop ends after 650 ms, halfway between the sixth tick and the seventh, so a small
        // delay does not decide whether a tick is counted.
        QTimer::singleShot(6 * interval + interval / 2, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 elapsed = clock.elapsed();
        const qsizetype count = ticks.count();
        const QString seen = QString("%1 ticks in %2 ms").arg(count).arg(elapsed);
        // Ticks may come late but not early: five ticks, for example, need at least 499 ms. The
        // extra millisecond allows for rounding.
        QVERIFY2(count * interval <= elapsed + 1, qPrintable(seen));
        QVERIFY2(count >= 4, qPrintable(seen)); // two late ones lost at most
    }

    // Stopped, a timer keeps what its interval still had to run; started again, it ticks
    // once that has run, then every whole interval. A new pace keeps the share run.
    void timerGoesOnWithTheRestOfItsInterval()
    {
        Timer timer(nullptr, "Timer1");
        QSignalSpy ticks(&timer, &Timer::Tick);
        timer.setInterval(100);
        const QDeadlineTimer limit(5000);
        // Waits until at most 40 of the 100 ms are left. The limit keeps a timer that does not
        // count down from hanging the test; the check on the held time then fails.
        while (timer.remainingTime() > 40 && !limit.hasExpired())
            QTest::qWait(1);
        timer.setEnabled(false);
        const int held = timer.remainingTime();
        QVERIFY2(held <= 40, qPrintable(QString::number(held)));
        // Longer than a whole interval, so a timer that was still running would have ticked or
        // changed its remaining time.
        QTest::qWait(150);
        QCOMPARE(timer.remainingTime(), held);
        QCOMPARE(ticks.count(), 0);
        timer.changePace(200);
        // The share still to run stays the same, so its length doubles with the interval: 38 ms of
        // 100 become 76 of 200. One millisecond is left for rounding.
        QVERIFY(qAbs(timer.remainingTime() - 2 * held) <= 1);
        timer.changePace(100);
        timer.setEnabled(true);
        QVERIFY2(timer.remainingTime() <= held + 1, qPrintable(QString::number(timer.remainingTime())));
        int afterFirst = -1;
        // The remaining time is read inside the first tick, before the new interval has run down.
        // About 100 ms means a whole interval has begun; a repeated rest would be 40 at most.
        connect(&timer, &Timer::Tick, this, [&] {
            if (afterFirst < 0)
                afterFirst = timer.remainingTime();
        });
        QVERIFY(ticks.wait(1000));
        QVERIFY2(afterFirst > 50, qPrintable(QString::number(afterFirst))); // whole intervals again
        timer.setEnabled(false);
        timer.setInterval(100); // a new interval starts whole, held or not
        QCOMPARE(timer.remainingTime(), 100);
    }

    void lastUnloadEndsTheProgram()
    {
        Application application;
        GraphForm first(application);
        GraphForm second(application);
        first.ShowWindow();
        second.ShowWindow();
        first.Unload();
        QVERIFY(!application.ended());
        // Closing a window counts as unloading it, so the program ends here just as it would after
        // Unload.
        second.close();
        QVERIFY(application.ended());
    }

    // Each run of a program counts its own windows and has its own zoom.
    void eachApplicationKeepsItsOwnWindows()
    {
        Application ending;
        GraphForm last(ending);
        last.ShowWindow();
        // Set before the second application exists, so a zoom shared between them would show there
        // as 150 percent and as a window of 300 × 300.
        ending.zoom().setPercent(150);
        Application running;
        GraphForm open(running);
        open.ShowWindow();
        last.close();
        QVERIFY(ending.ended());
        QVERIFY(!running.ended());
        QCOMPARE(running.zoom().percent(), 100);
        QCOMPARE(open.size(), QSize(200, 200));
    }
};

// Supplies the main function that creates the Qt application object, which must exist before any
// widget, and then runs the slots.
QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
