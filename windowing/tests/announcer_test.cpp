// SPDX-License-Identifier: MIT
#include "accessible_tree.h"
#include "announcer.h"

#include <QApplication>
#include <QTest>

class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(readers::readersAreThere()); }

    // A reader is shown one notification for a step, with the step's last words, and
    // told of no name change; the notification hides again, so that a window shown again
    // does not show it again.
    void oneNotificationForAStep()
    {
        QWidget window;
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        windowing::Announcer announcer(window);
        readers::EventSpy spy;
        announcer.announce(QStringLiteral("b は 1"));
        announcer.announce(QStringLiteral("b は 1.5"));
        QTest::qWait(200); // a few turns of the event loop
        QVERIFY(announcer.isHidden());
        QCOMPARE(spy.take({QAccessible::ObjectShow, QAccessible::NameChanged}),
                 QStringList{QStringLiteral("ObjectShow Notification b は 1.5")});
    }
};

QTEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
