// SPDX-License-Identifier: MIT
#include "lessonvalue.h"

#include "numbertext.h"
#include "textbox.h"

namespace quadshift {

LessonValue::LessonValue(const QString& letter, forms::TextBox& box) : letter_(letter), box_(box)
{
    following_ = QObject::connect(&box_, &QLineEdit::textChanged, &box_, [this] { changed_ = true; });
}

LessonValue::~LessonValue()
{
    QObject::disconnect(following_);
}

double LessonValue::value() const
{
    if (changed_) {
        value_ = forms::leadingNumber(box_.text());
        changed_ = false;
    }
    return value_;
}

void LessonValue::step(double by)
{
    box_.commitComposition(); // a click on a button leaves the box composing
    // Read back from the text written, as the box shows it to the pupil.
    box_.setText(forms::standardNumberText(value() + by));
}

QString LessonValue::spoken() const
{
    return tr("%1 は %2").arg(letter_, box_.text());
}

} // namespace quadshift
