// SPDX-License-Identifier: MIT
#include "displaykeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace windowing {

DisplayKey displayKey(const QKeyEvent& key)
{
    // Shift makes "+" on both Japanese and US keyboards; the keypad's keys count as the others.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::NoModifier) {
        if (key.key() == Qt::Key_F11)
            return DisplayKey::ToggleFullScreen;
        if (key.key() == Qt::Key_Escape)
            return DisplayKey::LeaveFullScreen;
    }
    if (modifiers == Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:     // the "+" key of a US keyboard
        case Qt::Key_Semicolon: // the "+" key of a Japanese keyboard
            return DisplayKey::ZoomIn;
        case Qt::Key_Minus:
            return DisplayKey::ZoomOut;
        case Qt::Key_0:
            return DisplayKey::ActualSize;
        default:
            break;
        }
    }
    if (key.matches(QKeySequence::ZoomIn))
        return DisplayKey::ZoomIn;
    if (key.matches(QKeySequence::ZoomOut))
        return DisplayKey::ZoomOut;
    if (key.matches(QKeySequence::FullScreen))
        return DisplayKey::ToggleFullScreen;
    return DisplayKey::None;
}

bool takeDisplayKey(const QKeyEvent& key, Display& display)
{
    switch (displayKey(key)) {
    case DisplayKey::ZoomIn:
        display.zoomIn();
        return true;
    case DisplayKey::ZoomOut:
        display.zoomOut();
        return true;
    case DisplayKey::ActualSize:
        display.zoomToActualSize();
        return true;
    case DisplayKey::ToggleFullScreen:
        display.toggleFullScreen();
        return true;
    case DisplayKey::LeaveFullScreen:
        if (!display.showsFullScreen())
            return false; // a key for the program
        display.toggleFullScreen();
        return true;
    case DisplayKey::None:
        break;
    }
    return false;
}

} // namespace windowing
