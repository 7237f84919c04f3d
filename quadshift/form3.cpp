#include "form3.h"

#include "form1.h"
#include "form2.h"
#include "form4.h"

namespace quadshift {

namespace {

forms::FontSpec mincho(double points)
{
    return {QStringLiteral("ＭＳ Ｐ明朝"), points};
}

const QColor chosenGreen = forms::rgbColor(0x0000FF00);
const QColor paleGreen = forms::rgbColor(0x00C0FFC0);

} // namespace

Form3::Form3(Windows& windows)
    : Label2(this, {960, 1080, 1455, 1095}, QStringLiteral("y=x"), mincho(48)),
      Label1(this, {2520, 1440, 3735, 495}, QStringLiteral("と何を比較しますか"), mincho(21.75)),
      Label5(this, {1680, 2640, 3615, 495}, QStringLiteral("y=x +3 と比較する"), mincho(21.75)),
      Label6(this, {1680, 3600, 3735, 495}, QStringLiteral("y=(x-2) と比較する"), mincho(21.75)),
      Label3(this, {2280, 1200, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Label4(this, {2280, 2520, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Label7(this, {3000, 3360, 375, 375}, QStringLiteral("2"), mincho(15.75)),
      Check1(this, {1200, 2640, 495, 495}, QString(), mincho(21.75)),
      Check2(this, {1200, 3600, 495, 495}, QString(), mincho(21.75)),
      Command1(this, {5520, 2640, 2055, 1575}, QStringLiteral("スタート"), {QStringLiteral("ＭＳ Ｐゴシック"), 15.75}),
      Command2(this, {5520, 4440, 2055, 495}, QStringLiteral("発展"), mincho(15.75)),
      windows_(windows)
{
    setCaption(QStringLiteral("Index0 ver.Tovanel"));
    setClientArea({1590, 1425, 8790, 5280});
    setBackColor(Qt::white);
    for (forms::Label* label : {&Label2, &Label1, &Label5, &Label6})
        forms::setBackColor(*label, Qt::white);
    for (forms::Label* label : {&Label3, &Label4, &Label7})
        label->setTransparent();
    forms::setBackColor(Check1, Qt::white);
    forms::setBackColor(Check2, Qt::white);
    // Read aloud with their raised exponents; each box by the row it chooses.
    Label2.setAccessibleName(QStringLiteral("y=x²"));
    Label5.setAccessibleName(QStringLiteral("y=x²+3 と比較する"));
    Label6.setAccessibleName(QStringLiteral("y=(x-2)² と比較する"));
    Check1.setAccessibleName(Label5.accessibleName());
    Check2.setAccessibleName(Label6.accessibleName());
    Command1.setBackColor(paleGreen);
    Command2.setBackColor(paleGreen);
    Command2.hide();
    setTabOrder(&Check1, &Check2);
    setTabOrder(&Check2, &Command1);
    setTabOrder(&Command1, &Command2);

    connect(&Check1, &forms::CheckBox::Click, this, &Form3::Check1_Click);
    connect(&Check2, &forms::CheckBox::Click, this, &Form3::Check2_Click);
    connect(&Label5, &forms::Label::Click, this, &Form3::ChooseFirstRow);
    connect(&Label6, &forms::Label::Click, this, &Form3::ChooseSecondRow);
    connect(&Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(&Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
}

void Form3::Check1_Click()
{
    if (Check1.Value() == 1)
        ChooseFirstRow();
    else
        ChooseSecondRow();
}

void Form3::Check2_Click()
{
    if (Check2.Value() == 1)
        ChooseSecondRow();
    else
        ChooseFirstRow();
}

void Form3::ChooseFirstRow()
{
    Check1.setValue(1);
    forms::setBackColor(Check1, chosenGreen);
    forms::setBackColor(Label5, chosenGreen);
    Check2.setValue(0);
    forms::setBackColor(Check2, Qt::white);
    forms::setBackColor(Label6, Qt::white);
}

void Form3::ChooseSecondRow()
{
    Check2.setValue(1);
    forms::setBackColor(Check2, chosenGreen);
    forms::setBackColor(Label6, chosenGreen);
    Check1.setValue(0);
    forms::setBackColor(Check1, Qt::white);
    forms::setBackColor(Label5, Qt::white);
}

void Form3::Command1_Click()
{
    if (Check1.Value() == Check2.Value())
        return;
    Command2.show();
    Hide();
    if (Check1.Value() == 1)
        windows_.form1->Show();
    else
        windows_.form2->Show();
}

void Form3::Command2_Click()
{
    windows_.form4->Show();
    Hide();
    windows_.form2->Hide();
    windows_.form1->Hide();
}

} // namespace quadshift
