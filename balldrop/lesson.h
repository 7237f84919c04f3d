// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace balldrop {

// What the lesson shows, each quantity once. Everything that counts ticks, places the ball,
// prints the rows or sizes the scale and the window follows from these: a longer fall is
// `seconds` alone.
namespace lesson {

// A fall as the window shows it: how long it lasts, how often it is seen, and its scale.
struct Fall {
    int seconds;
    int ticksPerSecond;
    int twipsPerMetre;
    int metresPerSecondSquared; // the drop after t seconds is this × t² metres

    constexpr int tickMilliseconds() const { return 1000 / ticksPerSecond; }
    constexpr int lastMovingTick() const { return seconds * ticksPerSecond; }
    constexpr int metres() const { return metresPerSecondSquared * seconds * seconds; }
    // The drop after `ticks` ticks, in twips.
    constexpr int dropTwips(int ticks) const
    {
        return metresPerSecondSquared * twipsPerMetre * ticks * ticks / (ticksPerSecond * ticksPerSecond);
    }
    // A tick lasts whole milliseconds and the ball stands on whole twips at every tick.
    constexpr bool isWhole() const
    {
        return ticksPerSecond > 0 && 1000 % ticksPerSecond == 0
               && metresPerSecondSquared * twipsPerMetre % (ticksPerSecond * ticksPerSecond) == 0;
    }
    constexpr int trailBalls() const { return seconds + 1; } // one for each whole second, 0 s included
    // The scale's ticks after its zero line, one every `metresPerTick`, the last past the fall.
    constexpr int scaleTicks(int metresPerTick) const { return metres() / metresPerTick + 1; }
    // "前半のみ" prints the rows of the first half, the middle second of an odd length included.
    constexpr int firstHalfSeconds() const { return (seconds + 1) / 2; }
};

constexpr Fall fall{.seconds = 7, .ticksPerSecond = 5, .twipsPerMetre = 25, .metresPerSecondSquared = 5};
static_assert(fall.isWhole(), "a tick must last whole milliseconds and put the ball on whole twips");

constexpr int scaleMetresPerTick = 5;
// Slow motion shows the same ticks at half the pace.
constexpr int slowMotionFactor = 2;

// The colours, written &H00BBGGRR as the design gives them (forms::bgrColor).
constexpr quint32 ballColour = 0x0000FFFF;       // yellow
constexpr int trailColour = 1;                   // QBColor: dark blue
constexpr quint32 secondsColour = 0x000000FF;    // red, behind the seconds
constexpr quint32 scaleFrameColour = 0x00FFC0C0; // light lavender
constexpr quint32 rowsFrameColour = 0x00FFC0FF;  // light pink
constexpr quint32 trailFrameColour = 0x00C0FFFF; // light yellow

} // namespace lesson

} // namespace balldrop
