// SPDX-License-Identifier: MIT
#include "sidethread.h"
#include "startahead.h"

#include <QGuiApplication>
#include <QTest>
#include <atomic>
#include <sched.h>

using namespace windowing;

namespace {

// Restricts the calling thread to the processors given for its lifetime.
class Confined {
public:
    // Zero stands for the calling thread in both calls, so the object must be destroyed on the
    // thread that made it.
    explicit Confined(const cpu_set_t& processors)
    {
        // The old set is read before the new one is applied; the other way round the destructor
        // would restore the restriction itself.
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

// Tries the side thread and the early start mostly with no application around them; only the last
// test makes one, for itself. What the side thread leaves behind is read after join().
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
        // Two addresses in one list: the first is a plain socket, yet the launching one behind it
        // makes the answer false.
        QTest::newRow("launched if the socket fails") << QByteArray("unix:path=/x;autolaunch:") << false;
    }

    void sessionBusNamedWhereNoProgramIsStarted()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, named);
        QCOMPARE(sessionBusNamed(address), named);
    }

    void sideThreadStartsOffItsStartersProcessor()
    {
        const cpu_set_t allowed = allowedProcessors();
        // With a single processor there is no other to start on, and keptOff() would be -1, as the
        // one-processor test below expects.
        if (CPU_COUNT(&allowed) < 2)
            QSKIP("the test may use one processor only");
        // One round could pass by luck, as the scheduler may pick another processor anyway; ten
        // make that unlikely.
        for (int round = 0; round < 10; ++round) {
            SideThread side([] {});
            QVERIFY(side.started());
            const int keptOff = side.keptOff();
            QVERIFY(keptOff >= 0);
            side.join();
            QVERIFY(side.startedOn() >= 0);
            QVERIFY2(side.startedOn() != keptOff,
                     qPrintable(QString("round %1 started on %2").arg(round).arg(keptOff)));
        }
    }

    // Its threads may go where its starter may: Qt's own bus thread, started by it, must
    // not be kept off a processor for the program's life.
    void sideThreadMayThenRunAnywhere()
    {
        cpu_set_t mayRunOn;
        CPU_ZERO(&mayRunOn);
        // The set is filled in on the side thread itself, so it must not be read before join().
        SideThread side([&mayRunOn] { sched_getaffinity(0, sizeof mayRunOn, &mayRunOn); });
        side.join();
        const cpu_set_t allowed = allowedProcessors();
        QVERIFY(CPU_EQUAL(&mayRunOn, &allowed));
    }

    void sideThreadRunsWhereOnlyOneProcessorMay()
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        // The processor the test is running on is surely one it may use, so the narrowed set is a
        // valid one.
        CPU_SET(sched_getcpu(), &one);
        const Confined confined(one);
        // Declared before the side thread, so that it outlives the thread that writes to it.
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

    // The object is made before the application and finished while the application exists; the
    // second finish() must pass without an exception.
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

// No application is made by this main, which endsWithoutAnApplication() relies on.
QTEST_APPLESS_MAIN(StartAheadTest)
#include "startahead_test.moc"
