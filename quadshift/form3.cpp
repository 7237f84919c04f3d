// SPDX-License-Identifier: MIT
#include "form3.h"

#include "accessibility.h"
#include "quadshift_colors.h"
#include "windows.h"

#include <QScopedValueRollback>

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

const QColor paleGreen = forms::bgrColor(0x00C0FFC0);

} // namespace

// The controls are created in the order the header declares them, and later siblings lie above
// earlier ones. The exponents Label3, Label4 and Label7 are declared after the formulas they sit
// on; declared earlier, they would lie beneath the white labels.
Form3::Form3(forms::Application& application, Windows& windows)
    : Form(application),
      Label2(this, QStringLiteral("Label2"), {960, 1080, 1455, 1095}, QStringLiteral("y=x"), mincho(48)),
      Label1(this, QStringLiteral("Label1"), {2520, 1440, 3735, 495}, QStringLiteral("と何を比較しますか"),
             mincho(21.75)),
      Label5(this, QStringLiteral("Label5"), {1680, 2640, 3615, 495}, QStringLiteral("y=x +3 と比較する"),
             mincho(21.75)),
      Label6(this, QStringLiteral("Label6"), {1680, 3600, 3735, 495}, QStringLiteral("y=(x-2) と比較する"),
             mincho(21.75)),
      Label3(this, QStringLiteral("Label3"), {2280, 1200, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Label4(this, QStringLiteral("Label4"), {2280, 2520, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Label7(this, QStringLiteral("Label7"), {3000, 3360, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Check1(this, QStringLiteral("Check1"), {1200, 2640, 495, 495}, QString(), mincho(21.75)),
      Check2(this, QStringLiteral("Check2"), {1200, 3600, 495, 495}, QString(), mincho(21.75)),
      Command1(this, QStringLiteral("Command1"), {5520, 2640, 2055, 1575}, QStringLiteral("スタート"),
               {QStringLiteral("ＭＳ Ｐゴシック"), 15.75}),
      Command2(this, QStringLiteral("Command2"), {5520, 4440, 2055, 495}, QStringLiteral("発展"), mincho(15.75)),
      windows_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setCaption(QStringLiteral("Index0 ver.Tovanel"));
    setClientArea({1590, 1425, 8790, 5280});
    setBackColor(Qt::white);
    for (forms::Label* label : {&Label2, &Label1, &Label5, &Label6})
        forms::fillBackground(*label, Qt::white);
    // The exponents overlap their formulas, so a filled background would blot out part of the text
    // below.
    for (forms::Label* label : {&Label3, &Label4, &Label7})
        label->setTransparent();
    forms::fillBackground(Check1, Qt::white);
    forms::fillBackground(Check2, Qt::white);
    // Read aloud with their raised exponents; each box by the row it chooses.
    forms::readFormulaAs(Label2, Label3, QStringLiteral("y イコール x の2乗"));
    forms::readFormulaAs(Label5, Label4, QStringLiteral("y イコール x の2乗 プラス 3 と比較する"));
    forms::readFormulaAs(Label6, Label7, QStringLiteral("y イコール かっこ x マイナス 2 かっこ閉じ の2乗 と比較する"));
    // Read by what the lesson is, not by the caption; the question as the window opens.
    setAccessibleName(QStringLiteral("放物線の平行移動"));
    setAccessibleDescription(QStringLiteral("y イコール x の2乗 と何を比較しますか"));
    // The names are copied as they stand now, so these two lines must stay below the readFormulaAs
    // calls.
    Check1.setAccessibleName(Label5.accessibleName());
    Check2.setAccessibleName(Label6.accessibleName());
    Command1.setFlatColor(paleGreen);
    Command2.setFlatColor(paleGreen);
    Command2.hide();
    forms::setFocusOrder({&Check1, &Check2, &Command1, &Command2});

    // A box's step follows every change of its tick: a click, Space, or a screen
    // reader's Toggle action, which ticks the box without a click.
    connect(&Check1, &QCheckBox::toggled, this, &Form3::Check1_Toggled);
    connect(&Check2, &QCheckBox::toggled, this, &Form3::Check2_Toggled);
    // A label click only chooses its row; clicking the chosen row again does not untick it.
    connect(&Label5, &forms::Label::Click, this, [this] { ChooseRow(Row::First); });
    connect(&Label6, &forms::Label::Click, this, [this] { ChooseRow(Row::Second); });
    connect(&Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(&Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
}

// Unticking a box chooses the other row, so once a choice has been made the user cannot get back
// to none.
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
    // Set until the function returns, by whatever way. Example: Check1 is ticked and Label6 is
    // clicked. Ticking Check2 and unticking Check1 each raise toggled, which leads back here;
    // without the flag the choice would be announced again for those inner calls.
    const QScopedValueRollback choosing(choosing_, true);
    struct Choice {
        forms::CheckBox& box;
        forms::Label& label;
    };
    const Choice first{Check1, Label5};
    const Choice second{Check2, Label6};
    // Both rows go through the same steps below; only which pair counts as chosen differs.
    const Choice& chosen = row == Row::First ? first : second;
    const Choice& other = row == Row::First ? second : first;
    chosen.box.setValue(1);
    forms::fillBackground(chosen.box, colors::green);
    forms::fillBackground(chosen.label, colors::green);
    other.box.setValue(0);
    forms::fillBackground(other.box, Qt::white);
    forms::fillBackground(other.label, Qt::white);
    // Comes last, when both boxes and colours have settled, and speaks the formula in words.
    announce(QStringLiteral("選んだのは %1").arg(chosen.box.accessibleName()));
}

void Form3::Command1_Click()
{
    // Equal values mean that neither row has been chosen yet, since ChooseRow leaves the boxes
    // different. The start button then does nothing.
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
