// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"
#include "laidout.h"
#include "twips.h"

#include <QLineEdit>
#include <functional>

namespace forms {

// A text too wide for the box at its font is shown smaller, to 60 % of the font's size at
// the least, and then narrower, so that a value is read whole rather than cut off; so is
// a composition of the input method, with the text around it.
// As a spin box's, the box's whole value is selected whenever it takes the focus, but by
// a click, which puts the caret where it is clicked.
class TextBox : public QLineEdit, public LaidOut {
    Q_OBJECT

public:
    TextBox(QWidget* container, const QString& name, const Twips& where, const QString& text, const FontSpec& font);

    void setText(const QString& text); // and shows the text from its start
    // Selects the whole text with the caret at its start, so that a long text shows its start.
    void selectWhole();
    // Up and Page Up call `stepped` with 1, Down and Page Down with -1, from the keypad too.
    void onStepKeys(std::function<void(int)> stepped);
    // Puts what the input method is composing into the text, as the input method would.
    void commitComposition();

signals:
    // Return was pressed in the box, or the input method committed its composition (with
    // the input method on, the Return that ends a composition goes to it, not to the box).
    void Enter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Its own even when it is the font the box already shows its text in, shrunk.
    void takeFont(const QFont& font) override;

private:
    void fitText();
    void paintUnfocused(); // for the window's picture

    QFont given_;          // the font the box was given, which fitting only ever shrinks
    bool fitting_ = false; // the font changes to the one fitting chose for the text
    QString composition_;  // what the input method is composing, shown at the caret
    std::function<void(int)> stepped_;
};

} // namespace forms
