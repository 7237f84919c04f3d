// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace forms {

// A colour written &H00BBGGRR: blue in the high byte.
QColor bgrColor(quint32 bbggrr);

// The 16-colour palette (0 black ... 15 white).
QColor QBColor(int index);

} // namespace forms
