#include "windows.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

namespace quadshift {

Windows::Windows()
    : form1_(std::make_unique<Form1>(*this)),
      form2_(std::make_unique<Form2>(*this)),
      form3_(std::make_unique<Form3>(*this)),
      form4_(std::make_unique<Form4>(*this))
{
    form1_->Load();
}

Windows::~Windows() = default;

void Windows::GraphWindowLoaded(forms::Form& loading)
{
    // The title stays behind Form2: Form2 loads at its first showing, and its Load step
    // shows the title before Form2 itself shows over it. Form1 loads at the start, hidden,
    // which opens the program on the title; Form4's first showing raises the title only
    // for OpenAdvanced to hide it again.
    loading.Hide();
    form3_->Show();
}

void Windows::StartChosenRow(Row row)
{
    form3_->Hide();
    if (row == Row::First)
        form1_->Show();
    else
        form2_->Show();
}

void Windows::OpenAdvanced()
{
    form4_->Show();
    form3_->Hide();
    form2_->Hide();
    form1_->Hide();
}

void Windows::BackToTitle(forms::Form& from)
{
    // Hiding a window loads it first, so Form1 and Form2 are both loaded on every way back.
    form1_->Hide();
    form2_->Hide();
    from.Hide();
    form3_->Show();
}

void Windows::CloseAll(const forms::Form& closing)
{
    for (forms::Form* form : {static_cast<forms::Form*>(form1_.get()), static_cast<forms::Form*>(form2_.get()),
                              static_cast<forms::Form*>(form3_.get()), static_cast<forms::Form*>(form4_.get())}) {
        if (form != &closing)
            form->Unload();
    }
}

} // namespace quadshift
