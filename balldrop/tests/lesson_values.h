// SPDX-License-Identifier: MIT
#pragma once

// The lesson as the window's tests expect to see it, each value written out once and apart
// from the program's own quantities. Every test of the window takes its expectations from
// here, so a longer or slower fall changes this table and no test. The Python tests read
// it too (lesson_values.py): keep the numbers as `inline constexpr int` lines
// and the rows as plain quoted texts.

#include <QColor>
#include <QString>
#include <QStringList>

namespace balldrop::expected {

// The fall's whole seconds and its ticks: the last that moves the ball, and the one after
// it, which stops the timer.
inline constexpr int fallSeconds = 7;
inline constexpr int ticksPerSecond = 5;
inline constexpr int tickMilliseconds = 200;
inline constexpr int slowTickMilliseconds = 400;
inline constexpr int lastMovingTick = 35;
inline constexpr int stoppingTick = 36;
// The ball's top before the first tick, and its drop: 5 t² metres at 25 twips a metre,
// 5 twips × the ticks squared.
inline constexpr int startTop = 660;
inline constexpr int dropTwipsPerTickSquared = 5;
// Shape1(1) on, one for each whole second from 0 s.
inline constexpr int trailBalls = 8;
// "前半のみ": the rows of the first half, printed up to its last tick.
inline constexpr int firstHalfSeconds = 4;
inline constexpr int firstHalfLastTick = 20;
// The scale: the lines Line3(0) on, a tick every 5 m (125 twips) from its zero line, and
// the lower end of Line2, which begins at y 0.
inline constexpr int scaleLines = 51;
inline constexpr int scaleZeroTop = 900;
inline constexpr int scaleStepTwips = 125;
inline constexpr int scaleBottom = 7300;
// The window's client area in twips, and the largest zoom at which the window fits a
// 1366 × 768 screen with a 40-pixel panel: in its frame when the screen shrinks under it,
// and leaving full screen there, where the frame it will get is not known yet.
inline constexpr int clientWidth = 11460;
inline constexpr int clientHeight = 7590;
inline constexpr int smallScreenPercent = 125;
inline constexpr int smallScreenAfterFullScreenPercent = 125;

// The row printed at each whole second, from 0 s to the end of the fall.
inline const QStringList rows = {
    " 0秒 0ｍ", " 1秒 5ｍ", " 2秒 20ｍ", " 3秒 45ｍ", " 4秒 80ｍ", " 5秒 125ｍ", " 6秒 180ｍ", " 7秒 245ｍ",
};

inline constexpr QColor ballColour(255, 255, 0);            // yellow
inline constexpr QColor trailColour(0, 0, 0x80);            // dark blue
inline constexpr QColor secondsColour(255, 0, 0);           // red
inline constexpr QColor scaleFrameColour(0xC0, 0xC0, 0xFF); // light lavender
inline constexpr QColor rowsFrameColour(0xFF, 0xC0, 0xFF);  // light pink
inline constexpr QColor trailFrameColour(0xFF, 0xFF, 0xC0); // light yellow

// The first tick of a whole second.
constexpr int tickOf(int seconds)
{
    return seconds * ticksPerSecond;
}

// The ball's top after a tick that moves it.
constexpr int ballTop(int tick)
{
    return startTop + dropTwipsPerTickSquared * tick * tick;
}

// The seconds label after a tick: its whole seconds, rounded down.
inline QString caption(int tick)
{
    return QString(" %1秒").arg(tick / ticksPerSecond);
}

} // namespace balldrop::expected
