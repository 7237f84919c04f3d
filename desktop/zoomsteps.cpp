/*
 * Turns zooms, window sizes, key presses and wheel turns into steps, positions and commands, and
 * keeps no state: the caller passes in the current zoom and the wheel's remainder. The step
 * searches need zoomSteps in ascending order.
 */
#include "zoomsteps.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace desktop {

namespace {

constexpr int wheelNotch = 120; // the angle delta of one notch of a mouse wheel

} // namespace

int stepAbove(int percent)
{
    // Strictly above, so 100 gives 110, and so does 105, which is no step itself.
    const auto* above = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return above == zoomSteps.end() ? zoomSteps.back() : *above;
}

int stepBelow(int percent)
{
    // The entry before this one is strictly below: 105 finds 110 and gives 100. At 50 or less
    // there is no entry before it to read.
    const auto* atOrAbove = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return atOrAbove == zoomSteps.begin() ? zoomSteps.front() : *(atOrAbove - 1);
}

QSize zoomedSize(QSize logical, double zoom)
{
    return {qRound(logical.width() * zoom), qRound(logical.height() * zoom)};
}

int largestFittingStep(QSize client, QMargins frame, QSize room, int atMost)
{
    for (auto step = zoomSteps.rbegin(); step != zoomSteps.rend(); ++step) {
        // The frame is added after zooming, so its margins count at their full size at every step.
        const QSize shown = zoomedSize(client, *step / 100.0).grownBy(frame);
        if (*step <= atMost && shown.width() <= room.width() && shown.height() <= room.height())
            return *step;
    }
    // Also reached when atMost is under the smallest step, so the result can exceed atMost.
    return zoomSteps.front();
}

QPoint keptWithin(const QRect& frame, const QRect& available)
{
    const int x = std::min(frame.left(), available.left() + available.width() - frame.width());
    const int y = std::min(frame.top(), available.top() + available.height() - frame.height());
    // Applied last, so the left and top edges win when the frame is larger than the area.
    return {std::max(x, available.left()), std::max(y, available.top())};
}

DisplayKey displayKey(const QKeyEvent& key)
{
    // Shift makes "+" on both Japanese and US keyboards; the keypad's keys count as the others.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::NoModifier) {
        if (key.key() == Qt::Key_F11)
            return DisplayKey::ToggleFullScreen;
        if (key.key() == Qt::Key_Escape)
            return DisplayKey::LeaveFullScreen;
    }
    if (modifiers == Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:     // the "+" key of a US keyboard
        case Qt::Key_Semicolon: // the "+" key of a Japanese keyboard
            return DisplayKey::ZoomIn;
        case Qt::Key_Minus:
            return DisplayKey::ZoomOut;
        case Qt::Key_0:
            return DisplayKey::ActualSize;
        default:
            break;
        }
    }
    // The platform's own bindings come after the fixed keys, which therefore win.
    if (key.matches(QKeySequence::ZoomIn))
        return DisplayKey::ZoomIn;
    if (key.matches(QKeySequence::ZoomOut))
        return DisplayKey::ZoomOut;
    if (key.matches(QKeySequence::FullScreen))
        return DisplayKey::ToggleFullScreen;
    return DisplayKey::None;
}

int wheelSteps(int& pending, int angleDelta)
{
    pending += angleDelta;
    // Division truncates towards zero, so the remainder keeps its sign: -180 gives -1 step and
    // leaves -60.
    const int steps = pending / wheelNotch;
    pending -= steps * wheelNotch;
    return steps;
}

} // namespace desktop
