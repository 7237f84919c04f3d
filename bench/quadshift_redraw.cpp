// How long a graph window takes to redraw everything, and to follow one drag step.
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QTest>
#include <benchmark/benchmark.h>

using namespace quadshift;

namespace {

struct RedrawnForm4 : Form4 {
    using Form4::Form4;
    void redrawAll()
    {
        Cls();
        DrawFrame();
    }
};

struct Program {
    Windows windows;
    Form1 form1{windows};
    Form2 form2{windows};
    Form3 form3{windows};
    RedrawnForm4 form4{windows};

    explicit Program(QSize client)
    {
        windows = {&form1, &form2, &form3, &form4};
        form1.Load();
        form4.Show();
        form4.resize(client);
        form4.Text1.setText("2");
        form4.Text4.setText("-3");
    }
};

void fullRedraw(benchmark::State& state)
{
    Program program(QSize(int(state.range(0)), int(state.range(1))));
    for (auto _ : state) {
        program.form4.redrawAll();
        program.form4.repaint();
    }
}
BENCHMARK(fullRedraw)->Args({749, 506})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void dragStep(benchmark::State& state)
{
    Program program(QSize(749, 506));
    QTest::mousePress(&program.form4, Qt::LeftButton, {}, QPoint(400, 300));
    bool right = false;
    for (auto _ : state) {
        right = !right; // back and forth, so the view stays near the origin
        QTest::mouseMove(&program.form4, QPoint(right ? 410 : 400, 300));
        program.form4.repaint();
    }
}
BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);

} // namespace
