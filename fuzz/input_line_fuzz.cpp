// SPDX-License-Identifier: MIT
#include "checks.h"
#include "inputline.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Any typed input line is either rejected or gives exactly five finite numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto numbers = screen::parseNumbers(line, 5);
    if (!numbers)
        return 0;
    if (numbers->size() != 5)
        fail("accepted without five numbers", line);
    for (const float number : *numbers) {
        if (!std::isfinite(number))
            fail("accepted a number that is not finite", line);
    }
    return 0;
}
