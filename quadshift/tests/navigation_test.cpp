// SPDX-License-Identifier: MIT
#include "lesson_values.h"
#include "named.h"
#include "pixels.h"
#include "quadshift_program.h"

#include <QApplication>
#include <algorithm>

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// Runs one step of a click sequence on the real controls.
void act(Windows& w, const QString& step)
{
    // The title is fetched for every step, even for those that click in another window. An unknown
    // step ends in QFAIL, which marks the test as failed but returns from act only, so the
    // caller's loop goes on.
    Form3& title = w.window<Form3>();
    if (step == "check1")
        QTest::mouseClick(&title.row(0).box, Qt::LeftButton, {}, QPoint(8, title.row(0).box.height() / 2));
    else if (step == "check2")
        QTest::mouseClick(&title.row(1).box, Qt::LeftButton, {}, QPoint(8, title.row(1).box.height() / 2));
    else if (step == "label5")
        press(title.row(0).label);
    else if (step == "label6")
        press(title.row(1).label);
    else if (step == "start")
        press(title.Command1);
    else if (step == "develop")
        press(title.Command2);
    else if (step == "back1")
        press(w.window<Form1>().Command7);
    else if (step == "back2")
        press(w.window<Form2>().Command7);
    else if (step == "back4")
        press(w.window<Form4>().Command7);
    else
        QFAIL(qPrintable("unknown step " + step));
}

// Lets the tests that hold a Program use the same steps as those that hold only its Windows.
void act(Program& p, const QString& step)
{
    act(p.windows, step);
}

// The windows the program has made so far, by number, and those of them shown.
QString madeWindows()
{
    // Goes by the widgets that exist in the application, hidden ones included, so looking does not
    // ask the program for a window. The last character of the name is the number: "Form3" adds
    // "3".
    QString made;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<forms::Form*>(window))
            made += window->objectName().back();
    }
    // topLevelWidgets() promises no order, so the digits are sorted to compare with texts such as
    // "23".
    std::sort(made.begin(), made.end());
    return made;
}
QString shownWindows()
{
    QString shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<forms::Form*>(window) && window->isVisible())
            shown += window->objectName().back();
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

} // namespace

// Each slot builds its own program, and madeWindows() counts every form in the process, so no
// window may outlive the test that made it.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void startShowsOnlyTheTitle()
    {
        Program program;
        QCOMPARE(visibleWindows(program), QString("3"));
        // Form1 is loaded from the start though not shown, while Form2 is not loaded until it is
        // needed.
        QVERIFY(program.form1.isLoaded());
        QVERIFY(!program.form2.isLoaded());
        QVERIFY(program.form3.Command2.isHidden());
        QCOMPARE(program.form3.row(0).box.Value(), 0);
        QCOMPARE(program.form3.row(1).box.Value(), 0);
    }

    void clickSequences_data()
    {
        // Each step with the windows visible after it; a "+" when "発展" shows as well.
        QTest::addColumn<QStringList>("steps");
        // With no row chosen, the start button must leave the title as it is.
        QTest::newRow("start before a choice") << QStringList{"start 3"};
        QTest::newRow("choosing alone") << QStringList{"check1 3", "check2 3", "label5 3", "label6 3", "check1 3"};
        QTest::newRow("first choice, back, advanced, back")
            << QStringList{"check1 3", "start 1+", "back1 3+", "develop 4+", "back4 3+"};
        // Starting the second row first of all keeps the title open beside Form2, hence "23+"
        // where the first row gives "1+".
        QTest::newRow("second choice leaves the title behind") << QStringList{"check2 3", "start 23+", "back2 3+"};
        QTest::newRow("label chooses its row") << QStringList{"label5 3", "start 1+"};
        // Form2 is open beside the title when the other row is chosen. Starting then hides the
        // title and shows Form1 while Form2 stays, giving "12+", and going back hides both.
        QTest::newRow("first choice from behind Form2, back from Form1")
            << QStringList{"label6 3", "start 23+", "label5 23+", "start 12+", "back1 3+"};
        QTest::newRow("first choice from behind Form2, back from Form2")
            << QStringList{"label6 3", "start 23+", "label5 23+", "start 12+", "back2 3+"};
        QTest::newRow("advanced from behind Form2") << QStringList{"check2 3", "start 23+", "develop 4+", "back4 3+"};
        // The second start of the same row gives "2+" and not "23+": this time the title is
        // hidden.
        QTest::newRow("back from Form4, then either start")
            << QStringList{"check2 3", "start 23+", "back2 3+",  "develop 4+", "back4 3+",
                           "start 2+", "back2 3+",  "check1 3+", "start 1+"};
        QTest::newRow("start again") << QStringList{"check1 3", "start 1+", "back1 3+", "check2 3+", "start 2+"};
    }
    void clickSequences()
    {
        QFETCH(QStringList, steps);
        Program program;
        for (const QString& step : steps) {
            const QString action = step.section(' ', 0, 0);
            act(program, action);
            // isHidden() is used because the title itself may be hidden, as in "1+", and
            // isVisible() would then be false for its button whatever the button's own state.
            const QString shown = visibleWindows(program) + (program.form3.Command2.isHidden() ? "" : "+");
            // For "start 23+" the part before the space was the action, and the part after it,
            // "23+", is what must be shown now.
            QVERIFY2(shown == step.section(' ', 1), qPrintable(QString("after %1: %2").arg(action, shown)));
        }
    }

    // The same ways through a program that makes each window only when it is first needed,
    // as the program itself does, rather than all of them at once as the tests' Program.
    void clickSequencesMakingWindowsWhenNeeded_data() { clickSequences_data(); }
    void clickSequencesMakingWindowsWhenNeeded()
    {
        QFETCH(QStringList, steps);
        // Declared before the windows built on it, so that it is destroyed after them.
        forms::Application application;
        Windows windows(application);
        // Only the title may exist before the first step. This is what sets this run apart from
        // the one with a Program.
        QCOMPARE(madeWindows(), QString("3"));
        for (const QString& step : steps) {
            const QString action = step.section(' ', 0, 0);
            act(windows, action);
            const QString shown = shownWindows() + (windows.window<Form3>().Command2.isHidden() ? "" : "+");
            QVERIFY2(shown == step.section(' ', 1), qPrintable(QString("after %1: %2").arg(action, shown)));
        }
    }

    void closingTheTitleAtTheStartEndsTheProgram()
    {
        forms::Application application;
        Windows windows(application);
        windows.window<Form3>().close();
        QVERIFY(application.ended());
        // Closing must not make the other windows just to close them. The title's own object is
        // still there, closed.
        QCOMPARE(madeWindows(), QString("3"));
    }

    void choosingARow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("chosen"); // the row ticked and green afterwards
        QTest::newRow("tick the first") << QStringList{"check1"} << 1;
        QTest::newRow("tick the second") << QStringList{"check2"} << 2;
        // Unticking the chosen row chooses the other one, so a choice once made can be moved but
        // not taken back. Clicking the label of the chosen row, by contrast, changes nothing.
        QTest::newRow("untick the ticked first") << QStringList{"check1", "check1"} << 2;
        QTest::newRow("untick the ticked second") << QStringList{"check2", "check2"} << 1;
        QTest::newRow("label of the first") << QStringList{"check2", "label5"} << 1;
        QTest::newRow("label of the second") << QStringList{"label6"} << 2;
        QTest::newRow("label of the chosen row keeps it") << QStringList{"label6", "label6"} << 2;
    }
    void choosingARow()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, chosen);
        Program program;
        for (const QString& step : steps)
            act(program, step);
        Form3& title = program.form3;
        QCOMPARE(title.row(0).box.Value(), chosen == 1 ? 1 : 0);
        QCOMPARE(title.row(1).box.Value(), chosen == 2 ? 1 : 0);
        const QImage picture = title.grab().toImage();
        auto rowColor = [&](const QWidget& label) {
            // Samples 3 pixels in from the label's top right corner, where the background shows
            // and not a letter. Label and picture share the title's coordinates, so the label's
            // geometry can be used directly.
            return picture.pixelColor(label.geometry().topRight() + QPoint(-3, 3));
        };
        QCOMPARE(rowColor(title.row(0).label), chosen == 1 ? chosenRow : paper);
        QCOMPARE(rowColor(title.row(1).label), chosen == 2 ? chosenRow : paper);
        // The corner of the box has to take the row's colour too, not just the label.
        QCOMPARE(picture.pixelColor(title.row(0).box.geometry().bottomRight() - QPoint(2, 2)),
                 chosen == 1 ? chosenRow : paper);
    }

    void windowsKeepTheirValues()
    {
        Program program;
        act(program, "check1");
        act(program, "start");
        // Leaves a value other than the opening "0", so that a reset on the second start would be
        // noticed.
        program.form1.Text1.setText("4");
        act(program, "back1");
        act(program, "start");
        QCOMPARE(program.form1.Text1.text(), QString("4"));
        QCOMPARE(program.form1.view().xMin, openingXMin);
    }

    void closingTheTitleEndsTheProgram()
    {
        Program program;
        act(program, "check1");
        act(program, "start");
        act(program, "back1");
        // Going back to the title hides Form1, and hiding a window must not count as closing it.
        QVERIFY(!program.application.ended());
        program.form3.close();
        QCOMPARE(visibleWindows(program), QString());
        QVERIFY(!program.form1.isLoaded());
        QVERIFY(!program.form2.isLoaded());
        QVERIFY(program.application.ended());
    }

    // Every window opened first, then one closed.
    void closingAnyWindowClosesAllFour_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Form1", "Form2", "Form3", "Form4"})
            QTest::newRow(window) << QString(window);
    }
    void closingAnyWindowClosesAllFour()
    {
        QFETCH(QString, window);
        Program program;
        // The steps show Form2 beside the title, then the title alone, then Form4. Form1 is loaded
        // from the start, so by the end all four are loaded.
        for (const char* step : {"check2", "start", "back2", "develop"})
            act(program, step);
        forms::Form* all[] = {&program.form1, &program.form2, &program.form3, &program.form4};
        // Makes sure of the starting point; otherwise the checks after the close would pass for a
        // window that had never been opened.
        for (forms::Form* form : all)
            QVERIFY(form->isLoaded());
        forms::Form* closing = windowNamed(program, window);
        // Only Form4 is showing after these steps, so another window has to be shown before it can
        // be closed as a pupil would close it.
        closing->ShowWindow();
        closing->close();
        for (forms::Form* form : all) {
            QVERIFY2(!form->isVisible(), qPrintable(form->objectName() + " still shown"));
            QVERIFY2(!form->isLoaded(), qPrintable(form->objectName() + " still open"));
        }
        QVERIFY(program.application.ended());
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
