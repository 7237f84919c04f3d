// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The plain colours the programs draw with, as a test expects to find them on the screen;
// the palette's own names where the palette gives them.
namespace testColours {

inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor red(255, 0, 0);
inline const QColor green(0, 255, 0);
inline const QColor blue(0, 0, 255);
inline const QColor yellow(255, 255, 0);
inline const QColor lightGrey(192, 192, 192);
inline const QColor lightCyan(0, 255, 255);
inline const QColor lightMagenta(255, 0, 255);

} // namespace testColours
