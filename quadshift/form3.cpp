// SPDX-License-Identifier: MIT
#include "form3.h"

#include "accessibility.h"
#include "lesson.h"
#include "windows.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace quadshift {

namespace {

// Runs the title window, where one of two rows is chosen and its graph window started. A tick, an
// untick or a click on a row's label all lead to ChooseRow, which keeps the boxes opposite to each
// other and colours the rows. Command1_Click reads the choice back from the boxes, which are its
// only store, and passes it to Windows. The advanced button stays hidden until a row has been
// started.
forms::FontSpec mincho(double points)
{
    return {QStringLiteral("ＭＳ Ｐ明朝"), points};
}

const forms::FontSpec exponentFont = mincho(15.75);

// The rows stand one under another, the first where the layout puts it.
int rowTop(int index)
{
    return 2640 + 960 * index;
}

std::vector<std::unique_ptr<Form3::Row>> makeRows(Form3* form, const std::vector<TitleRow>& rows)
{
    std::vector<std::unique_ptr<Form3::Row>> made;
    made.reserve(rows.size());
    for (const TitleRow& row : rows)
        made.push_back(std::make_unique<Form3::Row>(form, int(made.size()), row));
    return made;
}

} // namespace

Form3::Row::Row(Form3* form, int index, const TitleRow& row)
    : label(form, QStringLiteral("Label%1").arg(5 + index), {1680, rowTop(index), row.width, 495}, row.formula,
            mincho(21.75), exponentFont, row.nudge),
      box(form, QStringLiteral("Check%1").arg(1 + index), {1200, rowTop(index), 495, 495}, QString(), mincho(21.75))
{
    forms::fillBackground(label, lesson::paper);
    forms::fillBackground(box, lesson::paper);
    // Read aloud with its raised exponent; the box by the row it chooses.
    label.setAccessibleName(row.spoken);
    box.setAccessibleName(row.spoken);
}

Form3::Form3(forms::Application& application, Windows& windows)
    : Form(application),
      Label2(this, QStringLiteral("Label2"), {960, 1080, 1455, 1095}, tr("y=x^2"), mincho(48), exponentFont,
             {-124, 120}),
      Label1(this, QStringLiteral("Label1"), {2520, 1440, 3735, 495}, tr("と何を比較しますか"), mincho(21.75)),
      rows_(makeRows(this, windows.titleRows())),
      Command1(this, QStringLiteral("Command1"), {5520, 2640, 2055, 1575}, tr("スタート"),
               {QStringLiteral("ＭＳ Ｐゴシック"), 15.75}),
      Command2(this, QStringLiteral("Command2"), {5520, 4440, 2055, 495}, tr("発展"), mincho(15.75)),
      windows_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setCaption(tr("Index0 ver.Tovanel"));
    setClientArea({1590, 1425, 8790, 5280});
    setBackColor(lesson::paper);
    forms::fillBackground(Label2, lesson::paper);
    forms::fillBackground(Label1, lesson::paper);
    Label2.raiseExponent(); // the question's label lies under the heading's exponent
    for (const auto& row : rows_)
        row->label.raiseExponent();
    Label2.setAccessibleName(tr("y イコール x の2乗"));
    // Read by what the lesson is, not by the caption; the question as the window opens.
    setAccessibleName(tr("放物線の平行移動"));
    setAccessibleDescription(tr("y イコール x の2乗 と何を比較しますか"));
    Command1.setFlatColor(lesson::titleButton);
    Command2.setFlatColor(lesson::titleButton);
    Command2.hide();
    QList<QWidget*> focusOrder;
    for (const auto& row : rows_)
        focusOrder << &row->box;
    forms::setFocusOrder(focusOrder << &Command1 << &Command2);

    for (int index = 0; index < rowCount(); ++index) {
        // A box's step follows every change of its tick: a click, Space, or a screen
        // reader's Toggle action, which ticks the box without a click.
        connect(&row(index).box, &QCheckBox::toggled, this, [this, index] { Check_Toggled(index); });
        connect(&row(index).label, &forms::Label::Click, this, [this, index] { ChooseRow(index); });
    }
    connect(&Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(&Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
}

void Form3::Check_Toggled(int index)
{
    ChooseRow(row(index).box.Value() == 1 ? index : (index + 1) % rowCount());
}

void Form3::ChooseRow(int index)
{
    if (choosing_)
        return; // the boxes' own steps, raised by ticking them here, change nothing further
    const QScopedValueRollback choosing(choosing_, true);
    Row& chosen = row(index);
    chosen.box.setValue(1);
    forms::fillBackground(chosen.box, lesson::green);
    forms::fillBackground(chosen.label, lesson::green);
    for (const auto& other : rows_) {
        if (other.get() == &chosen)
            continue;
        other->box.setValue(0);
        forms::fillBackground(other->box, lesson::paper);
        forms::fillBackground(other->label, lesson::paper);
    }
    announce(tr("選んだのは %1").arg(chosen.box.accessibleName()));
}

void Form3::Command1_Click()
{
    const auto ticked = std::find_if(rows_.begin(), rows_.end(), [](const auto& row) { return row->box.Value() == 1; });
    if (ticked == rows_.end())
        return; // no row chosen yet
    Command2.show();
    windows_.StartChosenRow(int(ticked - rows_.begin()));
}

void Form3::Command2_Click()
{
    windows_.OpenAdvanced();
}

} // namespace quadshift
