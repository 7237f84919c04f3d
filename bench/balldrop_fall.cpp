// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"

#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

using namespace balldrop;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Real falls from the press of the one-second button, with the scale, every row and the
// trail balls on: how far each tick interval strays from 200 ms, and how long the press
// takes to reach tick 35, the last move, which should be 7000 ms.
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
            const double deviation = std::abs(millisecondsBetween(previous, tick) - 200);
            deviationSum += deviation;
            largestDeviation = std::max(largestDeviation, deviation);
            ++intervals;
            previous = tick;
        }
        const double toLastMove = millisecondsBetween(pressed, ticks.at(34));
        toLastMoveSum += toLastMove;
        largestMiss = std::max(largestMiss, std::abs(toLastMove - 7000));
        state.SetIterationTime(toLastMove / 1000);
    }
    state.counters["ticks_per_fall"] = double(intervals) / double(state.iterations());
    state.counters["mean_dev_ms"] = deviationSum / intervals;
    state.counters["max_dev_ms"] = largestDeviation;
    state.counters["to_tick35_ms"] = toLastMoveSum / double(state.iterations());
    state.counters["max_miss_7000_ms"] = largestMiss;
}
BENCHMARK(BM_RealFall)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
