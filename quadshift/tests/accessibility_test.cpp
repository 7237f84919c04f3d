// SPDX-License-Identifier: MIT
// The windows as a screen reader meets them: the objects in each, their names in words,
// and what readers are told when a value steps, a row is chosen or a window comes back.
#include "accessible_tree.h"
#include "lesson_values.h"
#include "named.h"
#include "pixels.h"

#include <QAccessibleActionInterface>

using namespace quadshift;
using namespace quadshift::lessonValues;
using readers::EventSpy;
using readers::tree;
using readers::viewOf;

namespace {

// Acts through the accessibility interface, as a reader does, with no mouse or key event. The
// widget must offer actions, as a check box does, since the interface is used unchecked.
void toggle(QWidget& box)
{
    viewOf(&box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Runs one way of choosing a title row on the real controls.
void choose(Program& p, const QString& how)
{
    // Rows count from 0, so "box 1" is row(0), and "label 6" is the label of row(1). The click is
    // aimed near the box's left edge, not at the centre that mouseClick takes by default. For an
    // unknown way, QFAIL records the failure but returns from this helper only, so the calling
    // test runs on.
    if (how == "click box 1")
        QTest::mouseClick(&p.form3.row(0).box, Qt::LeftButton, {}, QPoint(8, p.form3.row(0).box.height() / 2));
    else if (how == "Space on box 1")
        QTest::keyClick(&p.form3.row(0).box, Qt::Key_Space);
    else if (how == "Toggle box 2")
        toggle(p.form3.row(1).box);
    else if (how == "Toggle box 1")
        toggle(p.form3.row(0).box);
    else if (how == "click label 6")
        press(p.form3.row(1).label);
    else
        QFAIL(qPrintable("unknown way " + how));
}

// Other state changes, such as focus, may arrive with the same event type, so only those whose
// text tells of the tick are kept, in the order they came.
QStringList checkedChanges(EventSpy& spy)
{
    return spy.take({QAccessible::StateChanged}).filter(QStringLiteral(" checked="));
}

// The window's own id comes first, then those of its direct children; deeper objects are not
// gathered.
QList<QAccessible::Id> idsOf(QAccessibleInterface* window)
{
    QList<QAccessible::Id> ids{QAccessible::uniqueId(window)};
    for (int i = 0; i < window->childCount(); ++i)
        ids << QAccessible::uniqueId(window->child(i));
    return ids;
}

} // namespace

// Each test builds its own Program, so no choice or stepped value carries over from one to the
// next. A spy is started, or cleared, just before the action under test, so that events from the
// preparation stay out of the comparison.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // When a check fails in initTestCase, Qt Test skips the other tests, so without reader support
    // they are not run at all.
    void initTestCase() { QVERIFY(readers::readersAreThere()); }

    void windows_data()
    {
        // QFETCH finds a column by this name and type, so a renamed column must be renamed in the
        // test function too.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("objects");
        // These objects open the list of every graph window. The second switch has the same words
        // as the first but is read last, after the stepper, so each row adds it at its end.
        const QStringList graphTop{"StaticText " + heading, "Button " + backToTitle, "StaticText " + baseFormula,
                                   "CheckBox " + graphSwitch};
        // Each title row gives two objects with the same words, its box and its label. The "発展"
        // button is expected too, although it is not shown yet.
        QTest::newRow("Form3") << "Form3" << QStringList{"Window " + titleWindow,  "StaticText " + baseFormula,
                                                         "StaticText " + question, "CheckBox " + firstRow,
                                                         "StaticText " + firstRow, "Button " + start,
                                                         "CheckBox " + secondRow,  "StaticText " + secondRow,
                                                         "Button " + advanced};
        QTest::newRow("Form1") << "Form1"
                               << QStringList{"Window " + graphWindow(form1Formula)} + graphTop
                                      + QStringList{"Button " + stepUpButton("b"), "StaticText " + form1Formula,
                                                    "EditableText b = 0", "Button " + stepDownButton("b"),
                                                    "CheckBox " + graphSwitch};
        QTest::newRow("Form2") << "Form2"
                               << QStringList{"Window " + graphWindow(form2Formula)} + graphTop
                                      + QStringList{"Button " + stepUpButton("b"), "StaticText " + form2Formula,
                                                    "EditableText b = 0", "Button " + stepDownButton("b"),
                                                    "CheckBox " + graphSwitch};
        // With two steppers the reading order runs across the window: both ▲ buttons, the formula,
        // both boxes, then both ▼ buttons, not one whole stepper after the other.
        QTest::newRow("Form4") << "Form4"
                               << QStringList{"Window " + graphWindow(form4Formula)} + graphTop
                                      + QStringList{"Button " + stepUpButton("p"),
                                                    "Button " + stepUpButton("q"),
                                                    "StaticText " + form4Formula,
                                                    "EditableText p = 0",
                                                    "EditableText q = 0",
                                                    "Button " + stepDownButton("p"),
                                                    "Button " + stepDownButton("q"),
                                                    "CheckBox " + graphSwitch};
    }
    // Each window is a frame named by its caption, its objects in reading order; the
    // raised "2" labels are no objects of their own.
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, objects);
        Program program;
        QAccessibleInterface* view = viewOf(windowNamed(program, window));
        // The tree holds only what is inside the window, so the window's own description is put in
        // front to match the expected list.
        QCOMPARE(QStringList{readers::describe(view)} + tree(view), objects);
    }

    void stepsAreTold_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("events");
        // One step from "0" is a single update carrying the old and the new text, not a removal
        // and an insertion. Command1 and Command2 step the first value up and down; Command5 steps
        // q down.
        QTest::newRow("▲ of b") << "Form1"
                                << "Command1" << QStringList{"TextUpdated EditableText b '0' -> '" + oneStepUp + "'"};
        QTest::newRow("▼ of b") << "Form2"
                                << "Command2" << QStringList{"TextUpdated EditableText b '0' -> '" + oneStepDown + "'"};
        QTest::newRow("▲ of p") << "Form4"
                                << "Command1" << QStringList{"TextUpdated EditableText p '0' -> '" + oneStepUp + "'"};
        QTest::newRow("▼ of q") << "Form4"
                                << "Command5" << QStringList{"TextUpdated EditableText q '0' -> '" + oneStepDown + "'"};
    }
    // A step tells readers the box's new value, and only that box's.
    void stepsAreTold()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QStringList, events);
        Program program;
        windowNamed(program, window)->ShowWindow();
        EventSpy spy;
        // The press goes through StepValue to LessonValue::step, which writes the new text into
        // the box; that text change is what readers hear of.
        press(*controlNamed(program, window + "." + button));
        // Insertions and removals are asked for as well, so a step told twice, or told of another
        // box, would make the lists differ.
        QCOMPARE(spy.take({QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved}), events);
    }

    void typingIsTold()
    {
        Program program;
        program.form1.ShowWindow();
        // With the "0" selected, the typed "2" replaces it; otherwise the box would hold both
        // digits and nothing would be removed.
        program.form1.Text1.selectAll();
        EventSpy spy;
        QTest::keyClicks(&program.form1.Text1, "2");
        // Typing over a selection is told in two events, the removal first and then the insertion,
        // both at position 0.
        QCOMPARE(spy.take({QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved}),
                 (QStringList{"TextRemoved EditableText b at 0 '0'", "TextInserted EditableText b at 0 '2'"}));
    }

    void choosingARowIsTold_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("chosen");
        // The order of the events counts. Toggling box 2 tells of row 1 losing its tick first,
        // while unticking box 1 or clicking the second label tells of row 2 gaining its tick
        // first.
        QTest::addColumn<QStringList>("events");
        const QString ticked1 = "StateChanged CheckBox " + firstRow + " checked=1";
        const QString unticked1 = "StateChanged CheckBox " + firstRow + " checked=0";
        const QString ticked2 = "StateChanged CheckBox " + secondRow + " checked=1";
        const QString unticked2 = "StateChanged CheckBox " + secondRow + " checked=0";
        QTest::newRow("click the first box") << QStringList{} << "click box 1" << 1 << QStringList{ticked1};
        // Unticking the chosen row does not leave none chosen: the tick moves to the other row, so
        // the second row is expected here.
        QTest::newRow("Space on the ticked first box")
            << QStringList{"click box 1"} << "Space on box 1" << 2 << QStringList{ticked2, unticked1};
        QTest::newRow("Toggle the second box while the first is ticked")
            << QStringList{"click box 1"} << "Toggle box 2" << 2 << QStringList{unticked1, ticked2};
        QTest::newRow("Toggle the ticked first box")
            << QStringList{"Toggle box 1"} << "Toggle box 1" << 2 << QStringList{ticked2, unticked1};
        QTest::newRow("click the second row's label")
            << QStringList{"click box 1"} << "click label 6" << 2 << QStringList{ticked2, unticked1};
    }
    // However a row is chosen, exactly one stays ticked, and readers are told of the row
    // now chosen and of the one that no longer is, each by its formula.
    void choosingARowIsTold()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, how);
        QFETCH(int, chosen);
        QFETCH(QStringList, events);
        Program program;
        EventSpy spy;
        for (const QString& step : before)
            choose(program, step);
        // The steps that set the starting choice have raised events of their own, and these must
        // not count.
        spy.clear();
        choose(program, how);
        // Checking both boxes, not just the chosen one, proves that exactly one is ticked.
        QCOMPARE(program.form3.row(0).box.Value(), chosen == 1 ? 1 : 0);
        QCOMPARE(program.form3.row(1).box.Value(), chosen == 2 ? 1 : 0);
        QCOMPARE(checkedChanges(spy), events);
    }

    // Toggle could leave both boxes ticked, and "スタート" then did nothing.
    void startAfterToggleOpensTheChosenWindow()
    {
        Program program;
        choose(program, "click box 1");
        choose(program, "Toggle box 2");
        press(program.form3.Command1);
        // The second row opens Form2 and the first Form1. If the toggle had left box 1 ticked as
        // well, the choice would not be clear, so both windows are checked.
        QVERIFY(program.form2.isVisible());
        QVERIFY(!program.form1.isVisible());
    }

    // A reader that read "発展" while it was hidden would keep it hidden: once shown it is
    // a new object, even when its old one was the newest made.
    void advancedButtonIsNewOnceShown()
    {
        Program program;
        EventSpy spy;
        choose(program, "click box 1");
        // The hidden button's object is dropped and made anew, so that its id is the latest given
        // out when the button is shown.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(viewOf(&program.form3.Command2)));
        const QAccessible::Id newest = QAccessible::uniqueId(viewOf(&program.form3.Command2));
        spy.clear();
        press(program.form3.Command1);
        // The old object must be reported gone before the new one is reported made; the filter
        // leaves out the events of other objects.
        QCOMPARE(spy.take({QAccessible::ObjectDestroyed, QAccessible::ObjectCreated}).filter(advanced),
                 (QStringList{"ObjectDestroyed Button " + advanced, "ObjectCreated Button " + advanced}));
        // The id must be strictly greater: an equal one would mean that the old id was given out
        // again, and a reader could take the button for the one it knew as hidden.
        QVERIFY(QAccessible::uniqueId(viewOf(&program.form3.Command2)) > newest);
    }

    // Every object of the title window is a new one after it is hidden and shown again.
    void titleWindowIsNewWhenShownAgain()
    {
        Program program;
        EventSpy spy;
        QAccessibleInterface* title = viewOf(&program.form3);
        const QList<QAccessible::Id> before = idsOf(title);
        choose(program, "click box 1");
        // Start leaves the title window for Form1, and Command7 there goes back through
        // BackToTitle, which makes one round of hiding and showing.
        press(program.form3.Command1);
        press(program.form1.Command7);
        QVERIFY(program.form3.isVisible());
        QAccessibleInterface* again = viewOf(&program.form3);
        const QList<QAccessible::Id> after = idsOf(again);
        // Without equal counts, the loop below would also pass if objects were missing, and with
        // an empty list it would check nothing.
        QCOMPARE(after.size(), before.size());
        for (const QAccessible::Id id : after)
            QVERIFY2(!before.contains(id), "an object kept from before the window was hidden");
        // The nine entries expected for Form3 less the window itself make 8, so the last child has
        // index 7.
        QCOMPARE(tree(again).size(), 8);
        QVERIFY(!(again->child(7)->state().invisible)); // 発展
    }
};

// Supplies main with the application object the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
