// SPDX-License-Identifier: MIT
// How long the windows a learner opens after the start take to show the first time, from
// the press of the button that opens them until they have been painted: quadshift's Form1,
// Form2 and Form4 from the title window, each in a program just started, and balldrop's
// first fall, from the press of its button through the first tick until painted. Fonts
// stay loaded in the process from one round to the next; the first round, in a process
// of its own as run-all runs each case, is the first showing after a real start
// (counter first_ms).
#include "application.h"
#include "balldrop_form1.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

namespace {

// A program just started: its application object and its windows.
struct Started {
    forms::Application application;
    quadshift::Windows windows{application};
};

// Runs `act`, then the event loop until the window named `window` has been painted; the
// seconds that took.
double secondsUntilPainted(const QString& window, const std::function<void()>& act)
{
    struct Watch : QObject {
        QString name;
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->objectName() == name && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->isWindow())
                painted = true;
            return false;
        }
    } watch;
    watch.name = window;
    QApplication::processEvents();
    qApp->installEventFilter(&watch);
    const auto start = std::chrono::steady_clock::now();
    act();
    QElapsedTimer bound;
    bound.start();
    while (!watch.painted && bound.elapsed() < 5000)
        QApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    qApp->removeEventFilter(&watch);
    return std::chrono::duration<double>(end - start).count();
}

void exposed(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("%s was not exposed", qPrintable(window.objectName()));
}

// Each round's seconds as its time, the first round's also as the counter first_ms.
void record(benchmark::State& state, double seconds)
{
    state.SetIterationTime(seconds);
    if (!state.counters.count("first_ms"))
        state.counters["first_ms"] = seconds * 1000;
}

void firstShow(benchmark::State& state, const char* window, void (*before)(quadshift::Windows&),
               void (*open)(quadshift::Windows&))
{
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        before(started->windows);
        record(state, secondsUntilPainted(QString::fromLatin1(window), [&] { open(started->windows); }));
        started.reset();
        QApplication::processEvents();
    }
}

void paintedTitle(quadshift::Windows& windows)
{
    exposed(windows.window<quadshift::Form3>());
}

void Form1(benchmark::State& state)
{
    firstShow(state, "Form1", paintedTitle, [](quadshift::Windows& windows) {
        windows.window<quadshift::Form3>().row(0).box.click();
        windows.window<quadshift::Form3>().Command1.click();
    });
}

void Form2(benchmark::State& state)
{
    firstShow(state, "Form2", paintedTitle, [](quadshift::Windows& windows) {
        windows.window<quadshift::Form3>().row(1).box.click();
        windows.window<quadshift::Form3>().Command1.click();
    });
}

void Form4(benchmark::State& state)
{
    // The advanced button shows after a first start: y = x² + 3 and back to the title.
    firstShow(
        state, "Form4",
        [](quadshift::Windows& windows) {
            windows.window<quadshift::Form3>().row(0).box.click();
            windows.window<quadshift::Form3>().Command1.click();
            exposed(windows.window<quadshift::Form1>());
            windows.window<quadshift::Form1>().Command7.click();
            exposed(windows.window<quadshift::Form3>());
        },
        [](quadshift::Windows& windows) { windows.window<quadshift::Form3>().Command2.click(); });
}

void BalldropFirstFall(benchmark::State& state)
{
    for (auto _ : state) {
        forms::Application application;
        auto form = std::make_unique<balldrop::Form1>(application);
        form->ShowWindow();
        exposed(*form);
        record(state, secondsUntilPainted(QStringLiteral("Form1"), [&] {
                   form->Command2.click();
                   form->Timer1_Timer(); // the first tick, without waiting for it
               }));
        form.reset();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Form1)->Name("FirstShow/quadshift/Form1")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(Form2)->Name("FirstShow/quadshift/Form2")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(Form4)->Name("FirstShow/quadshift/Form4")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BalldropFirstFall)
    ->Name("FirstShow/balldrop/first_fall")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
