// SPDX-License-Identifier: MIT
#pragma once

// The lesson as polyplot's tests expect to see it, each value written out once, on its own
// and not read from the program: the plane, where it lies in the window, the samples, the
// colours and the texts. Every test of polyplot takes its expectations from here; what
// follows from the values is worked out below in the tests' own arithmetic.
// lesson_values.py holds the texts for the Python tests.

#include "test_colours.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>

namespace lesson {

// The plane, with a grid line every unit.
inline constexpr double xMin = -5;
inline constexpr double xMax = 5;
inline constexpr double yMin = -20;
inline constexpr double yMax = 20;

// The grid's corners in window coordinates (y grows downward): (xMin, yMax) at the top
// left, (xMax, yMin) at the bottom right.
inline constexpr double gridLeft = 100;
inline constexpr double gridTop = 0;
inline constexpr double gridRight = 500;
inline constexpr double gridBottom = 400;
inline constexpr int majorLineEvery = 10; // y units between the horizontal lines in the axes' colour
inline constexpr double axisBand = 1;     // window units the axes reach to either side of their line

// What the window shows, the grid and a margin.
inline constexpr QRectF window(QPointF(50, -50), QPointF(550, 400));

// A curve: circles at evenly spaced samples from xMin to xMax, both ends included.
inline constexpr int samples = 201;
inline constexpr double circleRadius = 2.5; // window units
inline constexpr double circleRatio = 0.899;

// The palette's indexes that polyplot uses, and the colours they show.
inline constexpr int curveIndex = 13;
inline const QColor& background = testColours::black;         // 0
inline const QColor& textColour = testColours::lightGrey;     // 7
inline const QColor& axesColour = testColours::lightCyan;     // 11: axes and every tenth horizontal line
inline const QColor& curveColour = testColours::lightMagenta; // 13: circles and axis letters
inline const QColor& gridColour = testColours::white;         // 15

// The inks of the copy for paper, by what they draw.
inline const QColor& paper = testColours::white;
inline const QColor textInk(0x40, 0x40, 0x40);
inline const QColor gridInk(0x8C, 0x8C, 0x8C);
inline const QColor axesInk(0x00, 0x00, 0x80);
inline const QColor curveInk(0x8B, 0x00, 0x8B);

struct Letter {
    QPointF at; // window coordinates of its top-left corner
    QString text;
};
inline const QList<Letter> axisLetters = {
    {{292, -20}, QStringLiteral("Ｙ")}, {{280, 205}, QStringLiteral("Ｏ")}, {{505, 192}, QStringLiteral("Ｘ")}};

// The texts, each at the cell where it begins.
struct Row {
    int column;
    int row;
    QString text;
};
inline const QString title = QStringLiteral("多項式のグラフ");
inline const QList<Row> introduction = {
    {8, 2, QStringLiteral("このシミュレーションは、１次関数から４次関数までのグラフを")},
    {8, 4, QStringLiteral("表示することができます。")},
    {8, 6, QStringLiteral("４次から次数の高い順に係数を「，」で区切って入力して下さい。")},
    {8, 8, QStringLiteral("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。")},
    {8, 10, QStringLiteral("キーを押して下さい。")},
};
inline const Row prompt = {0, 0, QStringLiteral("係数を高い次数から順に入力して下さい。（例 0,1,0,-9,0）")};
inline const QList<Row> menu = {
    {0, 3, QStringLiteral("キーを")},   {0, 4, QStringLiteral("押して")},   {0, 5, QStringLiteral("下さい。")},
    {0, 6, QStringLiteral("(終了:1)")}, {0, 7, QStringLiteral("(消去:9)")},
};
// What a screen reader is told of a curve drawn, given the curve in words.
inline QString drawn(const QString& curve)
{
    return curve + QStringLiteral(" を描きました");
}

// What follows from the values.

inline constexpr double xUnit = (gridRight - gridLeft) / (xMax - xMin); // window units an x unit
inline constexpr double yUnit = (gridBottom - gridTop) / (yMax - yMin);
inline constexpr double sampleStep = (gridRight - gridLeft) / (samples - 1); // in window units

inline double wx(double x)
{
    return gridLeft + (x - xMin) * xUnit;
}
inline double wy(double y)
{
    return gridTop + (yMax - y) * yUnit;
}
// The window point of a point of the plane.
inline QPointF at(double x, double y)
{
    return {wx(x), wy(y)};
}
inline double xAt(double wx)
{
    return xMin + (wx - gridLeft) / xUnit;
}
inline double yAt(double wy)
{
    return yMax - (wy - gridTop) / yUnit;
}

// The pixel of a window point at the screen's default size, 800 pixels across the window;
// the far edges fall on the last pixel.
inline constexpr double pixelsPerUnit = 800 / window.width();
inline QPoint pixel(double wx, double wy)
{
    const int right = int(window.width() * pixelsPerUnit) - 1;
    const int bottom = int(window.height() * pixelsPerUnit) - 1;
    return {std::min(int((wx - window.left()) * pixelsPerUnit), right),
            std::min(int((wy - window.top()) * pixelsPerUnit), bottom)};
}
inline QPoint pixel(QPointF point)
{
    return pixel(point.x(), point.y());
}

} // namespace lesson
