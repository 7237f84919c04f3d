// SPDX-License-Identifier: MIT
// The controls of every window as people expect them: Return on every button, the first
// focus, the title boxes clicked anywhere, values read whole, the start button in its colour.
#include "keys_testing.h"
#include "lesson_values.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace quadshift;
using namespace quadshift::lessonValues;

// Drives the windows of a Program with synthetic keys and clicks, then checks which windows are
// visible, what the boxes hold and which colours the grabbed pictures show. Qt Test runs a slot
// ending in _data first, then the slot of the same name once per row, where QFETCH reads the
// columns by name. Every run builds its own Program, so no row sees what another left behind.
// Focus is compared only after the window has been made active, since Qt moves the focus only
// within the active window.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a whole path from a new program: to reach Command7 of Form4, the steps first
    // open and leave Form2. The expected string holds the digits of the windows left visible, so
    // "23" means that Form3 stays open beside Form2.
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
        // Flips after button steps only, because a choice leaves the loop early with continue. The
        // four buttons of the Form4 row thus get Return, Enter, Return, Enter.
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
            // Qt gives the two keys different codes, and the keypad one also carries a modifier,
            // so a button that knew only Key_Return would fail on the second press.
            QTest::keyClick(control, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            keypad = !keypad;
        }
        QCOMPARE(visibleWindows(program), visible);
    }

    // The expected texts are one step away from the value a box opens with, so a button that acted
    // twice on one Return would fail.
    void returnPressesTheSteppers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("▲ of Form1") << "Form1.Text1" << true << oneStepUp;
        QTest::newRow("▼ of Form1") << "Form1.Text1" << false << oneStepDown;
        QTest::newRow("▲ of Form2") << "Form2.Text1" << true << oneStepUp;
        QTest::newRow("▼ of Form2") << "Form2.Text1" << false << oneStepDown;
        QTest::newRow("▲ of p") << "Form4.Text1" << true << oneStepUp;
        QTest::newRow("▼ of p") << "Form4.Text1" << false << oneStepDown;
        QTest::newRow("▲ of q") << "Form4.Text4" << true << oneStepUp;
        QTest::newRow("▼ of q") << "Form4.Text4" << false << oneStepDown;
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
        // The text alone would also pass if the step changed the box without redrawing, so the
        // drawing is checked against the same value.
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
        // Opening the window must place the focus by itself; the test never sets it.
        form->ShowWindow();
        QApplication::setActiveWindow(form);
        QWidget* control = controlNamed(program, window + "." + first);
        QCOMPARE(QApplication::focusWidget(), control);
        // Marked at once, without a key pressed first.
        const QImage picture = form->grab().toImage();
        // These are the parent's coordinates, which match the grabbed picture for a control placed
        // directly in the window. right() is the last column inside the control, so the sample
        // falls on its edge.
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
        // The box's own coordinates run from 0 to 32. In a box of another size the points at 32
        // would no longer touch its edge, so the size is checked before the click.
        QCOMPARE(check->size(), QSize(33, 33));
        QTest::mouseClick(check, Qt::LeftButton, {}, at);
        const bool first = box == "Check1";
        QCOMPARE(program.form3.row(0).box.Value(), first ? 1 : 0);
        QCOMPARE(program.form3.row(1).box.Value(), first ? 0 : 1);
        const QImage picture = program.form3.grab().toImage();
        const QWidget& label = first ? program.form3.row(0).label : program.form3.row(1).label;
        // Sampled three pixels in from the label's corner: the choice must colour the label of its
        // row, not only change the value of the box.
        QCOMPARE(picture.pixelColor(label.geometry().topRight() + QPoint(-3, 3)), chosenRow);
    }

    // The typed numbers lie one step of 0.5 below the expected ones, also below zero: -2 goes up
    // to -1.5, not to -2.5.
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
        press(*upOf(program, box));
        QCOMPARE(text.text(), expected);
        upOf(program, box)->setFocus(); // no cursor or selection in the box's picture
        const legibility::Ink ink = legibility::inkOf(text);
        // Each character must stand as its own run of ink. "-10.5" needs five, so a digit cut away
        // or touching its neighbour changes the count.
        QCOMPARE(ink.runs, expected.size());
        // Four columns must stay empty on each side: ink that starts at column 3 or ends at width
        // - 4 fails, as it would for a number partly scrolled out of the box.
        QVERIFY2(ink.first > 3 && ink.last < text.width() - 4,
                 qPrintable(QString("%1-%2").arg(ink.first).arg(ink.last)));
    }

    void startButtonShowsItsColour()
    {
        Program program;
        const QImage picture = program.form3.grab().toImage();
        const QRect start = program.form3.Command1.geometry();
        // Two opposite corners and a point on the centre column are sampled, so a colour that
        // covers only one end of the button fails.
        for (const QPoint at : {start.topLeft() + QPoint(3, 3), start.bottomRight() - QPoint(3, 3),
                                QPoint(start.center().x(), start.top() + 20)})
            QCOMPARE(picture.pixelColor(at), titleButton);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
