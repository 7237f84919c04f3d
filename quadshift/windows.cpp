// SPDX-License-Identifier: MIT
#include "windows.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QScopedValueRollback>

namespace quadshift {

Windows::Windows(forms::Application& application)
    : form3_(std::make_unique<Form3>(application, *this)), application_(application)
{
    // What Form1's Load step does at the start: Form1 hides, which a window not yet made
    // is, and the title shows.
    form3_->ShowWindow();
}

Windows::~Windows() = default;

Form1& Windows::form1()
{
    if (!form1_) {
        form1_ = std::make_unique<Form1>(application_, *this);
        const QScopedValueRollback formerly(loadingFormerly_, true);
        form1_->Load();
    }
    return *form1_;
}

Form2& Windows::form2()
{
    if (!form2_)
        form2_ = std::make_unique<Form2>(application_, *this);
    return *form2_;
}

Form4& Windows::form4()
{
    if (!form4_)
        form4_ = std::make_unique<Form4>(application_, *this);
    return *form4_;
}

std::vector<forms::Form*> Windows::all()
{
    return {&form1(), &form2(), form3_.get(), &form4()};
}

std::vector<forms::Form*> Windows::made() const
{
    return {form1_.get(), form2_.get(), form3_.get(), form4_.get()};
}

void Windows::GraphWindowLoaded(forms::Form& loading)
{
    // The title stays behind Form2: Form2 loads at its first showing, and its Load step
    // shows the title before Form2 itself shows over it. Form1 loads at the start, hidden,
    // which opens the program on the title; Form4's first showing raises the title only
    // for OpenAdvanced to hide it again.
    loading.HideWindow();
    if (!loadingFormerly_)
        form3_->ShowWindow();
}

void Windows::StartChosenRow(Row row)
{
    form3_->HideWindow();
    if (row == Row::First)
        form1().ShowWindow();
    else
        form2().ShowWindow();
}

void Windows::OpenAdvanced()
{
    form4().ShowWindow();
    form3_->HideWindow();
    form2().HideWindow();
    form1().HideWindow();
}

void Windows::BackToTitle(forms::Form& from)
{
    // Hiding a window loads it first, so Form1 and Form2 are both loaded on every way back.
    form1().HideWindow();
    form2().HideWindow();
    from.HideWindow();
    form3_->ShowWindow();
}

void Windows::CloseAll(const forms::Form& closing)
{
    for (forms::Form* form : made()) {
        if (form && form != &closing) // a window never made was never loaded
            form->Unload();
    }
}

} // namespace quadshift
