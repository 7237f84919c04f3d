// SPDX-License-Identifier: MIT
// The falling-ball window as a screen reader meets it: its pictures by what they show,
// the printed rows as text while they stand, and a word to readers at each new second.
#include "accessible_tree.h"
#include "application.h"
#include "window_testing.h"

using namespace balldrop;
using namespace balldrop::expected;
using readers::EventSpy;
using readers::tree;
using readers::viewOf;

namespace {

// The printed rows, which follow the window's controls.
QStringList rowsRead(Form1& form)
{
    return tree(viewOf(&form)).filter(QRegularExpression("^StaticText .*ｍ$"));
}

// The printed rows of these whole seconds as the tree reads them.
QStringList rowsOf(const QList<int>& seconds)
{
    QStringList read;
    for (int s : seconds)
        read << "StaticText " + rows[s].trimmed();
    return read;
}

QList<QAccessible::Id> rowIds(Form1& form)
{
    QAccessibleInterface* view = viewOf(&form);
    QList<QAccessible::Id> ids;
    for (int i = 0; i < view->childCount(); ++i) {
        if (view->child(i)->text(QAccessible::Name).endsWith(u'ｍ'))
            ids << QAccessible::uniqueId(view->child(i));
    }
    return ids;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(readers::readersAreThere()); }

    void window()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QAccessibleInterface* view = viewOf(&form);
        QCOMPARE(readers::describe(view), "Window ４．関数(r.Salvi)");
        QCOMPARE(tree(view),
                 (QStringList{"Graphic 斜塔の上からボールを落とす人", "Graphic ボールを見上げる子ども",
                              "Grouping 目盛り", "  RadioButton あり", "  RadioButton なし", "Grouping データ表示",
                              "  RadioButton すべて", "  RadioButton 前半のみ", "  RadioButton なし",
                              "Grouping ボールの跡", "  RadioButton 残す", "  RadioButton 残さない", "StaticText □秒",
                              "Button 　ボール落下　 (１秒毎)", "Button 　ボール落下　 (２秒毎)", "Button 終了"}));
    }

    void printedRows_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("first tick") << OneSecond << All << 1 << rowsOf({0});
        QTest::newRow("3 s, every second") << OneSecond << All << tickOf(3) << rowsOf({0, 1, 2, 3});
        QTest::newRow("3 s, every two seconds") << TwoSeconds << All << tickOf(3) << rowsOf({0, 2});
        QTest::newRow("whole fall, first half, every two seconds")
            << TwoSeconds << FirstHalf << stoppingTick << rowsOf({0, 2, 4});
        QTest::newRow("whole fall, the last second last")
            << OneSecond << All << stoppingTick << rowsOf(range(0, fallSeconds));
        QTest::newRow("no rows") << OneSecond << NoRows << stoppingTick << QStringList{};
    }
    // The rows printed are read, once each, in the order they were printed.
    void printedRows()
    {
        QFETCH(Button, button);
        QFETCH(DataChoice, data);
        QFETCH(int, ticks);
        QFETCH(QStringList, rows);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        choose(form, data, DontKeep);
        press(form, button);
        runTicks(form, ticks);
        QCOMPARE(rowsRead(form), rows);
    }

    void erasedRowsLeave_data()
    {
        QTest::addColumn<QString>("erase");
        QTest::newRow("なし chosen") << "Option4";
        QTest::newRow("前半のみ chosen") << "Option5";
        QTest::newRow("dropped again") << "Command2";
    }
    // Erased rows leave the tree and readers are told, the newest first; new rows get
    // objects no reader has met before.
    void erasedRowsLeave()
    {
        QFETCH(QString, erase);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        choose(form, All, DontKeep);
        press(form, OneSecond);
        runTicks(form, tickOf(2));
        const QList<QAccessible::Id> before = rowIds(form);
        EventSpy spy;
        form.findChild<QAbstractButton*>(erase)->click();
        QCOMPARE(rowsRead(form), QStringList{});
        QCOMPARE(spy.take({QAccessible::ObjectDestroyed, QAccessible::ObjectCreated}),
                 (QStringList{"ObjectDestroyed " + rowsOf({2})[0], "ObjectDestroyed " + rowsOf({1})[0],
                              "ObjectDestroyed " + rowsOf({0})[0]}));
        form.Option3.setValue(true);
        press(form, OneSecond);
        runTicks(form, 1);
        QCOMPARE(rowIds(form).size(), 1);
        QVERIFY(rowIds(form).front() > *std::max_element(before.begin(), before.end()));
    }

    // Readers are told of each new second as it comes, and of each new row.
    void eachSecondIsTold()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        choose(form, All, DontKeep);
        press(form, OneSecond);
        EventSpy spy;
        runTicks(form, tickOf(2));
        QStringList told;
        for (int seconds = 0; seconds <= 2; ++seconds)
            told << "NameChanged StaticText " + caption(tickOf(seconds)) << "ObjectCreated " + rowsOf({seconds})[0];
        QCOMPARE(spy.take({QAccessible::NameChanged, QAccessible::ObjectCreated}), told);
    }

    // Holding, stepping and the speed are told as notices wherever the focus is; the
    // notice is no control of the window's.
    void heldFallTold()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form)); // a window speaks once it is active
        press(form, OneSecond);
        form.Timer1.setInterval(3600 * 1000); // the test's ticks only, however slow the machine
        runTicks(form, 7);
        QTest::qWait(200); // a few turns of the event loop: the ticks' own words are told
        const QStringList controls = tree(viewOf(&form));
        EventSpy spy;
        for (void (Form1::*key)() : {&Form1::PauseOrResume, &Form1::StepPausedFall, &Form1::SwitchSpeed}) {
            (form.*key)();
            QTest::qWait(200); // each told as the program is back in its event loop
        }
        QCOMPARE(spy.take({QAccessible::ObjectShow}),
                 (QStringList{"ObjectShow Notification 一時停止",
                              QString("ObjectShow Notification %1秒").arg(8.0 / ticksPerSecond),
                              "ObjectShow Notification 半分の速さ"}));
        QCOMPARE(tree(viewOf(&form)).filter(QRegularExpression("^(?!StaticText .*ｍ$)")),
                 controls.filter(QRegularExpression("^(?!StaticText .*ｍ$)")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
