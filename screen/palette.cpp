// SPDX-License-Identifier: MIT
#include "palette.h"

#include <array>

namespace screen {

// Looks the number up in a fixed table, giving an opaque colour for any int.
QColor paletteColour(int index)
{
    static constexpr std::array<QRgb, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // Unsigned, the remainder is never negative: -1 takes entry 15. fromRgb ignores the entries'
    // zero alpha.
    return QColor::fromRgb(colours[static_cast<unsigned>(index) % colours.size()]);
}

} // namespace screen
