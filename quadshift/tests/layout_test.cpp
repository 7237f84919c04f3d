// SPDX-License-Identifier: MIT
#include "lesson_values.h"
#include "named.h"
#include "pixels.h"

#include <QAccessible>
#include <QApplication>

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// Builds a fresh Program for each test row and compares its four windows with tables written out
// by hand: captions, sizes, positions, texts, fonts, accessible names, stacking and Tab order.
// Each _data slot fills a table, and QtTest then runs the slot of the same name once per row,
// which reads the row back with QFETCH. Controls are looked up by "Window.Control" names, and
// textOf reads the text of whichever kind of widget the lookup returns. The later tests drive the
// windows with clicks, drags and keys, so they show a window before they use it.
QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    // A control of some other kind gives a null QString, which QCOMPARE treats as equal to "".
    return {};
}

} // namespace

// QtTest finds the tests as private slots through the meta-object, so a new test has to be
// declared in this section. A failed QCOMPARE or QVERIFY returns from the slot and ends that row
// only; the next row starts again with its own Program.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windows_data()
    {
        // QFETCH finds a column by this name and type, and the values of a row are streamed in the
        // order in which the columns are added.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("Form1") << "Form1" << form1Caption << QSize(749, 506);
        QTest::newRow("Form2") << "Form2" << form2Caption << QSize(749, 506);
        QTest::newRow("Form3") << "Form3" << titleCaption << QSize(586, 352);
        QTest::newRow("Form4") << "Form4" << form4Caption << QSize(749, 506);
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        Program program;
        forms::Form* form = windowNamed(program, window);
        QCOMPARE(form->windowTitle(), caption);
        // This is the size the window has as built: nothing has shown or resized it yet.
        QCOMPARE(form->size(), client);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("shown");
        // Names each row after its control, so a failure report says which one is wrong. The
        // FontSpec is split into family, points and weight because each is a column of its own.
        // Controls count as shown unless the last argument says otherwise.
        auto row = [](const QString& control, QRect twips, const QString& text, const forms::FontSpec& font,
                      bool shown = true) {
            QTest::newRow(qPrintable(control))
                << control << twips << text << font.family << font.points << font.bold << shown;
        };
        // The list holds plain C strings, and taking each as a QString lets + join the control's
        // name to it: the first pass adds "Form1.Label1" and "Form1.Command7". These two controls
        // must sit at the same place in all three graph windows.
        for (const QString form : {"Form1", "Form2", "Form4"}) {
            row(form + ".Label1", {120, 120, 3255, 495}, heading, {gothic, 27.75, true});
            row(form + ".Command7", {120, 720, 3255, 375}, backToTitle, {gothic, 12});
        }
        row("Form1.Label2", {120, 1200, 1095, 735}, "y=x", {gyosho, 36});
        // The raised 2 is a widget of its own beside the formula, found under the formula's name
        // with "^" added, so it has its own position and smaller font.
        row("Form1.Label2^", {1200, 1200, 375, 375}, "2", {gyosho, 15.75});
        // The graph switches are expected to be hidden, yet their place, text and font are still
        // checked.
        row("Form1.Check1", {120, 1920, 2295, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form1.Command1", {1560, 2160, 975, 375}, "▲", {gothic, 14.25});
        row("Form1.Label4", {120, 2520, 3015, 735}, "y=x+", {gyosho, 36});
        row("Form1.Label4^", {1080, 2520, 375, 375}, "2", {gyosho, 15.75});
        row("Form1.Text1", {1560, 2520, 975, 645}, "0", {mincho, 26.25});
        row("Form1.Command2", {1560, 3120, 975, 375}, "▼", {gothic, 14.25});
        row("Form1.Check2", {120, 3600, 2295, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form2.Label2", {120, 1200, 1215, 735}, "y=x", {gyosho, 36});
        row("Form2.Label2^", {1200, 1200, 375, 375}, "2", {gyosho, 15.75});
        row("Form2.Check1", {480, 1800, 2415, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form2.Command1", {2040, 2040, 975, 375}, "▲", {gothic, 14.25});
        row("Form2.Label4^", {3120, 2160, 375, 375}, "2", {gyosho, 15.75});
        // The spaces in the text leave a gap for the box. Text1 covers 2040 to 3015 across, inside
        // the label's 120 to 3375, and the exponent starts after it at 3120. Moving one of the
        // three means checking the other two.
        row("Form2.Label4", {120, 2400, 3255, 735}, "y=(x-   )", {gyosho, 36});
        row("Form2.Text1", {2040, 2400, 975, 645}, "0", {mincho, 26.25});
        row("Form2.Command2", {2040, 3000, 975, 375}, "▼", {gothic, 14.25});
        row("Form2.Check2", {480, 3360, 2415, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form4.Label2", {120, 1200, 975, 615}, "y=x", {gyosho, 27.75});
        row("Form4.Label2^", {960, 1200, 375, 375}, "2", {gyosho, 15.75});
        row("Form4.Check1", {120, 1800, 2415, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form4.Command1", {1680, 2040, 975, 375}, "▲", {gothic, 14.25});
        row("Form4.Command6", {3360, 2040, 975, 375}, "▲", {gothic, 14.25});
        row("Form4.Label4^", {2880, 2160, 375, 375}, "2", {gyosho, 15.75});
        // Two boxes belong to this formula. Text1 covers 1680 to 2655, in the gap between the
        // brackets, while Text4 starts at 3360, after the plus sign, and runs past the label's
        // right edge at 3855.
        row("Form4.Label4", {120, 2400, 3735, 735}, "y=(x-    )+", {gyosho, 27.75});
        row("Form4.Text1", {1680, 2400, 975, 645}, "0", {mincho, 27.75});
        row("Form4.Text4", {3360, 2400, 975, 645}, "0", {mincho, 27.75});
        row("Form4.Command2", {1680, 3000, 975, 375}, "▼", {gothic, 14.25});
        row("Form4.Command5", {3360, 3000, 975, 375}, "▼", {gothic, 14.25});
        row("Form4.Check2", {120, 3600, 2415, 495}, graphSwitch, {gothic, 15.75}, false);
        row("Form3.Label2", {960, 1080, 1455, 1095}, "y=x", {mincho, 48});
        row("Form3.Label2^", {2280, 1200, 375, 375}, "2", {mincho, 15.75});
        row("Form3.Label1", {2520, 1440, 3735, 495}, question, {mincho, 21.75});
        // The box has no text of its own; the words of its row are in Label5, and those of the
        // next row in Label6.
        row("Form3.Check1", {1200, 2640, 495, 495}, "", {mincho, 21.75});
        row("Form3.Label5", {1680, 2640, 3615, 495}, "y=x +3 と比較する", {mincho, 21.75});
        row("Form3.Label5^", {2280, 2520, 375, 375}, "2", {mincho, 15.75});
        row("Form3.Check2", {1200, 3600, 495, 495}, "", {mincho, 21.75});
        row("Form3.Label6", {1680, 3600, 3735, 495}, "y=(x-2) と比較する", {mincho, 21.75});
        row("Form3.Label6^", {3000, 3360, 375, 375}, "2", {mincho, 15.75});
        row("Form3.Command1", {5520, 2640, 2055, 1575}, start, {gothic, 15.75});
        // Hidden when the program opens; the focusOrder test brings it out by starting a lesson.
        row("Form3.Command2", {5520, 4440, 2055, 495}, advanced, {mincho, 15.75}, false);
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, shown);
        Program program;
        QWidget* widget = controlNamed(program, control);
        QVERIFY(widget);
        // Both sides are in pixels. The expected side goes through forms::toPixels too, so this
        // checks the numbers of the layout and not the conversion itself.
        QCOMPARE(widget->geometry(), forms::toPixels({twips.x(), twips.y(), twips.width(), twips.height()}));
        QCOMPARE(textOf(widget), text);
        // isHidden() tells the control's own state. isVisible() would not do, as it is false for
        // every control of a window that is not on screen, and only the title is shown at the
        // start.
        QCOMPARE(!widget->isHidden(), shown);
        // Labels may narrow their letters to fit; the family, size and weight stay.
        const QFont expected = forms::makeFont({font, points, bold});
        QCOMPARE(widget->font().family(), expected.family());
        QCOMPARE(widget->font().pixelSize(), expected.pixelSize());
        QCOMPARE(widget->font().bold(), expected.bold());
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("heading") << "Form1.Label1" << heading;
        QTest::newRow("back button") << "Form2.Command7" << backToTitle;
        QTest::newRow("base formula") << "Form1.Label2" << baseFormula;
        QTest::newRow("compared formula, Form1") << "Form1.Label4" << form1Formula;
        QTest::newRow("compared formula, Form4") << "Form4.Label4" << form4Formula;
        // stepUpButton puts the letter and the step into the phrase, so the name expected here is
        // "q を 0.5 増やす". The button's visible text is only an arrow, which does not say what it
        // changes.
        QTest::newRow("stepper button") << "Form4.Command6" << stepUpButton("q");
        QTest::newRow("stepper box") << "Form4.Text4"
                                     << "q";
        QTest::newRow("first row box") << "Form3.Check1" << firstRow;
        QTest::newRow("second row") << "Form3.Label6" << secondRow;
        QTest::newRow("start") << "Form3.Command1" << start;
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Program program;
        // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controlNamed(program, control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void graphSwitchesStayTickedAndHidden_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPointF>("base");     // a point of y = x² away from the compared curve
        QTest::addColumn<QPointF>("compared"); // a point of the compared curve for b or p = 1
        // With b = 1 the compared curve at x = 1.5 is 2.25 + 1 = 3.25. In the other two rows it is
        // (2.5 - 1)² = 2.25, with q still 0 for Form4. The base point is 1.5² = 2.25 in all three.
        QTest::newRow("Form1") << "Form1" << QPointF(1.5, 2.25) << QPointF(1.5, 3.25);
        QTest::newRow("Form2") << "Form2" << QPointF(1.5, 2.25) << QPointF(2.5, 2.25);
        QTest::newRow("Form4") << "Form4" << QPointF(1.5, 2.25) << QPointF(2.5, 2.25);
    }
    void graphSwitchesStayTickedAndHidden()
    {
        QFETCH(QString, window);
        QFETCH(QPointF, base);
        QFETCH(QPointF, compared);
        Program program;
        // The cast is unchecked, so the table may name graph windows only; Form3 must not be added
        // to it.
        auto& form = static_cast<GraphWindow&>(*windowNamed(program, window));
        form.ShowWindow();
        // Where a switch would be, a click reaches the plane and starts a drag.
        for (forms::CheckBox* box : {&form.Check1, &form.Check2}) {
            const QPoint at = box->geometry().center();
            // childAt passes over hidden children, so a null result means that neither the switch
            // nor another control covers this spot.
            QCOMPARE(form.childAt(at), nullptr);
            QTest::mousePress(&form, Qt::LeftButton, {}, at);
            QCOMPARE(form.mouseState(), 2);
            // Ends the drag, so that the second switch is tried from a fresh press.
            QTest::mouseRelease(&form, Qt::LeftButton, {}, at);
        }
        // A short lesson: steps, a drag, a resize, the title window and back.
        QWidget* up = controlNamed(program, window + ".Command1");
        // Two presses take the value from 0 to 0.5 and then to 1, the value for which the compared
        // points in the table were worked out.
        press(*up);
        press(*up);
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(600, 400));
        QTest::mouseMove(&form, QPoint(610, 400));
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(610, 400));
        form.resize(form.size() + QSize(40, 30));
        press(form.Command7);
        form.ShowWindow();
        for (forms::CheckBox* box : {&form.Check1, &form.Check2}) {
            QCOMPARE(box->Value(), 1);
            QVERIFY(box->isHidden());
        }
        // The points are given in graph coordinates, not pixels, so they still lie on their curves
        // after the drag and the resize have moved the picture.
        QCOMPARE(graphColor(form, base.x(), base.y()), baseCurve);
        QCOMPARE(graphColor(form, compared.x(), compared.y()), comparedCurve);
    }

    void headingIsWhiteOnBlack()
    {
        Program program;
        for (const QString window : {"Form1", "Form2", "Form4"}) {
            forms::Form* form = windowNamed(program, window);
            form->ShowWindow();
            const QWidget* heading = controlNamed(program, window + ".Label1");
            // The window is grabbed and cut to the heading's rectangle, so the picture holds what
            // really appears there, including anything drawn over the label.
            const QImage picture = form->grab(heading->geometry()).toImage();
            // White letters smoothed onto black: shades of grey only, mostly black.
            int black = 0;
            int white = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    // Equal red, green and blue means a grey. Letters smoothed with coloured
                    // fringes would fail here, and the message gives the colour and the pixel.
                    QVERIFY2(c.red() == c.green() && c.green() == c.blue(),
                             qPrintable(QString("%1: %2 at %3, %4").arg(window, c.name()).arg(x).arg(y)));
                    black += c == QColor(Qt::black);
                    white += c == QColor(Qt::white);
                }
            }
            // One pixel in from the bottom left corner there should be background and no letter.
            QCOMPARE(picture.pixelColor(1, picture.height() - 2), QColor(Qt::black));
            // Over 100 pure white pixels show that the letters were drawn at all, and more black
            // than white shows that the background was not inverted.
            QVERIFY2(white > 100 && black > white,
                     qPrintable(QString("%1: %2 white, %3 black").arg(window).arg(white).arg(black)));
        }
    }

    void buttonsLieOverLabels()
    {
        Program program;
        program.form4.ShowWindow();
        // Where a box and an exponent label overlap the box is on top; the exponent is over its formula.
        QCOMPARE(program.form4.childAt(program.form4.Text1.geometry().center()), &program.form4.Text1);
        QCOMPARE(program.form4.childAt(program.form4.Label4.exponent().geometry().center()),
                 &program.form4.Label4.exponent());
        // In twips the exponent's middle is at about (1267, 2707), inside Label4, which spans 120
        // to 3135 across and 2520 to 3255 down. The label would be returned if it were on top.
        QCOMPARE(program.form1.childAt(program.form1.Label4.exponent().geometry().center()),
                 &program.form1.Label4.exponent());
    }

    void focusOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form1") << "Form1" << QStringList{"Text1", "Command1", "Command2", "Command7"};
        QTest::newRow("Form2") << "Form2" << QStringList{"Text1", "Command1", "Command2", "Command7"};
        QTest::newRow("Form4") << "Form4" << QStringList{"Command7", "Command1", "Text1",   "Command2",
                                                         "Text4",    "Command5", "Command6"};
        QTest::newRow("Form3") << "Form3" << QStringList{"Check1", "Check2", "Command1"};
        // "Form3+" is no window's name. It asks focusOrder to bring out the extra button first and
        // then test Form3.
        QTest::newRow("Form3 with 発展") << "Form3+" << QStringList{"Check1", "Check2", "Command1", "Command2"};
    }
    void focusOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Program program;
        // Choosing the first row and starting brings out Command2 but leaves Form1 showing, so
        // Form1 is hidden and the title shown again. The plus is then dropped because windowNamed
        // compares the whole name.
        if (window == "Form3+") {
            press(program.form3.row(0).label);
            press(program.form3.Command1);
            program.form1.HideWindow();
            program.form3.ShowWindow();
            window = "Form3";
        }
        forms::Form* form = windowNamed(program, window);
        form->ShowWindow();
        // QApplication::focusWidget() is null unless a window of the program is active, so this
        // has to come before the focus is set and read.
        QApplication::setActiveWindow(form);
        QWidget* first = controlNamed(program, window + "." + order.first());
        first->setFocus();
        QStringList seen;
        // Notes the focused control before each Tab, so there is one Tab more than the steps
        // between the controls. For Form3 the three Tabs go Check1, Check2, Command1 and back to
        // Check1, which the last comparison needs.
        for (int i = 0; i < order.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            seen << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(seen, order);
        QCOMPARE(QApplication::focusWidget(), first); // and round again
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// it, since the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
