// SPDX-License-Identifier: MIT
#pragma once

// What the tests of keys, focus and the steppers share: a stepper by its box, the
// drawing for a value, typing, and wheel turns.

#include "legibility.h"
#include "monkey.h"
#include "named.h"
#include "pixels.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

namespace quadshift {

// Where the compared parabola of a window passes 1.5 to the right of its vertex, for the
// value of one box while the window's other boxes hold 0.
inline QPointF comparedPoint(const QString& box, double value)
{
    if (box == "Form1.Text1" || box == "Form4.Text4") // the vertex moves up
        return {1.5, 2.25 + value};
    return {value + 1.5, 2.25}; // b of Form2, p of Form4: it moves to the right
}

// Shows every graph window, as a learner who has been through the title window has.
inline void showGraphWindows(Program& program)
{
    program.form1.ShowWindow();
    program.form2.ShowWindow();
    program.form4.ShowWindow();
}

// The compared parabola is drawn for `value`: red 1.5 to either side of its vertex.
inline void verifyDrawnFor(Program& program, const QString& box, double value)
{
    auto* window = static_cast<GraphWindow*>(windowNamed(program, box.section('.', 0, 0)));
    const QPointF right = comparedPoint(box, value);
    QCOMPARE(graphColor(*window, right.x(), right.y()), QColor(Qt::red));
    QCOMPARE(graphColor(*window, right.x() - 3, right.y()), QColor(Qt::red));
}

inline void verifyNotDrawnFor(Program& program, const QString& box, double value)
{
    auto* window = static_cast<GraphWindow*>(windowNamed(program, box.section('.', 0, 0)));
    const QPointF red = comparedPoint(box, value);
    QVERIFY(graphColor(*window, red.x(), red.y()) != QColor(Qt::red));
}

// The stepper buttons of a box: "Form1.Text1" -> ▲ "Form1.Command1", ▼ "Form1.Command2".
inline QAbstractButton* upOf(Program& program, const QString& box)
{
    return qobject_cast<QAbstractButton*>(
        controlNamed(program, box == "Form4.Text4" ? "Form4.Command6" : box.section('.', 0, 0) + ".Command1"));
}

inline QAbstractButton* downOf(Program& program, const QString& box)
{
    return qobject_cast<QAbstractButton*>(
        controlNamed(program, box == "Form4.Text4" ? "Form4.Command5" : box.section('.', 0, 0) + ".Command2"));
}

inline forms::TextBox* boxNamed(Program& program, const QString& box)
{
    return qobject_cast<forms::TextBox*>(controlNamed(program, box));
}

// Types into the box as a learner does: the box takes the focus, the text is replaced.
inline void typeInto(forms::TextBox& box, const QString& text)
{
    box.window()->activateWindow();
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    monkey::typeText(&box, text);
}

inline void wheel(QWidget& over, int eighthsOfDegrees)
{
    const QPointF at = QRectF(over.rect()).center();
    QWheelEvent event(at, over.mapToGlobal(at), {}, {0, eighthsOfDegrees}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

} // namespace quadshift
