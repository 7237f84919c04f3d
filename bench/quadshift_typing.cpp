// SPDX-License-Identifier: MIT
// How long a graph window's box takes, whatever it holds (up to a paste of 30,000
// characters), to take a paste, a typed character and a step by the Up key, each until
// the window has been painted, and to repaint alone. A frame is 16 ms.
#include "quadshift_program.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace quadshift;

namespace {

// What a pupil pastes: digits, a point among them.
QString pasted(qsizetype characters)
{
    QString text;
    text.reserve(characters);
    for (qsizetype i = 0; i < characters; ++i)
        text += i == characters / 2 ? QChar(u'.') : QChar(char16_t(u'1' + i % 9));
    return text;
}

struct Window {
    Program program;
    Form1& form = program.form1;
    forms::TextBox& box = form.Text1;

    Window()
    {
        form.ShowWindow();
        QApplication::setActiveWindow(&form);
        box.setFocus();
        QApplication::processEvents();
        form.repaint();
    }
    // Puts the text into the box as a paste does, and paints the window.
    void paste(const QString& text)
    {
        box.selectAll();
        box.insert(text);
        form.repaint();
    }
};

// Into the box as a window opens it, holding "0".
void paste(benchmark::State& state)
{
    Window window;
    const QString text = pasted(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        window.box.setText(QStringLiteral("0"));
        window.form.repaint();
        state.ResumeTiming();
        window.paste(text);
    }
}

// One key in a box holding the pasted text, until the window is painted again: a typed
// digit, or Up, which steps the value.
void keyAfterPaste(benchmark::State& state, Qt::Key key)
{
    Window window;
    const QString text = pasted(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        window.paste(text);
        state.ResumeTiming();
        QTest::keyClick(&window.box, key, Qt::NoModifier);
        window.form.repaint();
    }
}

void repaint(benchmark::State& state)
{
    Window window;
    window.paste(pasted(state.range(0)));
    for (auto _ : state)
        window.form.repaint();
}

void lengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1)->Arg(300)->Arg(3000)->Arg(30000)->ArgName("characters")->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(paste)->Apply(lengths);
BENCHMARK_CAPTURE(keyAfterPaste, typedCharacter, Qt::Key_5)->Apply(lengths);
BENCHMARK_CAPTURE(keyAfterPaste, stepKey, Qt::Key_Up)->Apply(lengths);
BENCHMARK(repaint)->Apply(lengths);
