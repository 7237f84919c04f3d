// SPDX-License-Identifier: MIT
// The option buttons and the end button.
#include "application.h"
#include "fall.h"
#include "window_testing.h"

#include <QApplication>
#include <QTimer>

using namespace balldrop;
using namespace balldrop::expected;
using forms::Twips;

// Switches options before, during and between falls, and checks that each changes what it governs
// and leaves the rest alone; the last two tests end the program in mid-fall. Falls are started by
// a button click and then advanced with runTicks to a chosen tick, so the expected rows, trail and
// ball place follow from the tick number. The two ending tests run the real event loop, with their
// action queued beforehand.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void scaleOptionsShowAndHideAllLines()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        // Every tick line from x 4500 to 5500 at y 900 + 125 i, and the vertical line at
        // x 5000 from y 0 to its bottom, between the ticks; nothing beyond their ends.
        auto scaleSeen = [&](bool shown) {
            const QImage window = betweenThePictures(form);
            const QColor line = shown ? Qt::black : Qt::white;
            auto at = [&](int x, int y) { return window.pixelColor(x / pixelsPerTwip, y / pixelsPerTwip); };
            for (int i = 0; i < scaleLines; ++i) {
                const int y = scaleZeroTop + scaleStepTwips * i;
                // Probes near both ends and at 4700, which is clear of the vertical line at 5000,
                // so that a line cut short at either end is noticed.
                if (at(4520, y) != line || at(4700, y) != line || at(5480, y) != line)
                    return QString("tick %1").arg(i);
                // 30 twips beyond each end, which is two pixels.
                if (at(4470, y) != Qt::white || at(5530, y) != Qt::white)
                    return QString("beyond tick %1").arg(i);
            }
            // Runs from y 15 to 7265, the last step before the lower end at 7300.
            for (int y = 15; y < scaleBottom; y += scaleStepTwips) {
                if (at(5000, y) != line)
                    return QString("vertical line at y %1").arg(y);
            }
            return at(5000, scaleBottom + 30) == Qt::white ? QString() : QString("below the vertical line");
        };
        QCOMPARE(scaleSeen(false), QString());
        form.Option1.setValue(true);
        QVERIFY(wholeScaleShown(form, true));
        QCOMPARE(scaleSeen(true), QString());
        form.Option2.setValue(true);
        QVERIFY(wholeScaleShown(form, false));
        QCOMPARE(scaleSeen(false), QString());
    }

    void dataOptions_data()
    {
        QTest::addColumn<DataChoice>("before");
        QTest::addColumn<DataChoice>("after");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("first half erases") << All << FirstHalf << QList<int>{};
        QTest::newRow("none erases") << FirstHalf << NoRows << QList<int>{};
        QTest::newRow("all keeps") << FirstHalf << All << QList<int>{0, 1, 2};
    }
    void dataOptions()
    {
        QFETCH(DataChoice, before);
        QFETCH(DataChoice, after);
        QFETCH(QList<int>, rows);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        // The scale is switched on first, so that the last check can tell whether the data option
        // wrongly hides it.
        form.Option1.setValue(true);
        choose(form, before, Keep);
        form.Command2.click();
        // Tick 10 is the second whole second: rows 0, 1 and 2 are printed, and the trail balls are
        // 1 to 3 because ball 1 belongs to 0 s.
        runTicks(form, tickOf(2));
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
        choose(form, after, Keep);
        // Moving to a choice with fewer rows clears what is printed; moving from the first half to
        // all keeps it.
        QCOMPARE(printedRows(form), rows);
        // Nothing else changes: the ball, the label, the trail balls and the scale.
        QCOMPARE(form.Shape1[0].Top(), ballTop(tickOf(2)));
        QCOMPARE(form.Label1.Caption(), caption(tickOf(2)));
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        QVERIFY(wholeScaleShown(form, true));
    }

    void rowsSurviveBeingCoveredAndUncovered()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, tickOf(2));
        form.hide();
        form.show();
        // repaint() paints at once, where update() would wait for the event loop, which this test
        // does not run.
        form.repaint();
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
    }

    void notKeepingHidesTheTrailBalls()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, tickOf(2));
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        form.Option7.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.Shape1[0].Top(), ballTop(tickOf(2)));
        // The moving ball shares the array with the trail balls, so hiding the trail must leave
        // out element 0.
        QVERIFY(form.Shape1[0].isVisible());
        QCOMPARE(form.Label1.Caption(), caption(tickOf(2)));
    }

    void closingEndsTheProgramMidFall()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Command2.click();
        runTicks(form, 3);
        QVERIFY(!application.ended());
        // Queued with no delay, so it runs once exec() below has started; closing before that
        // would leave the loop nothing to react to.
        QTimer::singleShot(0, &form, &QWidget::close);
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(application.ended());
    }

    void endButtonEndsTheProgramMidFall()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Command2.click();
        runTicks(form, 3);
        QTimer::singleShot(0, &form.Command1, &QAbstractButton::click);
        // Fails the test after two seconds if the click does not quit. With the form as context,
        // the timer dies with it and cannot end the event loop of a later test.
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.isVisible()); // ended by the button, not by the window closing
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
