// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace balldrop {

// The arithmetic of one fall. The window keeps its state in 16-bit fields; every sum and
// product on them saturates at the 16-bit limits instead of wrapping, so a runaway count
// could only push the ball past its stopping place, never back to the top.
namespace fall {

// A fall as the window shows it: how long it lasts, how often it is seen, and its scale.
// Everything that counts ticks, places a ball or sizes the scale follows from these.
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
    constexpr int firstHalfSeconds() const { return (seconds + 1) / 2; }
};

constexpr Fall lesson{7, 5, 25, 5};
static_assert(lesson.isWhole(), "a tick must last whole milliseconds and put the ball on whole twips");

constexpr int ticksPerSecond = lesson.ticksPerSecond;
constexpr int tickMilliseconds = lesson.tickMilliseconds();
// Slow motion shows the same ticks at half the pace.
constexpr int slowMotionFactor = 2;
constexpr int slowTickMilliseconds = slowMotionFactor * tickMilliseconds;
constexpr int twipsPerMetre = lesson.twipsPerMetre;
constexpr int twipsPerTickSquared = lesson.dropTwips(1);

constexpr qint16 startTop = 660; // the ball's top before the first drop, in twips
// The top the first tick after the fall's end would give: that tick stops the fall.
static_assert(startTop + lesson.dropTwips(lesson.lastMovingTick() + 1) <= 32767,
              "the whole fall must fit the window's 16-bit fields");
constexpr qint16 stopTop = qint16(startTop + lesson.dropTwips(lesson.lastMovingTick() + 1));
constexpr qint16 rowLeft = 5500; // where the data rows begin, beside the scale
constexpr qint16 zeroRowTop = 760;
constexpr qint16 rowBelowBall = 150;
constexpr qint16 printingTicksFirstHalf = lesson.firstHalfSeconds() * ticksPerSecond; // "前半のみ"

qint16 guardedSum(qint16 a, qint16 b);
qint16 guardedProduct(qint16 a, qint16 b);

// startTop and the drop after tickCount ticks.
qint16 ballTopAt(qint16 tickCount);
// Ticks between data rows: every second after the one-second button, else every two.
qint16 periodTicks(qint16 dataEvery);
bool isMultiple(qint16 tickCount, qint16 period);
// The trail ball that marks the whole second of this tick: Shape1(seconds + 1).
qint16 trailIndex(qint16 tickCount);

QString secondsCaption(qint16 tickCount); // " 3秒"
QString zeroRowText();                    // " 0秒 0ｍ"
QString dataRowText(qint16 tickCount);    // " 3秒 45ｍ"
QString tickTimeText(qint16 tickCount);   // "3.2秒": the fall's time at a tick, to the tick

} // namespace fall

} // namespace balldrop
