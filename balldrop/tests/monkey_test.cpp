// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"
#include "lesson_values.h"
#include "monkey_steps.h"

#include <QTest>
#include <random>

using namespace balldrop;
using namespace balldrop::expected;

namespace {

// Sends seeded random clicks, resizes, minimising and ticks to one form, and after each step
// checks that its state still holds together. isBallTop accepts the ball only at a height some
// tick can give it, from 660 at tick 0 to 6785 at tick 35. The test also carries the last expected
// caption and ball place from step to step, because a drop button resets the tick count without
// moving either.
bool isBallTop(int top)
{
    for (int tick = 0; tick <= lastMovingTick; ++tick) {
        if (top == ballTop(tick))
            return true;
    }
    return false;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomLesson_data() { monkey::addSeedRows({1, 2, 3, 4}); }
    void randomLesson()
    {
        QFETCH(unsigned, seed);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QList<QAbstractButton*> choices = {&form.Option1, &form.Option2, &form.Option3, &form.Option5,
                                           &form.Option4, &form.Option6, &form.Option7};
        const QList<QWidget*> buttons = {&form.Command2, &form.Command3};
        int longestFall = 0;
        QString caption = form.Label1.Caption();
        int top = form.Shape1[0].Top();
        // The generator is handed in by the runner, so every random choice below must draw from it
        // for a seed to give the same steps again.
        monkey::runSteps(seed, 3000, [&](std::mt19937& random, const QString& where) {
            switch (random() % 6) {
            case 0:
                QTest::mouseClick(choices[int(random() % choices.size())], Qt::LeftButton, {}, QPoint(8, 8));
                break;
            case 1:
                QTest::mouseClick(buttons[int(random() % buttons.size())], Qt::LeftButton);
                break;
            case 2:
                monkey::resizeBelow(form, random, {1200, 900});
                break;
            case 3:
                monkey::minimiseAndRestore(form);
                break;
            // Takes two of the six outcomes, 4 and 5, so about a third of the steps let time pass.
            // The tick handler is called directly, up to 11 times, without waiting for the real
            // timer.
            default: // time passes: a few ticks, while the timer runs
                for (int ticks = int(random() % 12); ticks > 0 && form.Timer1.isTicking(); --ticks)
                    form.Timer1_Timer();
                break;
            }
            longestFall = qMax(longestFall, int(form.tickCount));
            QVERIFY2(form.tickCount >= 0 && form.tickCount <= stoppingTick, qPrintable(where + ": tick count"));
            QVERIFY2(form.dataEvery >= 0 && form.dataEvery <= 2, qPrintable(where + ": data choice"));
            // 400 ms is not accepted, because no step here switches to half speed.
            QVERIFY2(form.Timer1.Interval() == 0 || form.Timer1.Interval() == tickMilliseconds,
                     qPrintable(where + ": interval"));
            QVERIFY2(form.tickCount < stoppingTick || !form.Timer1.isTicking(),
                     qPrintable(where + ": ticking after the end"));
            QVERIFY2(isBallTop(form.Shape1[0].Top()), qPrintable(where + ": ball off its path"));
            QVERIFY2(form.Option1.Value() != form.Option2.Value(), qPrintable(where + ": scale choice"));
            // Each chosen option counts as 1, so the sum is 1 only when exactly one of the three
            // is chosen.
            QVERIFY2(form.Option3.Value() + form.Option5.Value() + form.Option4.Value() == 1,
                     qPrintable(where + ": data choice"));
            QVERIFY2(form.Option6.Value() != form.Option7.Value(), qPrintable(where + ": trail choice"));
            // After a tick the label shows its whole seconds, rounded down, and the ball its
            // place; a drop button leaves both as they were until the first tick.
            const int ticks = form.tickCount;
            if (ticks > 0) {
                caption = expected::caption(ticks);
                // Tick 36 stops the timer without moving the ball, so the place stays that of tick
                // 35, while the caption is 36 / 5 rounded down, 7 seconds.
                top = ballTop(qMin(ticks, lastMovingTick));
            }
            QVERIFY2(form.Label1.Caption() == caption, qPrintable(where + ": seconds label " + form.Label1.Caption()));
            QVERIFY2(form.Shape1[0].Top() == top, qPrintable(where + ": ball's place"));
        });
        // A failed QVERIFY2 inside the lambda returns from the lambda only, so the test has to ask
        // for the failure and leave here itself.
        if (QTest::currentTestFailed())
            return;
        // Guards the test's own reach: if no fall got to tick 36, the checks at the end of a fall
        // were not exercised.
        QVERIFY2(longestFall == stoppingTick, "the clicks never ran a whole fall");
        // The lesson ends, mid-fall or not.
        QTest::mouseClick(&form.Command1, Qt::LeftButton);
        QVERIFY(application.ended());
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
