// SPDX-License-Identifier: MIT
// How much resident memory 1,000 showings and hidings of a graph window take while a
// screen reader's bridge is on, after 100 to warm up. Run on a desktop with the
// accessibility bus (testing/atspi/run-under-bus); elsewhere Qt keeps no accessible
// objects and the case is skipped.
#include "quadshift_program.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace quadshift;

namespace {

double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    }
    return 0;
}

void showAndHide(Form1& window, int times)
{
    for (int i = 0; i < times; ++i) {
        window.ShowWindow();
        QCoreApplication::processEvents();
        window.HideWindow();
        QCoreApplication::processEvents();
    }
}

void BM_ShowHideWithReader(benchmark::State& state)
{
    Program program;
    program.form3.row(0).box.click();
    // The bridge turns on once it has heard from the bus.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        state.SkipWithError("no accessibility bus");
        return;
    }
    // Each object made once, the caches at their size.
    showAndHide(program.form1, 100);
    double grown = 0;
    for (auto _ : state) {
        const double before = residentKiB();
        showAndHide(program.form1, 1000);
        grown = residentKiB() - before;
    }
    state.counters["KiB_per_1000"] = grown;
}
BENCHMARK(BM_ShowHideWithReader)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
