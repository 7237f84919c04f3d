// SPDX-License-Identifier: MIT
#include "application.h"
#include "legibility.h"
#include "window_testing.h"

#include <QApplication>
#include <QTimer>

using namespace balldrop;

namespace {

// Works the window from the keyboard and checks what follows: which option has the focus on
// opening, that Return or keypad Enter on a drop button starts a fall, and that Return on the end
// button quits the program. Button presses go through pressWithKey, which activates the window and
// focuses the button before it sends the key, because Qt gives keyboard focus only inside the
// active window.
void pressWithKey(forms::CommandButton& button, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(button.window());
    button.setFocus();
    QTest::keyClick(&button, key, modifiers);
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    // On the first group's chosen option, not its first one.
    void opensOnItsFirstChosenOptionMarked()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QApplication::setActiveWindow(&form);
        QCOMPARE(QApplication::focusWidget(), &form.Option2);
        const QImage frame = form.Frame1.grab().toImage();
        // geometry() is in the parent's coordinates, so it can index the frame's own picture
        // directly. The pixel read is the last one inside the option's right edge, at mid-height.
        const QRect place = form.Option2.geometry();
        const QColor mark = frame.pixelColor(place.right(), place.center().y());
        QVERIFY2(legibility::contrast(mark, forms::bgrColor(0x00FFC0C0)) >= 3, qPrintable(mark.name()));
    }

    void returnAndEnterDrop_data()
    {
        QTest::addColumn<bool>("everySecond");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return on every second") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter on every second second") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void returnAndEnterDrop()
    {
        QFETCH(bool, everySecond);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QVERIFY(!form.Timer1.isTicking());
        pressWithKey(everySecond ? form.Command2 : form.Command3, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(form.Timer1.isTicking());
        runTicks(form, expected::tickOf(1));
        QCOMPARE(form.Label1.Caption(), expected::caption(expected::tickOf(1)));
    }

    void returnOnTheEndButtonEnds()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QTimer::singleShot(0, &form, [&form] { pressWithKey(form.Command1, Qt::Key_Return, Qt::NoModifier); });
        // If Return does not quit, this ends the event loop after two seconds with code 1, so that
        // the comparison with 0 fails and the test does not hang.
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(application.ended());
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
