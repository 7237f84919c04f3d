// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

namespace quadshift {

// y = (x − b)²: the compared parabola moved sideways by b.
class Form2 : public GraphWindow {
    Q_OBJECT

public:
    Form2(forms::Application& application, Windows& windows);

    forms::Label Label2;
    forms::Label Label3;
    forms::CommandButton Command1;
    forms::Label Label5;
    forms::Label Label4;
    forms::TextBox Text1;
    forms::CommandButton Command2;

protected:
    void DrawComparedGraph() override;
    void Command7_Click() override;
};

} // namespace quadshift
