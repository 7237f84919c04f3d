// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

namespace windowing {

// The program's icon for its windows: the packaged scalable icon, drawn at build time at
// the sizes the window manager is given (add_program_icon in windowing/CMakeLists.txt),
// as bare pixels that need no image decoder.
QIcon programIcon(const QString& program);

} // namespace windowing
