// SPDX-License-Identifier: MIT
#pragma once

#include "colors.h"

#include <QColor>

// The colours more than one of the windows draw with.
namespace quadshift::colors {

inline const QColor comparedCurve = forms::bgrColor(0x000000FF); // red
inline const QColor green = forms::bgrColor(0x0000FF00);         // the chosen title row, the up and down arrows

} // namespace quadshift::colors
