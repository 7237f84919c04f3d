// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace windowing {

// Whole notches of a mouse wheel. A fine-grained wheel or a touchpad turns in parts of a
// notch; they add up, and what makes no whole notch yet waits for the next turn.
class WheelNotches {
public:
    // Calls `notch` once for each whole notch in the turn: 1 turned away from the user, -1 towards.
    void turn(int angleDelta, const std::function<void(int)>& notch);

private:
    int pending_ = 0; // in eighths of a degree, as Qt gives the turn
};

} // namespace windowing
