// SPDX-License-Identifier: MIT
#pragma once

// The seeded step loop of the monkey tests of the windows, and the steps every window
// takes alike.

#include "monkey.h"

#include <QSize>
#include <QTest>
#include <QWidget>
#include <random>

namespace monkey {

// Runs `count` steps, each `step(random, where)` with the seed's generator and a label
// naming the seed and the step, under the watchdog; stops at the first failure. Returns
// the generator, for what the test does after the steps.
template <typename Step>
std::mt19937 runSteps(unsigned seed, int count, Step step)
{
    std::mt19937 random(seed);
    Watchdog watchdog(seed);
    for (int i = 0; i < count && !QTest::currentTestFailed(); ++i) {
        watchdog.step();
        step(random, QString("seed %1, step %2").arg(seed).arg(i));
    }
    return random;
}

// Resizes the window to any size below `bound`.
inline void resizeBelow(QWidget& window, std::mt19937& random, QSize bound)
{
    window.resize(int(random() % bound.width()), int(random() % bound.height()));
}

inline void minimiseAndRestore(QWidget& window)
{
    window.showMinimized();
    window.showNormal();
}

} // namespace monkey
