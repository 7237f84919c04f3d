// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

namespace quadshift {

// y = x² + b: the compared parabola moved up or down by b.
class Form1 : public GraphWindow {
    Q_OBJECT

public:
    Form1(forms::Application& application, Windows& windows);

    forms::Label Label2;
    forms::Label Label3;
    forms::CommandButton Command1;
    forms::Label Label4;
    forms::Label Label5;
    forms::TextBox Text1;
    forms::CommandButton Command2;

protected:
    void DrawComparedGraph() override;
    void Command7_Click() override;
};

} // namespace quadshift
