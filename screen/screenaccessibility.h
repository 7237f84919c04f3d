// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace screen {

class Screen;

// What a screen reader meets in the screen's window: a frame named by its title, whose
// description says what is drawn; in it each row of the text layer that holds text, in
// order, as a line of text, and while a line is read, its prompt and the typed line as
// the focused editable text with its caret. A reader is told of each new row as it
// appears, with its text. Each screen calls this.
void installAccessibility();

// Adds a sentence on what has just been drawn to the window's description; clearing all
// empties it.
void describeDrawing(Screen& screen, const QString& sentence);

} // namespace screen
