// SPDX-License-Identifier: MIT
#include "formulalabel.h"

#include "accessibility.h"

#include <QFontMetricsF>

namespace forms {

namespace {

constexpr int exponentSide = 375; // twips: a square that holds one or two digits at an exponent's size

// The formula as shown, and its exponent with the text before it.
struct Parts {
    QString shown;
    QString before;
    QString exponent;
};

Parts partsOf(const QString& formula)
{
    const qsizetype mark = formula.indexOf(u'^');
    if (mark < 0)
        return {formula, formula, QString()};
    qsizetype end = mark + 1;
    while (end < formula.size() && formula[end].isDigit())
        ++end;
    return {formula.left(mark) + formula.mid(end), formula.left(mark), formula.mid(mark + 1, end - mark - 1)};
}

} // namespace

FormulaLabel::FormulaLabel(QWidget* container, const QString& name, const Twips& where, const QString& formula,
                           const FontSpec& font, const FontSpec& exponentFont, ExponentNudge nudge)
    : Label(container, name, where, partsOf(formula).shown, font),
      exponent_(container, name + u'^', {}, partsOf(formula).exponent, exponentFont)
{
    // Measured in the font the formula is shown in at its laid-out size, letters narrowed
    // to fit included, so that the exponent keeps its place at every zoom.
    const double before = QFontMetricsF(this->font()).horizontalAdvance(partsOf(formula).before);
    exponent_.setPlace({where.left + qRound(before * twipsPerPixel) + nudge.right, where.top + nudge.down, exponentSide,
                        exponentSide});
    exponent_.setTransparent();
    readFormulaAs(*this, exponent_, text());
}

} // namespace forms
