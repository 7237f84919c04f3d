// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "form.h"
#include "formulalabel.h"
#include "windows.h"

#include <memory>
#include <vector>

namespace quadshift {

// The title window: what to compare y = x² with, and the way into the graph windows.
class Form3 : public forms::Form {
    Q_OBJECT

public:
    Form3(forms::Application& application, Windows& windows);

    // One choice of a window to compare with: its box ("Check1", "Check2" …) and its
    // formula ("Label5", "Label6" …), on green while chosen.
    struct Row {
        Row(Form3* form, int index, const TitleRow& row);
        forms::FormulaLabel label;
        forms::CheckBox box;
    };

    forms::FormulaLabel Label2;
    forms::Label Label1;
    // The rows, top to bottom, in the order of the windows they open.
    Row& row(int index) { return *rows_[index]; }
    int rowCount() const { return int(rows_.size()); }

private:
    std::vector<std::unique_ptr<Row>> rows_; // made before the buttons: controls stack as they are made

public:
    forms::CommandButton Command1;
    forms::CommandButton Command2;

protected:
    void Form_Unload() override { windows_.CloseAll(*this); }

private:
    // A box's tick moves the choice to its row; its untick to the next row.
    void Check_Toggled(int row);
    void Command1_Click();
    void Command2_Click();
    // Ticks the row's box and turns the row green; unticks the other rows and turns them white.
    void ChooseRow(int row);

    Windows& windows_;
    bool choosing_ = false;
};

} // namespace quadshift
