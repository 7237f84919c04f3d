// SPDX-License-Identifier: MIT
#include "monkey_steps.h"
#include "pixels.h"
#include "quadshift_program.h"

#include <QApplication>
#include <cmath>
#include <random>

using namespace quadshift;

namespace {

// Plays thousands of random steps on the whole program and checks after each that it is still in
// order. A step picks one visible window and clicks, types, drags, resizes, minimises or sends a
// key; the typed text often comes from this list of awkward numbers and near-numbers. All choices
// are drawn from one generator started from the row's seed, so a failing seed can be replayed.
// When the steps are done, one window is closed and all the others must go with it.
const QStringList nastyTexts = {
    "1e999",
    "-1e999",
    "nan",
    "inf",
    "-0",
    "1e-400",
    "１２",
    "0x10",
    "1.5.5",
    "  -",
    "\t3",
    QString(300, u'9'),
    "1e308",
    "-1.79769313486232E+308",
    QString::fromUtf8("\u0001\u0007"),
    "e5",
    ".",
    "+.5e+",
};

// Half the calls take a ready-made awkward text. The others build one of 0 to 11 characters, so an
// empty text can come up as well.
QString randomText(std::mt19937& random)
{
    if (random() % 2)
        return nastyTexts[int(random() % nastyTexts.size())];
    QString text;
    const int length = int(random() % 12);
    for (int i = 0; i < length; ++i)
        text += QChar(u"0123456789.-+eE xａ"[random() % 17]);
    return text;
}

// Covers the spans and pans as well as the edges. std::isfinite is false for NaN and for both
// infinities.
bool viewIsFinite(const View& v)
{
    for (double value : {v.xMin, v.xMax, v.xSpan, v.ySpan, v.yMin, v.yMax, v.panX, v.panY}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // Each seed becomes a row of its own, with its own Program.
    void randomLesson_data() { monkey::addSeedRows({1, 2, 3, 4}); }
    void randomLesson()
    {
        QFETCH(unsigned, seed);
        Program program;
        const std::vector<forms::Form*> all = program.windows.all();
        Form3& title = program.form3;
        // The lambda is called for each step. QVERIFY2 inside it returns from the lambda only,
        // which is why the test looks at currentTestFailed() afterwards. The returned generator
        // carries on the same sequence.
        std::mt19937 afterwards = monkey::runSteps(seed, 3000, [&](std::mt19937& random, const QString& where) {
            // Gathered anew at each step, as the step before may have shown or hidden windows. It
            // must not be empty, because its size is the divisor in the next draw.
            QList<forms::Form*> visible;
            for (forms::Form* form : all) {
                if (form->isVisible())
                    visible << form;
            }
            QVERIFY2(!visible.isEmpty(), qPrintable(where + ": no window left"));
            forms::Form* form = visible[int(random() % visible.size())];
            bool choiceClicked = false;
            // Two of the eight values click and two drag, so these come up twice as often as each
            // of the other actions.
            switch (random() % 8) {
            case 0:
            case 1: { // click any shown control
                QList<QWidget*> controls;
                for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (child->isVisible())
                        controls << child;
                }
                QWidget* control = controls[int(random() % controls.size())];
                for (int row = 0; row < title.rowCount(); ++row)
                    choiceClicked |= control == &title.row(row).box || control == &title.row(row).label;
                QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
                break;
            }
            case 2: { // type into a text box
                const auto boxes = form->findChildren<forms::TextBox*>();
                if (boxes.isEmpty())
                    break;
                forms::TextBox* box = boxes[int(random() % boxes.size())];
                box->selectAll();
                monkey::typeText(box, randomText(random));
                break;
            }
            case 3:
            case 4: { // drag with any button
                const Qt::MouseButton button =
                    std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[random() % 3];
                // An earlier step may have resized the window to 0, and a remainder by 0 is
                // undefined, hence the minimum of 1.
                QPoint at(int(random() % qMax(1, form->width())), int(random() % qMax(1, form->height())));
                QTest::mousePress(form, button, {}, at);
                // Makes 0 to 5 moves of -40 to 40 pixels each way, which may carry the pointer
                // outside the window.
                for (int move = int(random() % 6); move > 0; --move)
                    QTest::mouseMove(form, at += QPoint(int(random() % 81) - 40, int(random() % 81) - 40));
                // One drag in four gets no release, so later steps also run with a drag left open.
                if (random() % 4)
                    QTest::mouseRelease(form, button, {}, at);
                break;
            }
            case 5: { // resize, to nothing too
                // One draw in five gives 0; the others give a width from 0 to 1599.
                const int width = random() % 5 ? int(random() % 1600) : 0;
                const int height = random() % 5 ? int(random() % 1200) : 0;
                form->resize(width, height);
                break;
            }
            case 6:
                monkey::minimiseAndRestore(*form);
                break;
            default: // keys to whatever has the focus
                if (QWidget* focused = form->focusWidget())
                    QTest::keyClick(focused,
                                    std::array{Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Up}[random() % 4]);
                break;
            }
            for (forms::Form* form : all) {
                const auto* graph = qobject_cast<GraphWindow*>(form);
                // The title is not a GraphWindow, so its cast gives null and passes. Graph windows
                // that are not loaded are passed over too.
                QVERIFY2(!graph || !graph->isLoaded() || viewIsFinite(graph->view()),
                         qPrintable(where + ": view not finite"));
            }
            // Checked only after a click on a row, since no row is chosen when the program opens.
            // Value() is 1 for a ticked box, so the sum counts them.
            if (choiceClicked) {
                int chosen = 0;
                for (int row = 0; row < title.rowCount(); ++row)
                    chosen += title.row(row).box.Value();
                QVERIFY2(chosen == 1, qPrintable(where + ": not exactly one row chosen"));
            }
        });
        if (QTest::currentTestFailed())
            return;
        // And the lesson ends by closing some window.
        forms::Form* closing = all[afterwards() % all.size()];
        // The window drawn may be hidden at this point, so it is shown before it is closed.
        closing->ShowWindow();
        closing->close();
        for (forms::Form* form : all)
            QVERIFY2(!form->isVisible() && !form->isLoaded(),
                     qPrintable(QString("seed %1: a window outlived the close").arg(seed)));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
