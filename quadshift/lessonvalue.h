// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

namespace forms {
class TextBox;
}

namespace quadshift {

// One stepped value of the lesson (b, p or q), shown in its box. It is what the box's
// text stands for, read once after each change of that text, typed or stepped, when it is
// first wanted (typing a long text reads nothing): so a typed value is drawn at the next
// redraw, whatever brings it, without the box changing. A
// value that is only typed is not rewritten: the box keeps the pupil's text until a step.
class LessonValue {
    Q_DECLARE_TR_FUNCTIONS(LessonValue)

public:
    LessonValue(const QString& letter, forms::TextBox& box);
    ~LessonValue();
    LessonValue(const LessonValue&) = delete;
    LessonValue& operator=(const LessonValue&) = delete;

    const QString& letter() const { return letter_; }
    forms::TextBox& box() const { return box_; }
    double value() const;
    // Adds `by` to the value the box shows, with what the input method is composing in it,
    // and shows the sum in the standard form.
    void step(double by);
    // What a screen reader says of it: "b は 1.5", as the box shows it.
    QString spoken() const;

private:
    QString letter_;
    forms::TextBox& box_;
    mutable double value_ = 0;
    mutable bool changed_ = true; // the text has not been read since it changed
    QMetaObject::Connection following_;
};

} // namespace quadshift
