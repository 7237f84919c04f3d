// SPDX-License-Identifier: MIT
#pragma once

#include "shiftwindow.h"

namespace quadshift {

// y = x² + b: the compared parabola moved up or down by b.
class Form1 : public ShiftWindow {
    Q_OBJECT

public:
    Form1(forms::Application& application, Windows& windows);

protected:
    void DrawComparedGraph() override;
};

} // namespace quadshift
