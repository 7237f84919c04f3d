// SPDX-License-Identifier: MIT
#include "sidethread.h"
#include "startahead.h"

#include <QGuiApplication>
#include <QTest>
#include <atomic>
#include <chrono>
#include <sched.h>
#include <set>

using namespace windowing;

namespace {

// The processors a thread ran on over a few milliseconds of work, long enough for the
// scheduler to move it.
std::set<int> processorsOfBusyWork()
{
    std::set<int> processors;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
    while (std::chrono::steady_clock::now() < end)
        processors.insert(sched_getcpu());
    return processors;
}

// Restricts the calling thread to the processors given for its lifetime.
class Confined {
public:
    explicit Confined(const cpu_set_t& processors)
    {
        sched_getaffinity(0, sizeof before_, &before_);
        sched_setaffinity(0, sizeof processors, &processors);
    }
    ~Confined() { sched_setaffinity(0, sizeof before_, &before_); }

private:
    cpu_set_t before_;
};

cpu_set_t allowedProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    return allowed;
}

} // namespace

class StartAheadTest : public QObject {
    Q_OBJECT

private slots:
    void sessionBusNamedWhereNoProgramIsStarted_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("named");
        QTest::newRow("a socket") << QByteArray("unix:path=/run/user/1000/bus") << true;
        QTest::newRow("an abstract socket") << QByteArray("unix:abstract=/tmp/dbus-x,guid=1f") << true;
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("launched") << QByteArray("autolaunch:") << false;
        QTest::newRow("launched in a scope") << QByteArray("autolaunch:scope=*user") << false;
        QTest::newRow("launched if the socket fails") << QByteArray("unix:path=/x;autolaunch:") << false;
    }

    void sessionBusNamedWhereNoProgramIsStarted()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, named);
        QCOMPARE(sessionBusNamed(address), named);
    }

    void sideThreadStaysOffItsStartersProcessor()
    {
        const cpu_set_t allowed = allowedProcessors();
        if (CPU_COUNT(&allowed) < 2)
            QSKIP("the test may use one processor only");
        for (int round = 0; round < 10; ++round) {
            std::set<int> ranOn;
            SideThread side([&ranOn] { ranOn = processorsOfBusyWork(); });
            QVERIFY(side.started());
            const int keptOff = side.keptOff();
            QVERIFY(keptOff >= 0);
            side.join();
            QVERIFY(!ranOn.empty());
            QVERIFY2(!ranOn.count(keptOff), qPrintable(QString("round %1 ran on %2").arg(round).arg(keptOff)));
        }
    }

    void sideThreadRunsWhereOnlyOneProcessorMay()
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        const Confined confined(one);
        std::atomic<bool> ran = false;
        SideThread side([&ran] { ran = true; });
        QVERIFY(side.started());
        QCOMPARE(side.keptOff(), -1);
        side.join();
        QVERIFY(ran);
    }

    // Ended before any application is made (a program leaving early), the side thread
    // must neither wait for one for ever nor ask Qt for fonts without one.
    void endsWithoutAnApplication()
    {
        QVERIFY(!QCoreApplication::instance());
        {
            const StartAhead ahead;
        }
    }

    void finishesOnceHoweverOftenAsked()
    {
        StartAhead ahead;
        int argc = 1;
        char name[] = "startahead_test";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        ahead.finish();
        QVERIFY_THROWS_NO_EXCEPTION(ahead.finish());
    }
};

QTEST_APPLESS_MAIN(StartAheadTest)
#include "startahead_test.moc"
