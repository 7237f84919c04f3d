// SPDX-License-Identifier: MIT
#include "keys_testing.h"
#include "lesson_values.h"
#include "numbertext.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace quadshift;
using namespace quadshift::lessonValues;

// Sends keys, clicks, wheel turns and input method events to the graph windows and checks the
// value box's text, the focus and the curve drawn. A test usually puts a value in a box through
// typeInto() or a composition, then steps it or sends Return, and compares the text before looking
// for red pixels where the parabola for that value must pass. Those pixel checks hold only while
// the window's other boxes are at 0. Typing alone changes the text and leaves the drawing, so
// tests look at the two separately. Tests of focus first make their window the active one.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    // A step reads full-width characters as a number and writes the result back in plain ones.
    // With a step of 0.5, "３．５" stepped down becomes "3" and "２ｅ０", which is 2, becomes "1.5".
    void fullWidthValueSteps_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << "Form1.Text1"
                               << "３" << true << "3.5";
        QTest::newRow("point") << "Form1.Text1"
                               << "３．５" << false << "3";
        QTest::newRow("full-width minus") << "Form2.Text1"
                                          << "－２" << true << "-1.5";
        // This is U+2212, the mathematical minus, a different character from the full-width
        // hyphen-minus of the row before.
        QTest::newRow("minus sign") << "Form1.Text1"
                                    << "\u22121" << false << "-1.5";
        QTest::newRow("ideographic space first") << "Form4.Text4"
                                                 << "\u3000２" << true << "2.5";
        QTest::newRow("mixed widths") << "Form1.Text1"
                                      << "1．５" << true << "2";
        QTest::newRow("exponent") << "Form2.Text1"
                                  << "２ｅ０" << false << "1.5";
    }
    void fullWidthValueSteps()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        forms::TextBox& text = *boxNamed(program, box);
        typeInto(text, typed);
        QCOMPARE(text.text(), typed);
        press(*(up ? upOf(program, box) : downOf(program, box)));
        QCOMPARE(text.text(), expected);
        // For Form1.Text1 at 3.5 the red is looked for at y = 2.25 + 3.5 = 5.75, at x = 1.5 and at
        // x = -1.5.
        verifyDrawnFor(program, box, expected.toDouble());
    }

    void committedTextIsAValueToo()
    {
        Program program;
        showGraphWindows(program);
        forms::TextBox& box = program.form1.Text1;
        // With no text to type, this gives the box the focus and selects what it holds, so that
        // the next input replaces it.
        typeInto(box, {});
        QInputMethodEvent preedit(QStringLiteral("３．５"), {});
        QApplication::sendEvent(&box, &preedit);
        // The event has no preedit text of its own, which ends the composition while the commit
        // string enters the box.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("３．５"));
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("３．５"));
        QTest::keyClick(&box, Qt::Key_Return);
        verifyDrawnFor(program, "Form1.Text1", 3.5);
        // The step starts from the full-width text still in the box: 3.5 and one step make 4.
        press(program.form1.Command1);
        QCOMPARE(box.text(), QString("4"));
    }

    void keysInTheBoxStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // The modifiers travel through the table as plain int, the type of their column, and are
        // turned back into flags when the key is sent.
        const int none = Qt::NoModifier;
        QTest::newRow("Up") << "Form1.Text1" << QList<int>{Qt::Key_Up} << none << oneStepUp;
        QTest::newRow("Down") << "Form1.Text1" << QList<int>{Qt::Key_Down} << none << oneStepDown;
        QTest::newRow("Page Up") << "Form2.Text1" << QList<int>{Qt::Key_PageUp} << none << oneStepUp;
        QTest::newRow("Page Down") << "Form2.Text1" << QList<int>{Qt::Key_PageDown} << none << oneStepDown;
        // Steps add up from the text as it stands: 0, 0.5, 1 and back to 0.5.
        QTest::newRow("up, up, down") << "Form4.Text1" << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << none
                                      << "0.5";
        QTest::newRow("q of Form4") << "Form4.Text4" << QList<int>{Qt::Key_Down, Qt::Key_PageDown} << none << "-1";
        QTest::newRow("keypad Up") << "Form1.Text1" << QList<int>{Qt::Key_Up} << int(Qt::KeypadModifier) << oneStepUp;
        QTest::newRow("keypad Page Down")
            << "Form2.Text1" << QList<int>{Qt::Key_PageDown} << int(Qt::KeypadModifier) << oneStepDown;
        // Plain Up would give one step here, so an unchanged 0 shows that the modifier matters.
        // The keypad flag in the rows above, by contrast, makes no difference.
        QTest::newRow("Alt+Up is not the box's")
            << "Form1.Text1" << QList<int>{Qt::Key_Up} << int(Qt::AltModifier) << "0";
        QTest::newRow("other keys do not step")
            << "Form1.Text1" << QList<int>{Qt::Key_Left, Qt::Key_Home} << none << "0";
    }
    void keysInTheBoxStep()
    {
        QFETCH(QString, box);
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        forms::TextBox& text = *boxNamed(program, box);
        typeInto(text, {});
        monkey::typeText(&text, "0");
        for (int key : keys)
            QTest::keyClick(&text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(text.text(), expected);
        verifyDrawnFor(program, box, expected.toDouble());
        // A key must step the box it was sent to and no other of the same window. In Form4 that
        // keeps p and q apart.
        for (auto* other : text.window()->findChildren<forms::TextBox*>())
            QVERIFY(other == &text || other->text() == "0");
    }

    void wheelPressesTheStepper_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("over"); // box, up or down
        // In eighths of a degree, as Qt counts them: 120 is one notch of 15 degrees. So 240 makes
        // two steps, from 0 to 1, and 60 makes none.
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("away over the box") << "Form1.Text1"
                                           << "box" << 120 << oneStepUp;
        QTest::newRow("towards over the box") << "Form2.Text1"
                                              << "box" << -120 << oneStepDown;
        QTest::newRow("over ▲") << "Form4.Text1"
                                << "up" << 120 << oneStepUp;
        QTest::newRow("towards over ▲") << "Form4.Text4"
                                        << "up" << -120 << oneStepDown;
        // The direction comes from the wheel and not from the button under the pointer: turned
        // away over ▼, the value still goes up.
        QTest::newRow("over ▼") << "Form1.Text1"
                                << "down" << 120 << oneStepUp;
        QTest::newRow("two notches in one turn") << "Form2.Text1"
                                                 << "box" << 240 << "1";
        QTest::newRow("part of a notch") << "Form1.Text1"
                                         << "box" << 60 << "0";
    }
    void wheelPressesTheStepper()
    {
        QFETCH(QString, box);
        QFETCH(QString, over);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        // The cast gives both sides of the conditional a common type, as a text box and a button
        // pointer do not convert to each other.
        QWidget* target = over == "box"  ? static_cast<QWidget*>(boxNamed(program, box))
                          : over == "up" ? upOf(program, box)
                                         : downOf(program, box);
        // Held as a copy, so that it keeps the bounds from before the turn for the comparison at
        // the end. A wheel that zoomed or moved the graph would change xMin.
        const View before = static_cast<GraphWindow*>(target->window())->view();
        wheel(*target, delta);
        QCOMPARE(boxNamed(program, box)->text(), expected);
        verifyDrawnFor(program, box, expected.toDouble());
        QCOMPARE(static_cast<GraphWindow*>(target->window())->view().xMin, before.xMin); // the view stays
    }

    void returnDrawsTheTypedValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("value");
        QTest::newRow("Return") << "Form1.Text1"
                                << "3" << int(Qt::Key_Return) << int(Qt::NoModifier) << 3.0;
        QTest::newRow("keypad Enter") << "Form2.Text1"
                                      << "-2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << -2.0;
        QTest::newRow("full-width") << "Form4.Text4"
                                    << "－１．５" << int(Qt::Key_Return) << int(Qt::NoModifier) << -1.5;
        // Text after the number does not spoil it: "2x" is drawn as 2, and the box goes on showing
        // "2x".
        QTest::newRow("leading number") << "Form4.Text1"
                                        << "2x" << int(Qt::Key_Return) << int(Qt::NoModifier) << 2.0;
    }
    void returnDrawsTheTypedValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, value);
        Program program;
        showGraphWindows(program);
        forms::TextBox& text = *boxNamed(program, box);
        typeInto(text, typed);
        // This needs a value other than 0 in the table, because the curve for 0 is on the window
        // from the start and would be found here.
        verifyNotDrawnFor(program, box, value); // typing alone draws nothing
        QTest::keyClick(&text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(text.text(), typed); // no step, and the typed text stays as typed
        verifyDrawnFor(program, box, value);
        // The curve for 0 must be gone as well, so that the new one replaces it and is not drawn
        // on top.
        verifyNotDrawnFor(program, box, 0);
    }

    // However the box comes to have the focus or its value, typing replaces the value.
    void typingReplacesTheValue_data()
    {
        // Names a branch in the test below. "opened" has none there, since showing and activating
        // the window is all it needs.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first focus of a fresh window") << "opened"
                                                       << "-2"
                                                       << "-2";
        QTest::newRow("Tab") << "tab"
                             << "3.5"
                             << "3.5";
        QTest::newRow("Shift+Tab") << "backtab"
                                   << "-2"
                                   << "-2";
        QTest::newRow("back to the window by the keyboard") << "reactivated"
                                                            << "-2"
                                                            << "-2";
        QTest::newRow("after the Up key") << "up key"
                                          << "2"
                                          << "2";
        QTest::newRow("after Page Down") << "page down"
                                         << "2"
                                         << "2";
        QTest::newRow("after a click on ▲") << "click up"
                                            << "2"
                                            << "2";
        QTest::newRow("after a wheel notch") << "wheel"
                                             << "-2"
                                             << "-2";
        // The one row where typing does not replace: the click leaves the caret behind the 0 and
        // selects nothing, so "2" makes "02".
        QTest::newRow("a click in the box puts the caret there") << "click in box"
                                                                 << "2"
                                                                 << "02";
    }
    void typingReplacesTheValue()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Program program;
        Form1& form = program.form1;
        forms::TextBox& box = form.Text1;
        form.ShowWindow();
        QApplication::setActiveWindow(&form);
        // Checked before the way is applied, so the rows start from the same state: the box has
        // the focus in a newly shown window.
        QCOMPARE(QApplication::focusWidget(), &box);
        if (way == "tab" || way == "backtab") {
            (way == "tab" ? form.Command7 : form.Command1).setFocus();
            QTest::keyClick(QApplication::focusWidget(), way == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (way == "reactivated") {
            // End drops the selection made when the window opened. If typing still replaces the
            // value afterwards, the return to the window has selected it anew.
            QTest::keyClick(&box, Qt::Key_End); // the caret after the value, nothing selected
            program.form2.ShowWindow();
            QApplication::setActiveWindow(&program.form2);
            QApplication::setActiveWindow(&form);
        } else if (way == "up key") {
            QTest::keyClick(&box, Qt::Key_Up);
        } else if (way == "page down") {
            QTest::keyClick(&box, Qt::Key_PageDown);
        } else if (way == "click up") {
            press(form.Command1);
        } else if (way == "wheel") {
            wheel(box, 120);
        } else if (way == "click in box") {
            // Three pixels from the right edge is well past a short value, so the caret lands
            // after its last character.
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), &box);
        monkey::typeText(&box, typed);
        QCOMPARE(box.text(), expected);
        QTest::keyClick(&box, Qt::Key_Return);
        // The text may be "02", so its number is taken the way the program reads a value, which
        // gives 2.
        verifyDrawnFor(program, "Form1.Text1", forms::leadingNumber(expected));
    }

    void aClickOnAStepperButtonLeavesTheFocus_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("box, ▲") << "Form1.Text1"
                                << "Form1.Command1";
        QTest::newRow("box, ▼") << "Form1.Text1"
                                << "Form1.Command2";
        QTest::newRow("back button, ▲") << "Form1.Command7"
                                        << "Form1.Command1";
        // The focus stays even in a box that the clicked button does not belong to: p is stepped
        // while q keeps the focus.
        QTest::newRow("q, p's ▼") << "Form4.Text4"
                                  << "Form4.Command2";
    }
    void aClickOnAStepperButtonLeavesTheFocus()
    {
        QFETCH(QString, focused);
        QFETCH(QString, clicked);
        Program program;
        showGraphWindows(program);
        QWidget* had = controlNamed(program, focused);
        // QApplication::focusWidget() reports the focus of the active window, and all three graph
        // windows are open, so the right one must be made active first.
        QApplication::setActiveWindow(had->window());
        had->setFocus();
        press(*controlNamed(program, clicked));
        QCOMPARE(QApplication::focusWidget(), had);
    }

    void tabReachesTheStepperButtonsInLaidOutOrder()
    {
        Program program;
        Form4& form = program.form4;
        form.ShowWindow();
        QApplication::setActiveWindow(&form);
        // Not the same pattern for both boxes: p has its ▲ before the box and its ▼ after it,
        // while q is followed by ▼ and then ▲.
        const QList<QWidget*> order{&form.Command7, &form.Command1, &form.Text1,   &form.Command2,
                                    &form.Text4,    &form.Command5, &form.Command6};
        // Stops one short of the end, so six Tabs cross seven controls. The last control is
        // checked after the loop, as a Tab from it would leave the list.
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), order.back());
        QTest::keyClick(&form.Command6, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &form.Command5);
        QTest::keyClick(&form.Command5, Qt::Key_Space); // the keyboard presses a stepper button still
        QCOMPARE(form.Text4.text(), oneStepDown);
    }

    void aSteppedLongValueShowsItsStartSelected()
    {
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        QApplication::setActiveWindow(&form);
        // Thirty nines lie far beyond the 15 or so digits a double keeps, so the half added is
        // lost and the value comes back rounded as 1E+30.
        form.Text1.setText(QString(30, u'9'));
        QTest::keyClick(&form.Text1, Qt::Key_Up);
        QCOMPARE(form.Text1.text(), QString("1E+30"));
        // Here too a step is too small to change the number, so the text stays the same. It must
        // be selected all the same, which setText() alone does not do.
        form.Text1.setText(QStringLiteral("-1.23456789012345E+29"));
        QTest::keyClick(&form.Text1, Qt::Key_Down);
        QCOMPARE(form.Text1.text(), QString("-1.23456789012345E+29"));
        QCOMPARE(form.Text1.selectedText(), form.Text1.text());
        // The selection runs backwards, from the end to the start. With the caret behind the last
        // character a narrow box would scroll and show the exponent instead of the leading digits.
        QCOMPARE(form.Text1.cursorPosition(), 0); // what is shown starts with the value
    }

    void oneReturnCommitsAndDraws()
    {
        Program program;
        showGraphWindows(program);
        forms::TextBox& box = program.form1.Text1;
        typeInto(box, {});
        QInputMethodEvent preedit(QStringLiteral("３．５"), {});
        QApplication::sendEvent(&box, &preedit);
        // While it is being composed the value is not drawn yet; the commit below is what draws
        // it, with no key event sent to the box.
        verifyNotDrawnFor(program, "Form1.Text1", 3.5);
        QInputMethodEvent commit; // what the input method sends for the Return it takes
        commit.setCommitString(QStringLiteral("３．５"));
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("３．５"));
        verifyDrawnFor(program, "Form1.Text1", 3.5);
        // An input method that commits each key without composing draws nothing by it.
        box.selectAll();
        // No preedit came before this commit, and that is the difference from the one above: the
        // text changes, but the curve for 3.5 stays until something else draws.
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("１"));
        QApplication::sendEvent(&box, &typed);
        QCOMPARE(box.text(), QStringLiteral("１"));
        verifyNotDrawnFor(program, "Form1.Text1", 1);
        verifyDrawnFor(program, "Form1.Text1", 3.5);
    }

    void aStepWhileComposingStepsTheComposedValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on ▲") << "click";
        QTest::newRow("wheel") << "wheel";
    }
    void aStepWhileComposingStepsTheComposedValue()
    {
        QFETCH(QString, how);
        Program program;
        showGraphWindows(program);
        forms::TextBox& box = program.form1.Text1;
        typeInto(box, {});
        // The composition is left open on purpose: no commit is sent before the step, so 2.5 is
        // not yet the box's text.
        QInputMethodEvent preedit(QStringLiteral("２．５"), {});
        QApplication::sendEvent(&box, &preedit);
        if (how == "click")
            press(program.form1.Command1);
        else
            wheel(box, 120);
        // 2.5 and one step. A step taken from the emptied box, or a composition left standing
        // beside the result, would give other text.
        QCOMPARE(box.text(), QString("3"));
        verifyDrawnFor(program, "Form1.Text1", 3);
    }

    void heldButtonRepeatsItsClick()
    {
        Program program;
        program.form1.ShowWindow();
        forms::CommandButton& up = program.form1.Command1;
        // In milliseconds: the first repeat comes after 400, the next ones 100 apart.
        QCOMPARE(up.autoRepeatDelay(), 400);
        QCOMPARE(up.autoRepeatInterval(), 100);
        QCOMPARE(program.form1.Command2.autoRepeatDelay(), 400);
        QCOMPARE(program.form1.Command2.autoRepeatInterval(), 100);
        QSignalSpy clicks(&up, &forms::CommandButton::Click);
        QTest::mousePress(&up, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0); // the press alone is no click yet
        QCOMPARE(program.form1.Text1.text(), QString("0"));
        // The first three repeats are due about 400, 500 and 600 ms after the press. The wait asks
        // for at least three, because more than one may arrive between two looks at the count.
        QVERIFY(QTest::qWaitFor([&] { return clicks.size() >= 3; }, 5000));
        QTest::mouseRelease(&up, Qt::LeftButton);
        // How many repeats fit in depends on timing, so the expected value is worked out from the
        // clicks counted after the release. Three repeats and the release make four clicks, and
        // four steps of 0.5 make 2.
        const double value = step * double(clicks.size()); // the release is a click too
        QCOMPARE(program.form1.Text1.text(), QString::number(value));
        verifyDrawnFor(program, "Form1.Text1", value);
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
