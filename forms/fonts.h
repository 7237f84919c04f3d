// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace forms {

struct FontSpec {
    QString family;
    double points = 0;
    bool bold = false;
};

// The font at its point size times the zoom, sized in logical pixels (96 per inch) so
// that layouts do not depend on the screen's reported resolution. A Japanese design font
// that is not installed is replaced by its installed stand-in.
QFont makeFont(const FontSpec& wanted, double zoom = 1);

} // namespace forms
