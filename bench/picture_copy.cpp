// SPDX-License-Identifier: MIT
// From Ctrl+Shift+C to the PNG image on the clipboard, in each program's busiest window:
// the picture drawn afresh at 200 % and encoded (polyplot's put on paper first). The counter is the PNG's size.
#include "application.h"
#include "balldrop_form1.h"
#include "program.h"
#include "quadshift_program.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Expects a window already shown and filled by the caller. Nothing in the loop changes it, so each
// round copies the same content.
void copyByKey(benchmark::State& state, QWidget& window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active: the key would not reach it");
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Fetching the bytes inside the loop counts any encoding left until the data is asked for.
        // A size of 0 would mean the clipboard offered no PNG.
        bytes = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")).size();
    }
    state.counters["png_bytes"] = double(bytes);
}

void CopyGraphWindow(benchmark::State& state)
{
    quadshift::Program program;
    program.form3.row(0).box.click();
    program.form3.Command1.click();
    for (int i = 0; i < 4; ++i)
        program.form1.Command1.click();
    copyByKey(state, program.form1);
}
BENCHMARK(CopyGraphWindow)->Unit(benchmark::kMillisecond);

// Maximised, the window's surface is larger than the laid-out area the copy shows, and the
// box holds the focus with its value selected, which the copy draws without.
void CopyMaximisedGraphWindow(benchmark::State& state)
{
    quadshift::Program program;
    program.form3.row(0).box.click();
    program.form3.Command1.click();
    program.form1.showMaximized();
    program.form1.Text1.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&program.form1.Text1, Qt::Key_Up);
    copyByKey(state, program.form1);
}
BENCHMARK(CopyMaximisedGraphWindow)->Unit(benchmark::kMillisecond);

void CopyFall(benchmark::State& state)
{
    forms::Application application;
    balldrop::Form1 form(application);
    form.ShowWindow();
    form.Option1.click();
    form.Option3.setValue(true);
    form.Option6.setValue(true);
    form.Command2.click();
    // Ticks are called directly, sparing the wait of 200 ms for each; an interval of 0 marks the
    // end of the fall.
    while (form.Timer1.Interval() != 0)
        form.Timer1_Timer();
    copyByKey(state, form);
}
BENCHMARK(CopyFall)->Unit(benchmark::kMillisecond);

void CopyScreen(benchmark::State& state)
{
    screen::Screen screen;
    polyplot::Program program{screen};
    screen.show();
    screen.PsWINDOW1(50, -50, 550, 400);
    screen.PsCLS(screen::Clear::All);
    program.GRID();
    program.MM = 40;
    program.B = 1; // y = x³ - 9x
    program.D = -9;
    // Plots over the grid with the coefficients just set: at x = 3, 27 - 27 = 0, so the curve
    // crosses the axis there.
    program.PLOT();
    copyByKey(state, screen);
}
BENCHMARK(CopyScreen)->Unit(benchmark::kMillisecond);

} // namespace
