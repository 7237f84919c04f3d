// How long a graph window takes to redraw everything and to follow one drag step, each
// until the window has been painted; beside them the floor for a picture of that size:
// one fill and one full copy of an image.
#include "quadshift_program.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstring>

using namespace quadshift;

namespace {

// The program's own windows, in the advanced window with p = 2 and q = -3, shown and
// exposed at the given client size.
struct AdvancedWindow {
    Program program;
    Form4& form4 = program.form4;

    explicit AdvancedWindow(QSize client)
    {
        program.form3.Command2.click(); // the advanced window, as the title window opens it
        form4.resize(client);
        form4.Text1.setText("2");
        form4.Text4.setText("-3");
        QApplication::processEvents(); // shown and exposed: a repaint paints
        form4.repaint();
    }
};

QSize sizeOf(const benchmark::State& state)
{
    return {int(state.range(0)), int(state.range(1))};
}

void fullRedraw(benchmark::State& state)
{
    AdvancedWindow window(sizeOf(state));
    for (auto _ : state) {
        window.form4.DrawFrame();
        window.form4.repaint();
    }
}
BENCHMARK(fullRedraw)->Args({749, 506})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void dragStep(benchmark::State& state)
{
    AdvancedWindow window(sizeOf(state));
    const QPoint grabbed(400, 300);
    QTest::mousePress(&window.form4, Qt::LeftButton, {}, grabbed);
    bool right = false;
    for (auto _ : state) {
        right = !right; // back and forth, so the view stays near the origin
        QTest::mouseMove(&window.form4, grabbed + QPoint(right ? 10 : 0, 0));
        window.form4.repaint();
    }
}
BENCHMARK(dragStep)->Args({749, 506})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// What any redraw of a whole picture of that size costs at least.
void fillAndCopyFloor(benchmark::State& state)
{
    QImage picture(sizeOf(state), QImage::Format_RGB32);
    QImage copy(sizeOf(state), QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        std::memcpy(copy.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(fillAndCopyFloor)->Args({749, 506})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

} // namespace
