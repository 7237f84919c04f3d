// SPDX-License-Identifier: MIT
#pragma once

#include "graphwindow.h"

namespace quadshift {

// A graph window whose compared parabola is moved by one value, b, with one stepper.
class ShiftWindow : public GraphWindow {
    Q_OBJECT

public:
    // Where the compared formula stands, its exponent nudged, and its stepper's box.
    struct Compared {
        QString formula;
        QString spoken;
        forms::Twips place;
        forms::ExponentNudge nudge;
        QPoint box;
    };

    ShiftWindow(forms::Application& application, Windows& windows, const graphLayout::Own& own,
                const Compared& compared);

    forms::CommandButton Command1;
    forms::FormulaLabel Label4;
    forms::TextBox Text1;
    forms::CommandButton Command2;

protected:
    LessonValue b{tr("b"), Text1};
};

} // namespace quadshift
