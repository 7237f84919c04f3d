// SPDX-License-Identifier: MIT
#pragma once

#include "shiftwindow.h"

namespace quadshift {

// y = (x − b)²: the compared parabola moved sideways by b.
class Form2 : public ShiftWindow {
    Q_OBJECT

public:
    Form2(forms::Application& application, Windows& windows);

protected:
    void DrawComparedGraph() override;
};

} // namespace quadshift
