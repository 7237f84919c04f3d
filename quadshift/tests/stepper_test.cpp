// SPDX-License-Identifier: MIT
#include "lesson_values.h"
#include "pixels.h"
#include "quadshift_program.h"

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// Clicks the ▲ and ▼ buttons beside the graph windows' text boxes and checks both the text they
// leave behind and the picture they draw. stepperOf turns the name in a data row into pointers to
// one box, its two buttons and, in Form4, the second box. The tests type a value, press, and
// compare the text with an expected string or the picture with a freshly drawn one. The pointers
// lead into the Program each test builds for itself, so that Program must outlive the Stepper.
struct Stepper {
    forms::TextBox* box;
    forms::CommandButton* up;
    forms::CommandButton* down;
    forms::TextBox* other; // the window's other box, which the stepper must not touch
};

// The names are those in the "stepper" column of the data functions. The result owns nothing, and
// its other is null where the window has a single box, which callers test before using it.
Stepper stepperOf(Program& program, const QString& name)
{
    if (name == "Form1.Text1")
        return {&program.form1.Text1, &program.form1.Command1, &program.form1.Command2, nullptr};
    if (name == "Form2.Text1")
        return {&program.form2.Text1, &program.form2.Command1, &program.form2.Command2, nullptr};
    if (name == "Form4.Text1")
        return {&program.form4.Text1, &program.form4.Command1, &program.form4.Command2, &program.form4.Text4};
    // Any name not matched above ends here, so a new stepper needs its own branch before this
    // line; otherwise its rows would press the buttons of Form4's Text4.
    return {&program.form4.Text4, &program.form4.Command6, &program.form4.Command5, &program.form4.Text1};
}

} // namespace

class StepperTest : public QObject {
    Q_OBJECT

private slots:
    // A press reads the number from the box's text, adds or subtracts 0.5 and writes the result
    // back as new text. The rows therefore cover the reading, the stepping and the writing
    // together.
    void pressesStepTheTypedValue_data()
    {
        QTest::addColumn<QString>("stepper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("presses"); // + for ▲, - for ▼
        QTest::addColumn<QString>("expected");
        QTest::newRow("up from 0") << "Form1.Text1"
                                   << "0"
                                   << "+" << oneStepUp;
        QTest::newRow("down from 0") << "Form1.Text1"
                                     << "0"
                                     << "-" << oneStepDown;
        // Text that holds no number counts as 0, so this row expects the same result as stepping
        // up from 0.
        QTest::newRow("text") << "Form1.Text1"
                              << "abc"
                              << "+" << oneStepUp;
        // Only the number at the front is read: "3x" gives 3, and 3 + 0.5 is written as 3.5
        // without the x.
        QTest::newRow("leading number") << "Form1.Text1"
                                        << "3x"
                                        << "+"
                                        << "3.5";
        QTest::newRow("leading blank") << "Form2.Text1"
                                       << " 1.5"
                                       << "+"
                                       << "2";
        // Up gives 1 and down gives 0.5 again: the text is made from the number, so the typed form
        // 0.50 is lost after the first press.
        QTest::newRow("trailing zero not restored") << "Form2.Text1"
                                                    << "0.50"
                                                    << "+-"
                                                    << "0.5";
        QTest::newRow("one decimal") << "Form1.Text1"
                                     << "1.2"
                                     << "+"
                                     << "1.7";
        QTest::newRow("many presses") << "Form2.Text1"
                                      << "0"
                                      << "++++-"
                                      << "1.5";
        // Goes through -0.5 to 0, which must be written without a sign or decimals.
        QTest::newRow("p of Form4") << "Form4.Text1"
                                    << "-1"
                                    << "++"
                                    << "0";
        QTest::newRow("q of Form4") << "Form4.Text4"
                                    << "2"
                                    << "--"
                                    << "1";
        // Doubles near 1e16 lie 2 apart, so adding 0.5 leaves the number as it was. The text still
        // changes, because it is written anew in the program's own exponent form.
        QTest::newRow("exponent form") << "Form1.Text1"
                                       << "1e16"
                                       << "+"
                                       << "1E+16";
        // The typed number is too large for a double and is held at the largest finite one.
        // Written with 15 significant digits, 1.797693134862315...E+308 rounds up to the text
        // expected here.
        QTest::newRow("beyond a double") << "Form4.Text4"
                                         << "1e999"
                                         << "+"
                                         << "1.79769313486232E+308";
        QTest::newRow("beyond a double, negative") << "Form2.Text1"
                                                   << "-1e999"
                                                   << "-"
                                                   << "-1.79769313486232E+308";
        // Because of that rounding, this text itself stands for slightly more than the largest
        // double. Both presses must read it as the limit again instead of ending in infinity.
        QTest::newRow("largest steps stay finite") << "Form1.Text1"
                                                   << "1.79769313486232E+308"
                                                   << "++"
                                                   << "1.79769313486232E+308";
    }
    void pressesStepTheTypedValue()
    {
        QFETCH(QString, stepper);
        QFETCH(QString, typed);
        QFETCH(QString, presses);
        QFETCH(QString, expected);
        Program program;
        // A row may name a control in any of the three graph windows, so all of them are shown
        // before the clicks are sent.
        program.form1.ShowWindow();
        program.form2.ShowWindow();
        program.form4.ShowWindow();
        const Stepper s = stepperOf(program, stepper);
        s.box->setText(typed);
        // A box that was read and written back would turn "7x" into a plain number, as the
        // "leading number" row shows. Finding "7x" unchanged proves that the press left this box's
        // text alone.
        if (s.other)
            s.other->setText("7x");
        // Each press starts from the text the one before it left, so "++++-" from 0 passes 0.5, 1,
        // 1.5 and 2 and ends at 1.5.
        for (QChar c : presses)
            press(c == u'+' ? *s.up : *s.down);
        QCOMPARE(s.box->text(), expected);
        if (s.other)
            QCOMPARE(s.other->text(), QString("7x"));
    }

    // Compares the window's picture before and after typing, with the box painted over in both. A
    // difference would mean that the drawing had followed the text without a button being pressed.
    void typingAloneChangesNothing()
    {
        Program program;
        program.form1.ShowWindow();
        const QImage before = program.form1.grab().toImage();
        // Selecting everything first makes the typed 2 replace the old value instead of being
        // added to it.
        program.form1.Text1.selectAll();
        QTest::keyClicks(&program.form1.Text1, "2");
        QCOMPARE(program.form1.Text1.text(), QString("2"));
        QImage after = program.form1.grab().toImage();
        // The margin of 2 pixels also leaves out changes right at the box's border.
        const QRect box = program.form1.Text1.geometry().adjusted(-2, -2, 2, 2);
        // Apart from the box itself, the picture is the same.
        for (QImage* image : {const_cast<QImage*>(&before), &after}) {
            QPainter painter(image);
            painter.fillRect(box, Qt::black);
        }
        QCOMPARE(after, before);
    }

    // The column other stays empty for Form1 and Form2, which have no second box. For Form4 it
    // holds a number, so that the second value also takes part in the drawing.
    void pressDrawsOnlyTheSteppedValue_data()
    {
        QTest::addColumn<QString>("stepper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other"); // typed into the window's other box
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("▲ of Form1") << "Form1.Text1"
                                    << "2"
                                    << "" << true << "2.5";
        QTest::newRow("▼ of Form1") << "Form1.Text1"
                                    << "2"
                                    << "" << false << "1.5";
        QTest::newRow("▲ of Form2") << "Form2.Text1"
                                    << "1"
                                    << "" << true << "1.5";
        QTest::newRow("▼ of Form2") << "Form2.Text1"
                                    << "-1"
                                    << "" << false << "-1.5";
        QTest::newRow("▲ of p") << "Form4.Text1"
                                << "1"
                                << "2" << true << "1.5";
        QTest::newRow("▼ of p") << "Form4.Text1"
                                << "1"
                                << "-2" << false << "0.5";
        QTest::newRow("▲ of q") << "Form4.Text4"
                                << "1"
                                << "2" << true << "1.5";
        QTest::newRow("▼ of q") << "Form4.Text4"
                                << "2"
                                << "-1" << false << "1.5";
    }
    // Takes the picture right after the press, then hides and shows the window and takes it again.
    // Both must agree pixel for pixel outside the controls, which are blacked out so that their
    // own look cannot count as a difference.
    void pressDrawsOnlyTheSteppedValue()
    {
        QFETCH(QString, stepper);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        QFETCH(bool, up);
        QFETCH(QString, stepped);
        // The window shows the curves and arrows of the typed values when the learner presses.
        Program program;
        const Stepper s = stepperOf(program, stepper);
        s.box->setText(typed);
        if (s.other)
            s.other->setText(other);
        // The cast relies on the box's top-level window being a GraphWindow, which holds for each
        // box that stepperOf returns.
        auto& form = static_cast<GraphWindow&>(*s.box->window());
        form.ShowWindow();
        press(up ? *s.up : *s.down);
        QCOMPARE(s.box->text(), stepped);
        // The window's own picture of the stepped value, drawn afresh when it is activated
        // again: nothing of the old curves, markers or arrows may be left over.
        const QImage pressed = pictureWithoutControls(form);
        form.HideWindow();
        form.ShowWindow();
        QCOMPARE(pressed, pictureWithoutControls(form));
    }

    // Drags the plane, then steps Text4 up and checks that the view keeps the dragged limits. One
    // limit is compared per axis, since a return to the opening view would move both.
    void pressKeepsADraggedView()
    {
        Program program;
        program.form4.ShowWindow();
        // The pointer goes 40 pixels left and 20 up, so both axes are shifted before the press.
        QTest::mousePress(&program.form4, Qt::LeftButton, {}, QPoint(600, 400));
        QTest::mouseMove(&program.form4, QPoint(560, 380));
        QTest::mouseRelease(&program.form4, Qt::LeftButton, {}, QPoint(560, 380));
        const View dragged = program.form4.view();
        press(program.form4.Command6);
        QCOMPARE(program.form4.view().xMin, dragged.xMin);
        QCOMPARE(program.form4.view().yMax, dragged.yMax);
        // With the first value at 0 and the second stepped to 0.5, the curve has y = 1.5² + 0.5 =
        // 2.75 at x = 1.5. graphColor converts the point through the current view, so it is looked
        // up where the drag has put it.
        QCOMPARE(graphColor(program.form4, 1.5, 2.75), comparedCurve);
    }
};

// The tests show widgets and grab them, so this main creates an application object first.
QTEST_MAIN(StepperTest)
#include "stepper_test.moc"
