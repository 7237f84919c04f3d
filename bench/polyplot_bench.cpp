// SPDX-License-Identifier: MIT
// Speed of the polynomial plotter: plotting a curve, redrawing the grid, a zoom step, a
// resize and a picture copy with many curves drawn, a key reaching the screen, and the
// processor time the program takes and how often it wakes while it waits in the key menu.
#include "lesson.h"
#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <sys/resource.h>

namespace {

namespace lesson = polyplot::lesson;
using screen::Clear;

// The program's screen after the introduction: window coordinates set and the grid drawn.
struct GridScreen {
    screen::Screen screen;
    polyplot::Program program{screen};

    GridScreen()
    {
        screen.show();
        screen.PsWINDOW1(lesson::windowLeft, lesson::windowTop, lesson::windowRight, lesson::windowBottom);
        screen.PsCLS(Clear::All);
        program.GRID();
        screen.repaint();
    }
};

void PlotCurve(benchmark::State& state)
{
    GridScreen grid;
    grid.program.MM = lesson::xUnit;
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

double residentMebibytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The grid with `curves` curves over it, lines and parabolas of many slopes, shown.
struct CurvesScreen : GridScreen {
    explicit CurvesScreen(benchmark::State& state)
    {
        program.MM = lesson::xUnit;
        const auto curves = state.range(0);
        for (int curve = 0; curve < curves; ++curve) {
            program.C = float(curve % 5 - 2) / 4;
            program.D = float(curve % 11 - 5);
            program.E = float(curve % 13 - 6);
            program.PLOT();
        }
        screen.repaint();
        state.counters["resident_mib"] = residentMebibytes();
    }
};

// One step of the zoom keys, in and out in turn, with the repaint it brings.
void ZoomStep(benchmark::State& state)
{
    CurvesScreen curves(state);
    bool in = true;
    for (auto _ : state) {
        in ? curves.screen.zoomIn() : curves.screen.zoomOut();
        in = !in;
        curves.screen.repaint();
    }
}
BENCHMARK(ZoomStep)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// The window sized by the user, larger and smaller in turn: the picture at another step.
void Resize(benchmark::State& state)
{
    CurvesScreen curves(state);
    bool larger = true;
    for (auto _ : state) {
        curves.screen.resize(larger ? QSize(1300, 1200) : QSize(900, 800));
        larger = !larger;
        curves.screen.repaint();
    }
}
BENCHMARK(Resize)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// Ctrl+Shift+C to the PNG image on the clipboard.
void CopyPicture(benchmark::State& state)
{
    CurvesScreen curves(state);
    curves.screen.activateWindow();
    if (!QTest::qWaitForWindowActive(&curves.screen)) {
        state.SkipWithError("the window did not become active: the key would not reach it");
        return;
    }
    for (auto _ : state) {
        QTest::keyClick(&curves.screen, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")).size());
    }
}
BENCHMARK(CopyPicture)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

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
            screen.PbCheckTrapMsg();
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

// How many times the main thread has been switched out: each sleep it wakes from is one.
long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// The whole program, typed to its key menu, left waiting there for a few seconds.
void IdleInKeyMenu(benchmark::State& state)
{
    const auto idleMilliseconds = state.range(0);
    for (auto _ : state) {
        screen::Screen screen;
        screen.show();
        int waits = 0;
        double cpuStart = 0;
        long switchesStart = 0;
        QElapsedTimer wall;
        QObject::connect(&screen, &screen::Screen::waitingForKey, &screen, [&] {
            switch (++waits) {
            case 1:
                QTest::keyClick(&screen, 'x');
                break;
            case 2:
                QTest::keyClicks(&screen, "0,1,0,-9,0\r");
                break;
            case 3: // the key menu's first poll
                break;
            case 4: // about to sleep
                QTimer::singleShot(idleMilliseconds, &screen, [&] {
                    const double seconds = wall.nsecsElapsed() / 1e9;
                    state.counters["cpu_percent"] = 100 * (processSeconds() - cpuStart) / seconds;
                    // Less the one that ends the sleep now.
                    state.counters["wakeups_per_second"] = (contextSwitches() - switchesStart - 1) / seconds;
                    state.counters["polls_per_second"] = (waits - 4) / seconds;
                    QTest::keyClick(&screen, '1');
                });
                cpuStart = processSeconds();
                switchesStart = contextSwitches();
                wall.start();
                break;
            }
        });
        polyplot::Program(screen).run();
    }
}
BENCHMARK(IdleInKeyMenu)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
