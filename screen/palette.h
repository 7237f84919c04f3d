// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace screen {

// The run time's 16 colours: 0 black, 7 light grey, 11 light cyan, 13 magenta, 15 white.
// An index outside 0..15 wraps round.
QColor paletteColour(int index);

} // namespace screen
