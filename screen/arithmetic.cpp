// SPDX-License-Identifier: MIT
#include "arithmetic.h"

#include <cmath>
#include <stdexcept>

namespace screen {

// Raises floats to whole powers, 1 for a power of zero or less, and separately turns non-finite
// results into exceptions.
float PnFXy(float value, int power)
{
    float result = 1;
    for (int i = 0; i < power; ++i)
        result *= value;
    return result;
}

float PnErrSetCal(float result)
{
    if (!std::isfinite(result))
        throw std::overflow_error("overflow");
    return result;
}

} // namespace screen
