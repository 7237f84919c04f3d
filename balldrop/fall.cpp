// SPDX-License-Identifier: MIT
#include "fall.h"

#include "numbertext.h"

#include <algorithm>
#include <limits>

namespace balldrop {

namespace fall {

namespace {

// The whole seconds of a tick count, rounded down.
int wholeSeconds(qint16 tickCount)
{
    return tickCount / ticksPerSecond;
}

// Clamps while the value is still an int; narrowing first would wrap it.
qint16 saturated(int value)
{
    return qint16(std::clamp<int>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

const QString second = QStringLiteral("秒");
const QString metre = QStringLiteral("ｍ");

} // namespace

qint16 guardedSum(qint16 a, qint16 b)
{
    return saturated(int(a) + int(b));
}

// The product is formed in int, where even −32768 × −32768 fits.
qint16 guardedProduct(qint16 a, qint16 b)
{
    return saturated(int(a) * int(b));
}

qint16 ballTopAt(qint16 tickCount)
{
    // Saturates at each step. Tick 36 gives 5 × 36 × 36 + 660 = 7140; at tick 100 the product
    // 50000 is held at 32767, and adding startTop leaves it there.
    return guardedSum(guardedProduct(guardedProduct(twipsPerTickSquared, tickCount), tickCount), startTop);
}

qint16 periodTicks(qint16 dataEvery)
{
    return dataEvery == 1 ? ticksPerSecond : 2 * ticksPerSecond;
}

bool isMultiple(qint16 tickCount, qint16 period)
{
    return tickCount % period == 0;
}

qint16 trailIndex(qint16 tickCount)
{
    // Tick 35 gives 35 / 5 + 1 = 8, the last trail ball.
    return guardedSum(tickCount / ticksPerSecond, 1);
}

QString secondsCaption(qint16 tickCount)
{
    return forms::paddedNumberText(wholeSeconds(tickCount)) + second;
}

QString zeroRowText()
{
    return forms::paddedNumberText(0) + second + forms::paddedNumberText(0) + metre;
}

QString dataRowText(qint16 tickCount)
{
    // The square saturates from tick 182 on, far past the fall's end. Tick 15 gives 225 × 5 / 25 =
    // 45 m.
    const double metres = guardedProduct(tickCount, tickCount) * double(lesson.metresPerSecondSquared)
                          / (ticksPerSecond * ticksPerSecond);
    return forms::paddedNumberText(wholeSeconds(tickCount)) + second + forms::paddedNumberText(metres) + metre;
}

QString tickTimeText(qint16 tickCount)
{
    // Divides as double to keep the fraction: tick 8 gives 1.6.
    return QString::number(double(tickCount) / ticksPerSecond) + second;
}

} // namespace fall

} // namespace balldrop
