// SPDX-License-Identifier: MIT
#include "form3.h"

#include "accessibility.h"
#include "lesson.h"
#include "windows.h"

#include <QScopedValueRollback>

namespace quadshift {

namespace {

forms::FontSpec mincho(double points)
{
    return {QStringLiteral("ＭＳ Ｐ明朝"), points};
}

const forms::FontSpec exponentFont = mincho(15.75);

} // namespace

Form3::Form3(forms::Application& application, Windows& windows)
    : Form(application),
      Label2(this, QStringLiteral("Label2"), {960, 1080, 1455, 1095}, tr("y=x^2"), mincho(48), exponentFont,
             {-124, 120}),
      Label1(this, QStringLiteral("Label1"), {2520, 1440, 3735, 495}, tr("と何を比較しますか"), mincho(21.75)),
      Label5(this, QStringLiteral("Label5"), {1680, 2640, 3615, 495}, tr("y=x^2 +3 と比較する"), mincho(21.75),
             exponentFont, {-127, -120}),
      Label6(this, QStringLiteral("Label6"), {1680, 3600, 3735, 495}, tr("y=(x-2)^2 と比較する"), mincho(21.75),
             exponentFont, {-122, -240}),
      Check1(this, QStringLiteral("Check1"), {1200, 2640, 495, 495}, QString(), mincho(21.75)),
      Check2(this, QStringLiteral("Check2"), {1200, 3600, 495, 495}, QString(), mincho(21.75)),
      Command1(this, QStringLiteral("Command1"), {5520, 2640, 2055, 1575}, tr("スタート"),
               {QStringLiteral("ＭＳ Ｐゴシック"), 15.75}),
      Command2(this, QStringLiteral("Command2"), {5520, 4440, 2055, 495}, tr("発展"), mincho(15.75)),
      windows_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setCaption(tr("Index0 ver.Tovanel"));
    setClientArea({1590, 1425, 8790, 5280});
    setBackColor(lesson::paper);
    for (forms::Label* label : std::initializer_list<forms::Label*>{&Label2, &Label1, &Label5, &Label6})
        forms::fillBackground(*label, lesson::paper);
    for (forms::FormulaLabel* formula : {&Label2, &Label5, &Label6})
        formula->raiseExponent(); // the question's label lies under the heading's exponent
    forms::fillBackground(Check1, lesson::paper);
    forms::fillBackground(Check2, lesson::paper);
    // Read aloud with their raised exponents; each box by the row it chooses.
    Label2.setAccessibleName(tr("y イコール x の2乗"));
    Label5.setAccessibleName(tr("y イコール x の2乗 プラス 3 と比較する"));
    Label6.setAccessibleName(tr("y イコール かっこ x マイナス 2 かっこ閉じ の2乗 と比較する"));
    // Read by what the lesson is, not by the caption; the question as the window opens.
    setAccessibleName(tr("放物線の平行移動"));
    setAccessibleDescription(tr("y イコール x の2乗 と何を比較しますか"));
    Check1.setAccessibleName(Label5.accessibleName());
    Check2.setAccessibleName(Label6.accessibleName());
    Command1.setFlatColor(lesson::titleButton);
    Command2.setFlatColor(lesson::titleButton);
    Command2.hide();
    forms::setFocusOrder({&Check1, &Check2, &Command1, &Command2});

    // A box's step follows every change of its tick: a click, Space, or a screen
    // reader's Toggle action, which ticks the box without a click.
    connect(&Check1, &QCheckBox::toggled, this, &Form3::Check1_Toggled);
    connect(&Check2, &QCheckBox::toggled, this, &Form3::Check2_Toggled);
    connect(&Label5, &forms::Label::Click, this, [this] { ChooseRow(Row::First); });
    connect(&Label6, &forms::Label::Click, this, [this] { ChooseRow(Row::Second); });
    connect(&Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(&Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
}

void Form3::Check1_Toggled()
{
    ChooseRow(Check1.Value() == 1 ? Row::First : Row::Second);
}

void Form3::Check2_Toggled()
{
    ChooseRow(Check2.Value() == 1 ? Row::Second : Row::First);
}

void Form3::ChooseRow(Row row)
{
    if (choosing_)
        return; // the boxes' own steps, raised by ticking them here, change nothing further
    const QScopedValueRollback choosing(choosing_, true);
    struct Choice {
        forms::CheckBox& box;
        forms::Label& label;
    };
    const Choice first{Check1, Label5};
    const Choice second{Check2, Label6};
    const Choice& chosen = row == Row::First ? first : second;
    const Choice& other = row == Row::First ? second : first;
    chosen.box.setValue(1);
    forms::fillBackground(chosen.box, lesson::green);
    forms::fillBackground(chosen.label, lesson::green);
    other.box.setValue(0);
    forms::fillBackground(other.box, lesson::paper);
    forms::fillBackground(other.label, lesson::paper);
    announce(tr("選んだのは %1").arg(chosen.box.accessibleName()));
}

void Form3::Command1_Click()
{
    if (Check1.Value() == Check2.Value())
        return;
    Command2.show();
    windows_.StartChosenRow(Check1.Value() == 1 ? Row::First : Row::Second);
}

void Form3::Command2_Click()
{
    windows_.OpenAdvanced();
}

} // namespace quadshift
