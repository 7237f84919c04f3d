// SPDX-License-Identifier: MIT
#include "shiftwindow.h"

namespace quadshift {

using namespace graphLayout;

// Builds a window with one stepper, whose buttons take their places from the corner of the box:
// for a box at top 2000, ▲ starts at 1640 and ▼ at 2600, each overlapping the box slightly.
ShiftWindow::ShiftWindow(forms::Application& application, Windows& windows, const graphLayout::Own& own,
                         const Compared& compared)
    : GraphWindow(application, windows, own),
      Command1(this, QStringLiteral("Command1"), stepperUp(compared.box.x(), compared.box.y()), tr("▲"),
               stepperButtonFont),
      Label4(this, QStringLiteral("Label4"), compared.place, compared.formula, formulaFont(own.formulaPoints),
             exponentFont, compared.nudge),
      Text1(this, QStringLiteral("Text1"), stepperBox(compared.box.x(), compared.box.y()), QStringLiteral("0"),
            stepperBoxFont(26.25)),
      Command2(this, QStringLiteral("Command2"), stepperDown(compared.box.x(), compared.box.y()), tr("▼"),
               stepperButtonFont)
{
    StyleFormula(Label4, compared.spoken);
    // The connections made here hold references to b and both buttons, which are members for that
    // reason.
    ConnectStepper(Command1, b, Command2);
}

} // namespace quadshift
