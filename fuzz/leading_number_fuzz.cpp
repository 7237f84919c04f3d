// SPDX-License-Identifier: MIT
#include "checks.h"
#include "numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Any typed text: its leading number is finite, and the standard form of that number
// reads back as the same number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = forms::leadingNumber(text);
    if (std::isnan(value))
        fail("NaN read from", text);
    if (std::isinf(value))
        fail("infinity read from", text);
    const QString written = forms::standardNumberText(value);
    if (!sameTo15Digits(forms::leadingNumber(written), value))
        fail("standard form does not read back", written);
    return 0;
}
