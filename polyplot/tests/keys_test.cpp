// SPDX-License-Identifier: MIT
#include "learner.h"
#include "monkey.h"

using namespace learner;

namespace {

// Drives the program with a list of steps and checks the text and picture found at its waits. A
// run holds one moment more than it has steps: moment 0 precedes the first step, and moment n
// shows what step n - 1 led to. The first test follows two curves through both menus, and the
// second checks keys that must not count as an answer.
Step pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [key, modifiers](Screen& screen) { QTest::keyClick(&screen, key, modifiers); };
}

// Types as an input method hands on what it commits, full-width characters included.
Step typeCommitted(const QString& text)
{
    return [text](Screen& screen) { monkey::typeText(&screen, text); };
}

// Refers into the lesson's own table, which therefore needs at least one row.
const lesson::Row& introFirstLine = lesson::introduction.front();

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a key for the introduction with one for the menu. The menu key must not be 1
    // or 9, which would end the program or erase the first curve.
    void anyKeyGoesOn_data()
    {
        QTest::addColumn<int>("introKey");
        QTest::addColumn<int>("menuKey");
        QTest::newRow("arrow, then F5") << int(Qt::Key_Left) << int(Qt::Key_F5);
        QTest::newRow("F5, then an arrow") << int(Qt::Key_F5) << int(Qt::Key_Down);
        QTest::newRow("Page Down, then Home") << int(Qt::Key_PageDown) << int(Qt::Key_Home);
        QTest::newRow("Insert, then End") << int(Qt::Key_Insert) << int(Qt::Key_End);
    }
    void anyKeyGoesOn()
    {
        QFETCH(int, introKey);
        QFETCH(int, menuKey);
        const Run run = runProgram({pressKey(Qt::Key(introKey)), typeCommitted("０，０，０，２，１\r"),
                                    pressKey(Qt::Key(menuKey)), typeCommitted("０，１，０，－９，０\r")});
        // Four steps, five moments: introduction, input, menu, input, menu.
        QCOMPARE(run.moments.size(), 5);
        const Moment& input = run.moments[1];
        QCOMPARE(rowText(input.text, 0), prompt);
        QVERIFY(gridIsIntact(input.picture));
        const Moment& menuWait = run.moments[2];
        QCOMPARE(rowText(menuWait.text, 0), prompt + "０，０，０，２，１");
        QVERIFY(showsMenu(menuWait.text));
        const auto line = [](double x) { return at(x, 2 * x + 1); };
        // Circles at both ends of the line show that the samples ran across the whole plane.
        QVERIFY(circleNear(menuWait.picture, line(lesson::xMin)) && circleNear(menuWait.picture, line(lesson::xMax)));
        const Moment& next = run.moments[3]; // neither ended nor erased: the next input
        QCOMPARE(rowText(next.text, 0), prompt);
        QVERIFY(!showsMenu(next.text));
        QVERIFY(circleNear(next.picture, line(lesson::xMin)));
        const Moment& both = run.moments[4];
        QVERIFY(showsMenu(both.text));
        // x³ - 9x is x(x - 3)(x + 3), so the curve meets the x-axis at -3, 0 and 3.
        for (const double root : {-3.0, 0.0, 3.0})
            QVERIFY(circleNear(both.picture, at(root, 0))); // y = x³ - 9x, typed full-width
        // The first line is still there under the second curve, as the menu key erased only text.
        QVERIFY(circleNear(both.picture, line(lesson::xMin)));
    }

    void windowKeysAreNoAnswer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("full screen") << int(Qt::Key_F11) << int(Qt::NoModifier);
        QTest::newRow("a modifier alone") << int(Qt::Key_Shift) << int(Qt::NoModifier);
    }
    // The key under test goes first and "x" second; had the key been taken as an answer, moment 1
    // would already show the prompt.
    void windowKeysAreNoAnswer()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const Run run = runProgram({pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)), type("x")});
        QCOMPARE(run.moments.size(), 3);
        QCOMPARE(rowText(run.moments[1].text, introFirstLine.row), introFirstLine.text); // still the introduction
        QCOMPARE(rowText(run.moments[2].text, 0), prompt);
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
