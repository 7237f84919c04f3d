// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"
#include "fall.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

using namespace balldrop;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int lastMove = lesson::fall.lastMovingTick();
constexpr double fallMilliseconds = lesson::fall.seconds * 1000.0;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Real falls from the press of the one-second button, with the scale, every row and the
// trail balls on: how far each tick interval strays from its length, and how long the press
// takes to reach the last move, which should be the fall's length.
void BM_RealFall(benchmark::State& state)
{
    forms::Application application;
    Form1 form(application);
    form.ShowWindow();
    form.Option1.setValue(true);
    form.Option3.setValue(true);
    form.Option6.setValue(true);

    double deviationSum = 0;
    double largestDeviation = 0;
    int intervals = 0;
    double toLastMoveSum = 0;
    double largestMiss = 0;
    for (auto _ : state) {
        std::vector<Clock::time_point> ticks;
        QEventLoop loop;
        // Connected after the window's own handler, so each time is taken once the tick's work is done.
        QObject::connect(&form.Timer1, &forms::Timer::Tick, &loop, [&] {
            ticks.push_back(Clock::now());
            if (form.Timer1.Interval() == 0)
                loop.quit();
        });
        const Clock::time_point pressed = Clock::now();
        form.Command2.click();
        loop.exec();

        Clock::time_point previous = pressed;
        for (Clock::time_point tick : ticks) {
            const double deviation = std::abs(millisecondsBetween(previous, tick) - fall::tickMilliseconds);
            deviationSum += deviation;
            largestDeviation = std::max(largestDeviation, deviation);
            ++intervals;
            previous = tick;
        }
        const double toLastMove = millisecondsBetween(pressed, ticks.at(lastMove - 1));
        toLastMoveSum += toLastMove;
        largestMiss = std::max(largestMiss, std::abs(toLastMove - fallMilliseconds));
        state.SetIterationTime(toLastMove / 1000);
    }
    state.counters["ticks_per_fall"] = double(intervals) / double(state.iterations());
    state.counters["mean_dev_ms"] = deviationSum / intervals;
    state.counters["max_dev_ms"] = largestDeviation;
    state.counters["to_last_move_ms"] = toLastMoveSum / double(state.iterations());
    state.counters["max_miss_ms"] = largestMiss;
}
BENCHMARK(BM_RealFall)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A real fall held for 300 ms at a moment into the tick after tick 10: how much later than
// the fall's length plus the time held the press reaches the last move.
void BM_HeldFall(benchmark::State& state)
{
    const int moment = int(state.range(0));
    forms::Application application;
    Form1 form(application);
    form.ShowWindow();
    double lateSum = 0;
    double largestLate = 0;
    for (auto _ : state) {
        Clock::time_point held;
        Clock::time_point resumed;
        Clock::time_point lastMoved;
        QEventLoop loop;
        QObject::connect(&form.Timer1, &forms::Timer::Tick, &loop, [&] {
            if (form.tickCount == 10) {
                QTimer::singleShot(moment, Qt::PreciseTimer, &loop, [&] {
                    form.PauseOrResume();
                    held = Clock::now();
                    QTimer::singleShot(300, Qt::PreciseTimer, &loop, [&] {
                        resumed = Clock::now();
                        form.PauseOrResume();
                    });
                });
            }
            if (form.tickCount == lastMove)
                lastMoved = Clock::now();
            if (form.Timer1.Interval() == 0)
                loop.quit();
        });
        const Clock::time_point pressed = Clock::now();
        form.Command2.click();
        loop.exec();
        const double late =
            millisecondsBetween(pressed, lastMoved) - millisecondsBetween(held, resumed) - fallMilliseconds;
        lateSum += late;
        largestLate = std::max(largestLate, late);
        state.SetIterationTime(millisecondsBetween(pressed, lastMoved) / 1000);
    }
    state.counters["mean_late_ms"] = lateSum / double(state.iterations());
    state.counters["max_late_ms"] = largestLate;
}
BENCHMARK(BM_HeldFall)
    ->ArgName("held_at_ms")
    ->Arg(0)
    ->Arg(20)
    ->Arg(100)
    ->Arg(180)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// A whole repaint of the window in the middle of a fall with the scale, every row and the
// trail balls, at a zoom; with the two pictures shown or hidden, which leaves the rest of
// the window's drawing.
void BM_FullRepaint(benchmark::State& state)
{
    forms::Application application;
    Form1 form(application);
    form.ShowWindow();
    application.zoom().setPercent(int(state.range(0)));
    form.Option1.click();
    form.Option3.setValue(true);
    form.Option6.setValue(true);
    form.Command2.click();
    form.Timer1.setEnabled(false);
    for (int tick = 0; tick < 20; ++tick)
        form.Timer1_Timer();
    const bool pictures = state.range(1) != 0;
    form.Picture1.setVisible(pictures);
    form.Picture2.setVisible(pictures);
    QApplication::processEvents();
    form.repaint(); // the first painting at a zoom draws the pictures for it
    for (auto _ : state)
        form.repaint();
}
BENCHMARK(BM_FullRepaint)
    ->ArgNames({"zoom", "pictures"})
    ->ArgsProduct({{100, 200, 300}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
