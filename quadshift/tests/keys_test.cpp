#include "legibility.h"
#include "monkey.h"
#include "named.h"
#include "pixels.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace quadshift;

namespace {

// Where the compared parabola of a window passes 1.5 to the right of its vertex, for the
// value of one box while the window's other boxes hold 0.
QPointF comparedPoint(const QString& box, double value)
{
    if (box == "Form1.Text1" || box == "Form4.Text4") // the vertex moves up
        return {1.5, 2.25 + value};
    return {value + 1.5, 2.25}; // b of Form2, p of Form4: it moves to the right
}

// Shows every graph window, as a learner who has been through the title window has.
void showGraphWindows(Program& program)
{
    program.form1.Show();
    program.form2.Show();
    program.form4.Show();
}

// The compared parabola is drawn for `value`: red 1.5 to either side of its vertex.
void verifyDrawnFor(Program& program, const QString& box, double value)
{
    auto* window = static_cast<GraphWindow*>(windowNamed(program, box.section('.', 0, 0)));
    const QPointF right = comparedPoint(box, value);
    QCOMPARE(graphColor(*window, right.x(), right.y()), QColor(Qt::red));
    QCOMPARE(graphColor(*window, right.x() - 3, right.y()), QColor(Qt::red));
}

void verifyNotDrawnFor(Program& program, const QString& box, double value)
{
    auto* window = static_cast<GraphWindow*>(windowNamed(program, box.section('.', 0, 0)));
    const QPointF red = comparedPoint(box, value);
    QVERIFY(graphColor(*window, red.x(), red.y()) != QColor(Qt::red));
}

// The stepper buttons of a box: "Form1.Text1" -> ▲ "Form1.Command1", ▼ "Form1.Command2".
QAbstractButton* upOf(Program& program, const QString& box)
{
    return qobject_cast<QAbstractButton*>(
        controlNamed(program, box == "Form4.Text4" ? "Form4.Command6" : box.section('.', 0, 0) + ".Command1"));
}

QAbstractButton* downOf(Program& program, const QString& box)
{
    return qobject_cast<QAbstractButton*>(
        controlNamed(program, box == "Form4.Text4" ? "Form4.Command5" : box.section('.', 0, 0) + ".Command2"));
}

forms::TextBox* boxNamed(Program& program, const QString& box)
{
    return qobject_cast<forms::TextBox*>(controlNamed(program, box));
}

// Types into the box as a learner does: the box takes the focus, the text is replaced.
void typeInto(forms::TextBox& box, const QString& text)
{
    box.window()->activateWindow();
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    monkey::typeText(&box, text);
}

void wheel(QWidget& over, int eighthsOfDegrees)
{
    const QPointF at = QRectF(over.rect()).center();
    QWheelEvent event(at, over.mapToGlobal(at), {}, {0, eighthsOfDegrees}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

QString visibleWindows(Program& p)
{
    QString visible;
    for (forms::Form* form : std::initializer_list<forms::Form*>{&p.form1, &p.form2, &p.form3, &p.form4}) {
        if (form->isVisible())
            visible += form->objectName().back();
    }
    return visible;
}

} // namespace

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
        program.form1.Show();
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

    void returnPressesEveryButton_data()
    {
        QTest::addColumn<QStringList>("steps"); // the buttons pressed with Return or keypad Enter
        QTest::addColumn<QString>("visible");
        QTest::newRow("start before a choice") << QStringList{"Form3.Command1"} << "3";
        QTest::newRow("first choice") << QStringList{"Form3.Check1", "Form3.Command1"} << "1";
        QTest::newRow("second choice") << QStringList{"Form3.Check2", "Form3.Command1"} << "23";
        QTest::newRow("back from Form1") << QStringList{"Form3.Check1", "Form3.Command1", "Form1.Command7"} << "3";
        QTest::newRow("back from Form2") << QStringList{"Form3.Check2", "Form3.Command1", "Form2.Command7"} << "3";
        QTest::newRow("advanced") << QStringList{"Form3.Check1", "Form3.Command1", "Form1.Command7", "Form3.Command2"}
                                  << "4";
        QTest::newRow("back from Form4") << QStringList{"Form3.Check2", "Form3.Command1", "Form2.Command7",
                                                        "Form3.Command2", "Form4.Command7"}
                                         << "3";
    }
    void returnPressesEveryButton()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, visible);
        Program program;
        bool keypad = false;
        for (const QString& step : steps) {
            QWidget* control = controlNamed(program, step);
            if (step.contains("Check")) { // a choice is made with Space, as before
                control->setFocus();
                QTest::keyClick(control, Qt::Key_Space);
                continue;
            }
            QApplication::setActiveWindow(control->window());
            control->setFocus();
            QCOMPARE(QApplication::focusWidget(), control);
            QTest::keyClick(control, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            keypad = !keypad;
        }
        QCOMPARE(visibleWindows(program), visible);
    }

    void returnPressesTheSteppers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("▲ of Form1") << "Form1.Text1" << true << "0.5";
        QTest::newRow("▼ of Form1") << "Form1.Text1" << false << "-0.5";
        QTest::newRow("▲ of Form2") << "Form2.Text1" << true << "0.5";
        QTest::newRow("▼ of Form2") << "Form2.Text1" << false << "-0.5";
        QTest::newRow("▲ of p") << "Form4.Text1" << true << "0.5";
        QTest::newRow("▼ of p") << "Form4.Text1" << false << "-0.5";
        QTest::newRow("▲ of q") << "Form4.Text4" << true << "0.5";
        QTest::newRow("▼ of q") << "Form4.Text4" << false << "-0.5";
    }
    void returnPressesTheSteppers()
    {
        QFETCH(QString, box);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        QAbstractButton* button = up ? upOf(program, box) : downOf(program, box);
        QApplication::setActiveWindow(button->window());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(boxNamed(program, box)->text(), expected);
        verifyDrawnFor(program, box, expected.toDouble());
    }

    void windowOpensOnTheFirstControlOfItsOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::newRow("Form1") << "Form1"
                               << "Text1";
        QTest::newRow("Form2, whose first switch is hidden") << "Form2"
                                                             << "Text1";
        QTest::newRow("Form3") << "Form3"
                               << "Check1";
        QTest::newRow("Form4") << "Form4"
                               << "Command7";
    }
    void windowOpensOnTheFirstControlOfItsOrder()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        Program program;
        forms::Form* form = windowNamed(program, window);
        form->Show();
        QApplication::setActiveWindow(form);
        QWidget* control = controlNamed(program, window + "." + first);
        QCOMPARE(QApplication::focusWidget(), control);
        // Marked at once, without a key pressed first.
        const QImage picture = form->grab().toImage();
        const QRect place = control->geometry();
        const QColor mark = picture.pixelColor(place.right(), place.center().y());
        QVERIFY2(legibility::contrast(mark, Qt::white) >= 3, qPrintable(mark.name()));
    }

    void titleBoxTakesTheClickAnywhere_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("first, top left") << "Check1" << QPoint(0, 0);
        QTest::newRow("first, top right") << "Check1" << QPoint(32, 0);
        QTest::newRow("first, bottom right") << "Check1" << QPoint(32, 32);
        QTest::newRow("second, bottom left") << "Check2" << QPoint(0, 32);
        QTest::newRow("second, centre") << "Check2" << QPoint(16, 16);
        QTest::newRow("second, right edge") << "Check2" << QPoint(32, 16);
    }
    void titleBoxTakesTheClickAnywhere()
    {
        QFETCH(QString, box);
        QFETCH(QPoint, at);
        Program program;
        auto* check = qobject_cast<forms::CheckBox*>(controlNamed(program, "Form3." + box));
        QCOMPARE(check->size(), QSize(33, 33));
        QTest::mouseClick(check, Qt::LeftButton, {}, at);
        const bool first = box == "Check1";
        QCOMPARE(program.form3.Check1.Value(), first ? 1 : 0);
        QCOMPARE(program.form3.Check2.Value(), first ? 0 : 1);
        const QImage picture = program.form3.grab().toImage();
        const QWidget& label = first ? program.form3.Label5 : program.form3.Label6;
        QCOMPARE(picture.pixelColor(label.geometry().topRight() + QPoint(-3, 3)), QColor(0, 255, 0));
    }

    void steppedValueIsReadableWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("10.5 in Form1") << "Form1.Text1"
                                       << "10"
                                       << "10.5";
        QTest::newRow("-1.5 in Form4") << "Form4.Text1"
                                       << "-2"
                                       << "-1.5";
        QTest::newRow("-10.5 in Form2") << "Form2.Text1"
                                        << "-11"
                                        << "-10.5";
        QTest::newRow("100.5 for q") << "Form4.Text4"
                                     << "100"
                                     << "100.5";
    }
    void steppedValueIsReadableWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Program program;
        showGraphWindows(program);
        forms::TextBox& text = *boxNamed(program, box);
        text.setText(typed);
        press(*upOf(program, box)); // the button takes the focus: no cursor in the box
        QCOMPARE(text.text(), expected);
        const legibility::Ink ink = legibility::inkOf(text);
        QCOMPARE(ink.runs, expected.size());
        QVERIFY2(ink.first > 3 && ink.last < text.width() - 4,
                 qPrintable(QString("%1-%2").arg(ink.first).arg(ink.last)));
    }

    void startButtonShowsItsColour()
    {
        Program program;
        const QImage picture = program.form3.grab().toImage();
        const QRect start = program.form3.Command1.geometry();
        for (const QPoint at : {start.topLeft() + QPoint(3, 3), start.bottomRight() - QPoint(3, 3),
                                QPoint(start.center().x(), start.top() + 20)})
            QCOMPARE(picture.pixelColor(at), QColor(0xC0, 0xFF, 0xC0));
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
