// SPDX-License-Identifier: MIT
// Speed of the polynomial plotter: plotting a curve, redrawing the grid, a key reaching the
// screen, and the processor time the program takes while it waits in the key menu.
#include "program.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

using screen::Clear;

// The program's screen after the introduction: window coordinates set and the grid drawn.
struct GridScreen {
    screen::Screen screen;
    polyplot::Program program{screen};

    GridScreen()
    {
        screen.show();
        screen.PsWINDOW1(50, -50, 550, 400);
        screen.PsCLS(Clear::All);
        program.GRID();
        screen.repaint();
    }
};

void PlotCurve(benchmark::State& state)
{
    GridScreen grid;
    grid.program.MM = 40;
    grid.program.B = 1; // y = x³ - 9x
    grid.program.D = -9;
    for (auto _ : state) {
        grid.program.PLOT();
        grid.screen.repaint();
        state.PauseTiming();
        grid.screen.PsCLS(Clear::All);
        grid.program.GRID();
        state.ResumeTiming();
    }
}
BENCHMARK(PlotCurve)->Unit(benchmark::kMillisecond);

void RedrawGrid(benchmark::State& state)
{
    GridScreen grid;
    for (auto _ : state) {
        grid.screen.PsCLS(Clear::All);
        grid.program.GRID();
        grid.screen.repaint();
    }
}
BENCHMARK(RedrawGrid)->Unit(benchmark::kMillisecond);

// Notes when the screen receives a key and when it next paints.
class KeyToPaint : public QObject {
public:
    QElapsedTimer clock;
    qint64 keyAt = -1;
    qint64 paintedAt = -1;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keyAt = clock.nsecsElapsed();
        else if (event->type() == QEvent::Paint && keyAt >= 0 && paintedAt < 0)
            paintedAt = clock.nsecsElapsed();
        return false;
    }
};

// From a key press arriving while the program sleeps in a key wait to the echo being painted.
void KeyToScreen(benchmark::State& state)
{
    GridScreen grid;
    screen::Screen& screen = grid.screen;
    KeyToPaint watch;
    watch.clock.start();
    screen.installEventFilter(&watch);
    for (auto _ : state) {
        watch.keyAt = watch.paintedAt = -1;
        QTimer::singleShot(3, &screen, [&] { QTest::keyClick(&screen, '5'); }); // typed while the wait sleeps
        QString key;
        do {
            key = screen.PfINKEY24();
            screen.PbCheckTrapMsg();
        } while (key.isEmpty());
        screen.PsLOCATE(0, 0);
        screen.PsPRINTs(key);
        screen.PsPRINTend();
        while (watch.paintedAt < 0)
            screen.PfINKEY24();
        state.SetIterationTime((watch.paintedAt - watch.keyAt) / 1e9);
    }
}
BENCHMARK(KeyToScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The whole program, typed to its key menu, left waiting there for a few seconds.
void IdleInKeyMenu(benchmark::State& state)
{
    constexpr double idleSeconds = 3;
    for (auto _ : state) {
        screen::Screen screen;
        screen.show();
        int waits = 0;
        double cpuStart = 0;
        QElapsedTimer wall;
        double cpuPercent = 0;
        QObject::connect(&screen, &screen::Screen::waitingForKey, &screen, [&] {
            switch (++waits) {
            case 1:
                QTest::keyClick(&screen, 'x');
                break;
            case 2:
                QTest::keyClicks(&screen, "0,1,0,-9,0\r");
                break;
            case 3:
                cpuStart = processSeconds();
                wall.start();
                break;
            default:
                if (wall.elapsed() >= idleSeconds * 1000) {
                    cpuPercent = 100 * (processSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
                    QTest::keyClick(&screen, '1');
                }
            }
        });
        polyplot::Program(screen).run();
        state.counters["cpu_percent"] = cpuPercent;
        state.counters["polls_per_second"] = (waits - 3) / idleSeconds;
    }
}
BENCHMARK(IdleInKeyMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
