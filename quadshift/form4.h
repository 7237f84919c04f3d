// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

namespace quadshift {

// y = (x − p)² + q: the compared parabola moved sideways by p and up or down by q.
class Form4 : public GraphWindow {
    Q_OBJECT

public:
    Form4(forms::Application& application, Windows& windows);

    forms::Label Label2;
    forms::Label Label3;
    forms::CommandButton Command1;
    forms::CommandButton Command6;
    forms::Label Label5;
    forms::Label Label4;
    forms::TextBox Text1;
    forms::TextBox Text4;
    forms::CommandButton Command2;
    forms::CommandButton Command5;

protected:
    void DrawComparedGraph() override;
    void Command7_Click() override;
};

} // namespace quadshift
