// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

namespace quadshift {

// y = (x − p)² + q: the compared parabola moved sideways by p and up or down by q.
class Form4 : public GraphWindow {
    Q_OBJECT

public:
    Form4(forms::Application& application, Windows& windows);

    forms::CommandButton Command1;
    forms::CommandButton Command6;
    forms::FormulaLabel Label4;
    forms::TextBox Text1;
    forms::TextBox Text4;
    forms::CommandButton Command2;
    forms::CommandButton Command5;

protected:
    void DrawComparedGraph() override;

private:
    LessonValue p{tr("p"), Text1};
    LessonValue q{tr("q"), Text4};
};

} // namespace quadshift
