// SPDX-License-Identifier: MIT
#pragma once

namespace screen {

// `value` raised to a whole power by repeated multiplication, so that a negative value
// keeps its sign under an odd power.
float PnFXy(float value, int power);

// The check after an arithmetic step: passes a finite result through and raises
// std::overflow_error on an overflow (an infinite or undefined result).
float PnErrSetCal(float result);

} // namespace screen
