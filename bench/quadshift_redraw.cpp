// SPDX-License-Identifier: MIT
// How long a graph window takes to redraw everything and to follow one drag step, each
// until the window has been painted, at 100 % and zoomed to the same number of device
// pixels, each also as a multiple of the floor for a picture of that size (one fill and
// one full copy of an image), measured in the same run; beside them the floor itself and
// one zoom step from the key to the painted window.
#include "application.h"
#include "quadshift_program.h"
#include "zoomsteps.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>

using namespace quadshift;

namespace {

// The program's own windows, in the advanced window with p = 2 and q = -3, shown at the
// zoom and exposed at the given size in device pixels.
struct AdvancedWindow {
    Program program;
    Form4& form4 = program.form4;

    AdvancedWindow(QSize pixels, int percent)
    {
        program.form3.Command2.click(); // the advanced window, as the title window opens it
        program.application.zoom().setPercent(percent);
        form4.resize(pixels);
        form4.Text1.setText("2");
        form4.Text4.setText("-3");
        QApplication::processEvents(); // shown and exposed: a repaint paints
        form4.repaint();
    }
    AdvancedWindow(const AdvancedWindow&) = delete;
    AdvancedWindow& operator=(const AdvancedWindow&) = delete;
};

QSize sizeOf(const benchmark::State& state)
{
    return {int(state.range(0)), int(state.range(1))};
}

void fillAndCopy(QImage& picture, QImage& copy)
{
    picture.fill(Qt::white);
    std::memcpy(copy.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
    benchmark::DoNotOptimize(copy.constBits());
}

// The floor for a picture of that size, in seconds: the median of a few rounds.
double floorSeconds(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QImage copy(size, QImage::Format_RGB32);
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        fillAndCopy(picture, copy);
        rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(rounds.begin(), rounds.begin() + rounds.size() / 2, rounds.end());
    return rounds[rounds.size() / 2];
}

// The time of one iteration as a multiple of the floor measured now.
void reportFloorMultiple(benchmark::State& state)
{
    state.counters["toFloor"] = benchmark::Counter(
        floorSeconds(sizeOf(state)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// At 100 %, and zoomed so that the client area covers the same device pixels.
void sizesAndZooms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({749, 506, 100})->Args({3840, 2160, 100})->Args({3840, 2160, 200});
    benchmark->ArgNames({"width", "height", "zoom"})->Unit(benchmark::kMillisecond);
}

void fullRedraw(benchmark::State& state)
{
    AdvancedWindow window(sizeOf(state), int(state.range(2)));
    for (auto _ : state) {
        window.form4.DrawFrame();
        window.form4.repaint();
    }
    reportFloorMultiple(state);
}
BENCHMARK(fullRedraw)->Apply(sizesAndZooms);

void dragStep(benchmark::State& state)
{
    AdvancedWindow window(sizeOf(state), int(state.range(2)));
    const QPoint grabbed(400, 300);
    QTest::mousePress(&window.form4, Qt::LeftButton, {}, grabbed);
    bool right = false;
    for (auto _ : state) {
        right = !right; // back and forth, so the view stays near the origin
        QTest::mouseMove(&window.form4, grabbed + QPoint(right ? 10 : 0, 0));
        window.form4.repaint();
    }
    reportFloorMultiple(state);
}
BENCHMARK(dragStep)->Apply(sizesAndZooms);

// Ctrl+= from 175 % to 200 % in the window laid out at 749 × 506, until it is painted.
void zoomStep(benchmark::State& state)
{
    AdvancedWindow window(windowing::zoomedSize({749, 506}, 1.75), 175);
    for (auto _ : state) {
        QTest::keyClick(&window.form4, Qt::Key_Equal, Qt::ControlModifier);
        window.form4.repaint();
        state.PauseTiming();
        QTest::keyClick(&window.form4, Qt::Key_Minus, Qt::ControlModifier);
        window.form4.repaint();
        state.ResumeTiming();
    }
    if (window.program.application.zoom().percent() != 175 || window.form4.width() != qRound(749 * 1.75))
        state.SkipWithError("the zoom keys did not zoom the window");
}
BENCHMARK(zoomStep)->Unit(benchmark::kMillisecond);

// What any redraw of a whole picture of that size costs at least.
void fillAndCopyFloor(benchmark::State& state)
{
    QImage picture(sizeOf(state), QImage::Format_RGB32);
    QImage copy(sizeOf(state), QImage::Format_RGB32);
    for (auto _ : state)
        fillAndCopy(picture, copy);
}
BENCHMARK(fillAndCopyFloor)->Args({749, 506})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

} // namespace
