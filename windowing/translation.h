// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace windowing {

// Has the application speak the desktop's language where the program has a translation
// for it (QLocale's user interface languages, in their order); otherwise its texts stay
// the Japanese they are written in. Called once the application is made.
void useDesktopLanguage(const QString& program);

} // namespace windowing
