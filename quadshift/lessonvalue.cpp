// SPDX-License-Identifier: MIT
#include "lessonvalue.h"

#include "numbertext.h"
#include "textbox.h"

namespace quadshift {

LessonValue::LessonValue(const QString& letter, forms::TextBox& box) : letter_(letter), box_(box)
{
    read();
    following_ = QObject::connect(&box_, &QLineEdit::textChanged, &box_, [this] { read(); });
}

LessonValue::~LessonValue()
{
    QObject::disconnect(following_);
}

void LessonValue::read()
{
    value_ = forms::leadingNumber(box_.text());
}

void LessonValue::step(double by)
{
    box_.commitComposition(); // a click on a button leaves the box composing
    // Read back from the text written, as the box shows it to the pupil.
    box_.setText(forms::standardNumberText(value_ + by));
}

QString LessonValue::spoken() const
{
    return tr("%1 は %2").arg(letter_, box_.text());
}

} // namespace quadshift
