// SPDX-License-Identifier: MIT
#include "keys_testing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace quadshift;

class KeysTest : public QObject {
    Q_OBJECT

private slots:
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
        verifyDrawnFor(program, box, expected.toDouble());
    }

    void committedTextIsAValueToo()
    {
        Program program;
        showGraphWindows(program);
        forms::TextBox& box = program.form1.Text1;
        typeInto(box, {});
        QInputMethodEvent preedit(QStringLiteral("３．５"), {});
        QApplication::sendEvent(&box, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("３．５"));
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("３．５"));
        QTest::keyClick(&box, Qt::Key_Return);
        verifyDrawnFor(program, "Form1.Text1", 3.5);
        press(program.form1.Command1);
        QCOMPARE(box.text(), QString("4"));
    }

    void keysInTheBoxStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Up") << "Form1.Text1" << QList<int>{Qt::Key_Up} << "0.5";
        QTest::newRow("Down") << "Form1.Text1" << QList<int>{Qt::Key_Down} << "-0.5";
        QTest::newRow("Page Up") << "Form2.Text1" << QList<int>{Qt::Key_PageUp} << "0.5";
        QTest::newRow("Page Down") << "Form2.Text1" << QList<int>{Qt::Key_PageDown} << "-0.5";
        QTest::newRow("up, up, down") << "Form4.Text1" << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << "0.5";
        QTest::newRow("q of Form4") << "Form4.Text4" << QList<int>{Qt::Key_Down, Qt::Key_PageDown} << "-1";
        QTest::newRow("other keys do not step") << "Form1.Text1" << QList<int>{Qt::Key_Left, Qt::Key_Home} << "0";
    }
    void keysInTheBoxStep()
    {
        QFETCH(QString, box);
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        forms::TextBox& text = *boxNamed(program, box);
        typeInto(text, {});
        monkey::typeText(&text, "0");
        for (int key : keys)
            QTest::keyClick(&text, Qt::Key(key));
        QCOMPARE(text.text(), expected);
        verifyDrawnFor(program, box, expected.toDouble());
        for (auto* other : text.window()->findChildren<forms::TextBox*>())
            QVERIFY(other == &text || other->text() == "0");
    }

    void wheelPressesTheStepper_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("over"); // box, up or down
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("away over the box") << "Form1.Text1"
                                           << "box" << 120 << "0.5";
        QTest::newRow("towards over the box") << "Form2.Text1"
                                              << "box" << -120 << "-0.5";
        QTest::newRow("over ▲") << "Form4.Text1"
                                << "up" << 120 << "0.5";
        QTest::newRow("towards over ▲") << "Form4.Text4"
                                        << "up" << -120 << "-0.5";
        QTest::newRow("over ▼") << "Form1.Text1"
                                << "down" << 120 << "0.5";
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
        QWidget* target = over == "box"  ? static_cast<QWidget*>(boxNamed(program, box))
                          : over == "up" ? upOf(program, box)
                                         : downOf(program, box);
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
        verifyNotDrawnFor(program, box, value); // typing alone draws nothing
        QTest::keyClick(&text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(text.text(), typed); // no step, and the typed text stays as typed
        verifyDrawnFor(program, box, value);
        verifyNotDrawnFor(program, box, 0);
    }

    void heldButtonRepeatsItsClick()
    {
        Program program;
        program.form1.ShowWindow();
        forms::CommandButton& up = program.form1.Command1;
        QCOMPARE(up.autoRepeatDelay(), 400);
        QCOMPARE(up.autoRepeatInterval(), 100);
        QCOMPARE(program.form1.Command2.autoRepeatDelay(), 400);
        QCOMPARE(program.form1.Command2.autoRepeatInterval(), 100);
        QSignalSpy clicks(&up, &forms::CommandButton::Click);
        QTest::mousePress(&up, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0); // the press alone is no click yet
        QCOMPARE(program.form1.Text1.text(), QString("0"));
        QVERIFY(QTest::qWaitFor([&] { return clicks.size() >= 3; }, 5000));
        QTest::mouseRelease(&up, Qt::LeftButton);
        const double value = 0.5 * double(clicks.size()); // the release is a click too
        QCOMPARE(program.form1.Text1.text(), QString::number(value));
        verifyDrawnFor(program, "Form1.Text1", value);
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
