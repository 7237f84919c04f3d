// SPDX-License-Identifier: MIT
#include "wheelnotches.h"

#include <QWheelEvent>
#include <cstdlib>

namespace windowing {

// Adds the turn to what is pending, then reports the whole notches one by one.
void WheelNotches::turn(int angleDelta, const std::function<void(int)>& notch)
{
    pending_ += angleDelta;
    // Division rounds towards zero: -180 gives -1 and leaves -60.
    const int notches = pending_ / QWheelEvent::DefaultDeltasPerStep;
    pending_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i)
        notch(notches > 0 ? 1 : -1);
}

} // namespace windowing
