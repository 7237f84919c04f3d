// SPDX-License-Identifier: MIT
#pragma once

// What the seeded monkey tests of every program share.

#include <QKeyEvent>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <thread>

namespace monkey {

// Ends the run, naming the seed and the step, when the program stops answering: a step
// that has not come back after ten seconds.
class Watchdog {
public:
    explicit Watchdog(unsigned seed)
        : seed_(seed), thread_([this] {
              long lastSeen = -1;
              for (int quiet = 0; !stop_; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
                  const long seen = steps_;
                  quiet = seen == lastSeen ? quiet + 1 : 0;
                  lastSeen = seen;
                  if (quiet > 100) {
                      std::fprintf(stderr, "no answer for 10 s: seed %u, step %ld\n", seed_, seen);
                      std::abort();
                  }
              }
          })
    {
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }

    void step() { ++steps_; }
    long steps() const { return steps_; }

private:
    unsigned seed_;
    std::atomic<bool> stop_{false};
    std::atomic<long> steps_{0};
    std::thread thread_;
};

// The test's rows: the given seeds, or only MONKEY_SEED when it is set, to replay a failure.
inline void addSeedRows(std::initializer_list<unsigned> seeds)
{
    QTest::addColumn<unsigned>("seed");
    const QByteArray chosen = qgetenv("MONKEY_SEED");
    if (!chosen.isEmpty()) {
        QTest::newRow("chosen") << chosen.toUInt();
        return;
    }
    for (unsigned seed : seeds)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

// Types any text as key presses, control characters and full-width letters included
// (QTest's own typing takes ASCII only); a carriage return is the Enter key.
inline void typeText(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        if (c == u'\r') {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
}

} // namespace monkey
