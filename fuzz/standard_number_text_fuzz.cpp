// SPDX-License-Identifier: MIT
#include "checks.h"
#include "numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Any finite double, taken from the input's bytes: its standard form is a non-empty,
// shortest-looking text that reads back as the same number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    if (size < sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    const QString text = forms::standardNumberText(value);
    if (text.isEmpty())
        fail("empty text", text);
    const QStringView mantissa = QStringView(text).left(text.indexOf(QLatin1Char('E')));
    if (mantissa.contains(QLatin1Char('.')) && (mantissa.endsWith(u'0') || mantissa.endsWith(u'.')))
        fail("trailing zeros after the point", text);
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1String("-.")))
        fail("no 0 before the point", text);
    if (!sameTo15Digits(forms::leadingNumber(text), value))
        fail("does not read back", text);
    return 0;
}
