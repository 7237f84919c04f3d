// SPDX-License-Identifier: MIT
#include "windows.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

namespace quadshift {

Windows::Windows(forms::Application& application)
    : form1_(std::make_unique<Form1>(application, *this)),
      form2_(std::make_unique<Form2>(application, *this)),
      form3_(std::make_unique<Form3>(application, *this)),
      form4_(std::make_unique<Form4>(application, *this))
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
    loading.HideWindow();
    form3_->ShowWindow();
}

void Windows::StartChosenRow(Row row)
{
    form3_->HideWindow();
    if (row == Row::First)
        form1_->ShowWindow();
    else
        form2_->ShowWindow();
}

void Windows::OpenAdvanced()
{
    form4_->ShowWindow();
    form3_->HideWindow();
    form2_->HideWindow();
    form1_->HideWindow();
}

void Windows::BackToTitle(forms::Form& from)
{
    // Hiding a window loads it first, so Form1 and Form2 are both loaded on every way back.
    form1_->HideWindow();
    form2_->HideWindow();
    from.HideWindow();
    form3_->ShowWindow();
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
