// SPDX-License-Identifier: MIT
#include "colors.h"

#include <QtGlobal>

namespace forms {

// Red sits in the low byte and the top byte is ignored: 0x800000 gives blue 128.
QColor bgrColor(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

QColor QBColor(int index)
{
    static const quint32 palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // An index past either end takes that end, so 20 gives white.
    return bgrColor(palette[qBound(0, index, 15)]);
}

} // namespace forms
