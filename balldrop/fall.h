// SPDX-License-Identifier: MIT
#pragma once

#include "lesson.h"

#include <QString>
#include <QtGlobal>

namespace balldrop {

// The arithmetic of one fall. The window keeps its state in 16-bit fields; every sum and
// product on them saturates at the 16-bit limits instead of wrapping, so a runaway count
// could only push the ball past its stopping place, never back to the top.
namespace fall {

constexpr int ticksPerSecond = lesson::fall.ticksPerSecond;
constexpr int tickMilliseconds = lesson::fall.tickMilliseconds();
constexpr int slowTickMilliseconds = lesson::slowMotionFactor * tickMilliseconds;
constexpr int twipsPerMetre = lesson::fall.twipsPerMetre;
constexpr int twipsPerTickSquared = lesson::fall.dropTwips(1);

constexpr qint16 startTop = 660; // the ball's top before the first drop, in twips
// The top the first tick after the fall's end would give: that tick stops the fall.
static_assert(startTop + lesson::fall.dropTwips(lesson::fall.lastMovingTick() + 1) <= 32767,
              "the whole fall must fit the window's 16-bit fields");
constexpr qint16 stopTop = qint16(startTop + lesson::fall.dropTwips(lesson::fall.lastMovingTick() + 1));
constexpr qint16 rowLeft = 5500; // where the data rows begin, beside the scale
constexpr qint16 zeroRowTop = 760;
constexpr qint16 rowBelowBall = 150;
constexpr qint16 printingTicksFirstHalf = lesson::fall.firstHalfSeconds() * ticksPerSecond; // "前半のみ"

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
