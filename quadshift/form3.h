// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "form.h"
#include "formulalabel.h"
#include "windows.h"

namespace quadshift {

// The title window: what to compare y = x² with, and the way into the graph windows.
class Form3 : public forms::Form {
    Q_OBJECT

public:
    Form3(forms::Application& application, Windows& windows);

    forms::FormulaLabel Label2;
    forms::Label Label1;
    forms::FormulaLabel Label5;
    forms::FormulaLabel Label6;
    forms::CheckBox Check1;
    forms::CheckBox Check2;
    forms::CommandButton Command1;
    forms::CommandButton Command2;

protected:
    void Form_Unload() override { windows_.CloseAll(*this); }

private:
    void Check1_Toggled();
    void Check2_Toggled();
    void Command1_Click();
    void Command2_Click();
    using Row = Windows::Row;
    // Ticks the row's box and turns the row green; unticks the other row and turns it white.
    void ChooseRow(Row row);

    Windows& windows_;
    bool choosing_ = false;
};

} // namespace quadshift
