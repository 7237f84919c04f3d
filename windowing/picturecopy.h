// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace windowing {

class Announcer;

// A window's picture for a worksheet or a slide is drawn afresh at twice the window's
// laid-out size, whatever its zoom.
inline constexpr double pictureCopyScale = 2;

// Ctrl+Shift+C anywhere in `window` puts the picture `draw` makes on the clipboard as a
// PNG image, and `announcer` has a screen reader say so. A shortcut of the window's, so the key never
// reaches a text box or a program's key queue, and Ctrl+C in a box still copies its text.
void addPictureCopyKey(QWidget& window, Announcer& announcer, std::function<QImage()> draw);

} // namespace windowing
