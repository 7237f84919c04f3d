#pragma once

#include <QString>
#include <QtGlobal>

namespace balldrop {

// The arithmetic of one fall. The window keeps its state in 16-bit fields; every sum and
// product on them saturates at the 16-bit limits instead of wrapping, so a runaway count
// could only push the ball past its stopping place, never back to the top.
namespace fall {

// The fall is shown at five moments a second. Everything that counts ticks follows from
// this one rate: the ball's place, the seconds, the rows' distances, the first half.
constexpr int ticksPerSecond = 5;
constexpr int tickMilliseconds = 1000 / ticksPerSecond;
constexpr int metresPerSecondSquared = 5; // 5 t² metres after t seconds
constexpr int twipsPerMetre = 25;
// The ball's drop in twips is twipsPerTickSquared × tickCount²; at another rate it would
// not come out in whole twips.
constexpr int twipsPerTickSquared = metresPerSecondSquared * twipsPerMetre / (ticksPerSecond * ticksPerSecond);
static_assert(twipsPerTickSquared * ticksPerSecond * ticksPerSecond == metresPerSecondSquared * twipsPerMetre,
              "the ball's place must come out in whole twips at every tick");
static_assert(1000 % ticksPerSecond == 0, "a tick must last whole milliseconds");

constexpr qint16 startTop = 660; // the ball's top before the first drop, in twips
constexpr qint16 stopTop = 7001; // a tick that would put the ball's top here or lower stops the fall
constexpr qint16 rowLeft = 5500; // where the data rows begin, beside the scale
constexpr qint16 zeroRowTop = 760;
constexpr qint16 rowBelowBall = 150;
constexpr qint16 printingTicksFirstHalf = 4 * ticksPerSecond; // "前半のみ" prints through the fourth second

qint16 guardedSum(qint16 a, qint16 b);
qint16 guardedProduct(qint16 a, qint16 b);

// 5 × tickCount² + 660: 25 twips to the metre and 5 t² metres after t seconds.
qint16 ballTopAt(qint16 tickCount);
// Ticks between data rows: every second after the one-second button, else every two.
qint16 periodTicks(qint16 dataEvery);
bool isMultiple(qint16 tickCount, qint16 period);
// The trail ball that marks the whole second of this tick: Shape1(seconds + 1).
qint16 trailIndex(qint16 tickCount);

QString secondsCaption(qint16 tickCount); // " 3秒"
QString zeroRowText();                    // " 0秒 0ｍ"
QString dataRowText(qint16 tickCount);    // " 3秒 45ｍ"

} // namespace fall

} // namespace balldrop
