// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

namespace forms {

// How far the layout moves a formula's exponent from where its text puts it, in twips.
struct ExponentNudge {
    int right = 0;
    int down = 0;
};

// A formula shown as one label, its exponent raised: "y=(x-2)^2 と比較する" shows
// y=(x-2) と比較する with the "2" after "^" raised over the end of the bracket. The
// exponent is laid out from the text: it stands where the text before it ends, at the
// formula's top, moved by the layout's `nudge` in twips (right and down), and it follows
// the formula at every zoom. It lies over the formula and may reach beyond it, the window
// showing through around its digits; a window that makes more labels after a formula
// raises its exponent again once they are made. A screen reader meets the formula alone, named by
// its words with the exponent (setAccessibleName, its caption until then). The exponent
// is named by the formula and "^" ("Label2^").
class FormulaLabel : public Label {
    Q_OBJECT

public:
    FormulaLabel(QWidget* container, const QString& name, const Twips& where, const QString& formula,
                 const FontSpec& font, const FontSpec& exponentFont, ExponentNudge nudge = {});

    const Label& exponent() const { return exponent_; }
    // Puts the exponent over every control of the window made so far, the formula's among them.
    void raiseExponent() { exponent_.raise(); }

private:
    Label exponent_;
};

} // namespace forms
