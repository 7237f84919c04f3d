// SPDX-License-Identifier: MIT
#include "application.h"
#include "picture_copy.h"
#include "window_testing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>

using namespace balldrop;
using namespace balldrop::expected;

namespace {

// What a fall shows at a moment: the label, the printed texts with their places, the
// trail balls, the ball's top, and whether the fall still runs.
struct Moment {
    QString caption;
    QStringList printed;
    QList<int> trail;
    int ballTop;
    bool running;
    bool operator==(const Moment&) const = default;
};

Moment momentOf(const Form1& form)
{
    QStringList printed;
    for (const forms::Surface::PrintedText& text : form.surface().printedTexts())
        printed << QStringLiteral("%1 at %2,%3").arg(text.text).arg(text.area.x()).arg(text.area.y());
    return {form.Label1.Caption(), printed, visibleTrailBalls(form), form.Shape1[0].Top(), form.Timer1.Interval() != 0};
}

QString describe(const Moment& m)
{
    QStringList trail;
    for (int k : m.trail)
        trail << QString::number(k);
    return QStringLiteral("%1 | %2 | trail %3 | top %4 | %5")
        .arg(m.caption, m.printed.join(QStringLiteral("; ")), trail.join(u','))
        .arg(m.ballTop)
        .arg(m.running ? "running" : "stopped");
}

// A key of the window's, pressed in whichever control has the focus.
void pressKey(Form1& form, Qt::Key key, QWidget* focus = nullptr)
{
    QApplication::setActiveWindow(&form);
    if (focus)
        focus->setFocus();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(target, key);
}

// Waits, a few seconds at most, until the next tick is at most `milliseconds` away.
void waitUntilTickWithin(const Form1& form, int milliseconds)
{
    const QDeadlineTimer limit(5000);
    while (form.Timer1.remainingTime() > milliseconds && !limit.hasExpired())
        QTest::qWait(1);
}

// A fall with every row and the trail, dropped with the one-second button.
void startFullFall(Form1& form)
{
    form.ShowWindow();
    choose(form, All, Keep);
    form.Option1.click(); // the scale
    press(form, OneSecond);
}

// The moments of an unheld fall after each of its ticks, the first at index 1.
QList<Moment> unheldFall()
{
    forms::Application application;
    Form1 form(application);
    startFullFall(form);
    QList<Moment> moments{momentOf(form)};
    while (form.Timer1.Interval() != 0 && moments.size() < 100) {
        form.Timer1_Timer();
        moments << momentOf(form);
    }
    return moments;
}

} // namespace

class PauseTest : public QObject {
    Q_OBJECT

private slots:
    // Held at any tick, stepped tick by tick to the end: each step shows what that tick
    // of an unheld fall shows, and the fall ends at the bottom with its rows and trail.
    void heldAndSteppedFallIsTheSameFall_data()
    {
        QTest::addColumn<int>("heldAt");
        for (int tick = 0; tick <= lastMovingTick; ++tick)
            QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(tick))) << tick;
    }
    void heldAndSteppedFallIsTheSameFall()
    {
        QFETCH(int, heldAt);
        static const QList<Moment> unheld = unheldFall();
        QCOMPARE(unheld.size(), stoppingTick + 1); // the last tick stops the timer
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        runTicks(form, heldAt);
        pressKey(form, Qt::Key_P);
        QVERIFY(form.isPaused());
        QVERIFY(!form.Timer1.isTicking());
        QCOMPARE(form.Timer1.Interval(), tickMilliseconds);
        QCOMPARE(momentOf(form), unheld[heldAt]);
        for (int tick = heldAt + 1; tick <= stoppingTick; ++tick) {
            pressKey(form, Qt::Key_Period);
            QCOMPARE(form.tickCount, tick);
            QVERIFY2(momentOf(form) == unheld[tick],
                     qPrintable(QStringLiteral("tick %1: %2, unheld: %3")
                                    .arg(tick)
                                    .arg(describe(momentOf(form)), describe(unheld[tick]))));
            QCOMPARE(form.isPaused(), tick < stoppingTick);
            QVERIFY(!form.Timer1.isTicking());
        }
        pressKey(form, Qt::Key_Period); // nothing is held any more
        QCOMPARE(form.tickCount, stoppingTick);
        QCOMPARE(form.Shape1[0].Top(), ballTop(lastMovingTick));
        QCOMPARE(form.Label1.Caption(), caption(stoppingTick));
        QCOMPARE(visibleTrailBalls(form), range(1, trailBalls));
    }

    // The keys act wherever the focus is, and take nothing from the control that has it.
    void keysWorkWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focused");
        for (const char* name : {"Option1", "Option3", "Option6", "Command2", "Command1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void keysWorkWhereverTheFocusIs()
    {
        QFETCH(QString, focused);
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        auto* focus = form.findChild<QWidget*>(focused);
        QVERIFY(focus);
        pressKey(form, Qt::Key_P, focus);
        QVERIFY(form.isPaused());
        pressKey(form, Qt::Key_Period, focus);
        QCOMPARE(form.tickCount, 1);
        pressKey(form, Qt::Key_Pause, focus);
        QVERIFY(!form.isPaused());
        QVERIFY(form.Timer1.isTicking());
        pressKey(form, Qt::Key_H, focus);
        QCOMPARE(form.Timer1.Interval(), slowTickMilliseconds);
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(form.Option1.Value() && form.Option3.Value() && form.Option6.Value());
        QVERIFY(!application.ended()); // "終了" was not pressed
        QCOMPARE(form.tickCount, 1);
    }

    // A key held down: the toggles act once, the step steps on.
    void heldKeys()
    {
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        runTicks(form, 4);
        QApplication::setActiveWindow(&form);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        auto hold = [&](Qt::Key key, const QString& text, int repeats) {
            QTest::simulateEvent(focus, true, key, {}, text, false);
            for (int i = 0; i < repeats; ++i)
                QTest::simulateEvent(focus, true, key, {}, text, true);
            QTest::simulateEvent(focus, false, key, {}, text, false);
        };
        hold(Qt::Key_P, QStringLiteral("p"), 3);
        QVERIFY(form.isPaused());
        hold(Qt::Key_Period, QStringLiteral("."), 3);
        QCOMPARE(form.tickCount, 8);
        hold(Qt::Key_H, QStringLiteral("h"), 3);
        QVERIFY(form.isSlowMotion());
    }

    void arrowsStillMoveAmongTheOptions()
    {
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        pressKey(form, Qt::Key_Down, &form.Option3);
        QCOMPARE(QApplication::focusWidget(), &form.Option5);
        QVERIFY(form.Option5.Value());
        QVERIFY(!form.isPaused());
    }

    // Held, the fall's own clock stands; let go, it goes on from where it stood, with the
    // rest of the tick the hold interrupted, then at a tick per interval.
    void resumeGoesOnFromTheHeldTick()
    {
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        QTRY_VERIFY_WITH_TIMEOUT(form.tickCount >= 3, 5000);
        pressKey(form, Qt::Key_P);
        const int held = form.tickCount;
        const int rest = form.Timer1.remainingTime();
        const Moment moment = momentOf(form);
        QTest::qWait(3 * tickMilliseconds); // three ticks' time
        QCOMPARE(form.tickCount, held);
        QCOMPARE(momentOf(form), moment);
        QElapsedTimer sinceResume;
        sinceResume.start();
        pressKey(form, Qt::Key_P);
        QCOMPARE(form.Timer1.Interval(), tickMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(form.tickCount > held, 5000);
        QVERIFY2(sinceResume.elapsed() >= rest - 1,
                 qPrintable(QStringLiteral("%1 ms, the rest held was %2 ms").arg(sinceResume.elapsed()).arg(rest)));
        QCOMPARE(form.tickCount, held + 1); // no catching up with the wall clock
        QCOMPARE(form.Label1.Caption(), caption(held + 1));
    }

    // Held at any moment of a tick, the fall keeps what that tick still had to run, for as
    // long as it is held; let go, it ticks when that has run, then every whole interval.
    void resumesWithTheRestOfTheTick_data()
    {
        QTest::addColumn<int>("into"); // milliseconds into the tick, at most, when held
        QTest::addColumn<bool>("half");
        for (int into : {0, 20, 100, 180})
            QTest::newRow(qPrintable(QStringLiteral("%1 ms").arg(into))) << into << false;
        QTest::newRow("half speed, 300 ms") << 300 << true;
    }
    void resumesWithTheRestOfTheTick()
    {
        QFETCH(int, into);
        QFETCH(bool, half);
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        if (half)
            pressKey(form, Qt::Key_H);
        const int interval = half ? slowTickMilliseconds : tickMilliseconds;
        QSignalSpy ticks(&form.Timer1, &forms::Timer::Tick);
        QVERIFY(ticks.wait(5000));
        waitUntilTickWithin(form, interval - into);
        pressKey(form, Qt::Key_P);
        const qint16 tick = form.tickCount;
        const int held = form.Timer1.remainingTime();
        QVERIFY2(held >= 0 && held <= interval - into, qPrintable(QString::number(held)));
        QTest::qWait(interval); // a whole tick's time
        QCOMPARE(form.tickCount, tick);
        QCOMPARE(form.Timer1.remainingTime(), held);
        pressKey(form, Qt::Key_P);
        QVERIFY(form.Timer1.isTicking());
        const int rest = form.Timer1.remainingTime();
        QVERIFY2(rest <= held, qPrintable(QStringLiteral("%1 ms to the next tick, %2 held").arg(rest).arg(held)));
        ticks.clear();
        QVERIFY(ticks.wait(5000));
        QCOMPARE(form.tickCount, tick + 1);
        const int next = form.Timer1.remainingTime();
        QVERIFY2(next > interval / 2, qPrintable(QStringLiteral("%1 ms to the tick after").arg(next)));
    }

    // Held, a change of speed keeps the share of the tick already run; a step is a whole
    // tick, so that the next comes a whole interval after letting go.
    void heldTickUnderSpeedAndStep()
    {
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        QSignalSpy ticks(&form.Timer1, &forms::Timer::Tick);
        QVERIFY(ticks.wait(5000));
        waitUntilTickWithin(form, 100);
        pressKey(form, Qt::Key_P);
        const int held = form.Timer1.remainingTime();
        pressKey(form, Qt::Key_H);
        QVERIFY2(qAbs(form.Timer1.remainingTime() - 2 * held) <= 1,
                 qPrintable(QStringLiteral("%1 ms at half speed, %2 held").arg(form.Timer1.remainingTime()).arg(held)));
        QVERIFY(form.isPaused());
        QVERIFY(!form.Timer1.isTicking());
        pressKey(form, Qt::Key_H);
        QVERIFY(qAbs(form.Timer1.remainingTime() - held) <= 1);
        const qint16 tick = form.tickCount;
        pressKey(form, Qt::Key_Period);
        QCOMPARE(form.tickCount, tick + 1);
        QCOMPARE(form.Timer1.remainingTime(), tickMilliseconds);
        pressKey(form, Qt::Key_H);
        QCOMPARE(form.Timer1.remainingTime(), slowTickMilliseconds);
        pressKey(form, Qt::Key_P);
        QVERIFY(form.Timer1.isTicking());
        QVERIFY2(form.Timer1.remainingTime() > 300, qPrintable(QString::number(form.Timer1.remainingTime())));
    }

    void dropWhileHeldStartsAnUnheldFall()
    {
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        runTicks(form, 12);
        pressKey(form, Qt::Key_P);
        press(form, TwoSeconds);
        QVERIFY(!form.isPaused());
        QVERIFY(form.Timer1.isTicking());
        QCOMPARE(form.Timer1.Interval(), tickMilliseconds);
        QCOMPARE(form.tickCount, 0);
        QCOMPARE(form.dataEvery, 2);
        pressKey(form, Qt::Key_Period); // steps only a held fall
        QCOMPARE(form.tickCount, 0);
    }

    void noFallNothingToHold()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        pressKey(form, Qt::Key_P);
        QVERIFY(!form.isPaused());
        pressKey(form, Qt::Key_Period);
        QCOMPARE(form.tickCount, 0);
        QCOMPARE(form.Label1.Caption(), "□秒");
    }

    // Half speed: the same ticks at 400 ms, for the fall that runs and the next.
    void halfSpeedShowsTheSameFallSlower()
    {
        static const QList<Moment> unheld = unheldFall();
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        runTicks(form, 7);
        pressKey(form, Qt::Key_H);
        QVERIFY(form.isSlowMotion());
        QCOMPARE(form.Timer1.Interval(), slowTickMilliseconds);
        QVERIFY(form.Timer1.isTicking());
        while (form.Timer1.Interval() != 0 && form.tickCount < 2 * stoppingTick)
            form.Timer1_Timer();
        QCOMPARE(momentOf(form), unheld.last());
        QCOMPARE(form.Timer1.Interval(), 0); // the end stops it at either speed
        pressKey(form, Qt::Key_H);           // at normal speed for the next fall
        pressKey(form, Qt::Key_H);           // and back to half
        press(form, TwoSeconds);
        QCOMPARE(form.Timer1.Interval(), slowTickMilliseconds);
        pressKey(form, Qt::Key_P);
        pressKey(form, Qt::Key_H); // held, it stays held at the new speed
        QVERIFY(form.isPaused());
        QVERIFY(!form.Timer1.isTicking());
        pressKey(form, Qt::Key_P);
        QCOMPARE(form.Timer1.Interval(), tickMilliseconds);
        QVERIFY(form.Timer1.isTicking());
    }

    void readerIsTold_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("words");
        using K = QList<int>;
        QTest::newRow("held") << 3 << K{Qt::Key_P} << "一時停止";
        QTest::newRow("let go") << 3 << K{Qt::Key_P, Qt::Key_P} << "再開";
        QTest::newRow("a step to a row") << tickOf(1) - 1 << K{Qt::Key_P, Qt::Key_Period} << rows[1].trimmed();
        QTest::newRow("a step between seconds")
            << tickOf(3) << K{Qt::Key_P, Qt::Key_Period} << QString("%1秒").arg(3 + 1.0 / ticksPerSecond);
        QTest::newRow("half speed") << 3 << K{Qt::Key_H} << "半分の速さ";
        QTest::newRow("normal speed") << 3 << K{Qt::Key_H, Qt::Key_H} << "ふつうの速さ";
    }
    void readerIsTold()
    {
        QFETCH(int, ticks);
        QFETCH(QList<int>, keys);
        QFETCH(QString, words);
        forms::Application application;
        Form1 form(application);
        startFullFall(form);
        runTicks(form, ticks);
        for (int key : keys)
            pressKey(form, Qt::Key(key));
        QCOMPARE(picturecopy::announced(form), words);
    }
};

QTEST_MAIN(PauseTest)

#include "pause_test.moc"
