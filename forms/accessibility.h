// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace forms {

class Form;

// What a screen reader meets in the windows: each window is a frame named by its caption,
// holding its controls; a formula with a raised exponent is one object read in words, and
// a picture an image named by what it shows (its accessible name). Set up for as long as
// `owner` lives (the program's Application).
void installAccessibility(QObject& owner);

// The formula label is read as `words`; its raised exponent is part of that reading and
// no object of its own.
void readFormulaAs(QWidget& formula, QWidget& exponent, const QString& words);

// The texts printed on the window, while they are shown, are read as rows of text in the
// order they were printed; a reader is told of each new row and of each one erased.
void readPrintedTexts(Form& form);

} // namespace forms
