// SPDX-License-Identifier: MIT
#pragma once

// The lesson's quantities, each written once: the plane's x and y ranges, where its grid
// lies in window coordinates (y grows downward), the samples, the window and the colours.
// The units, the origin and the sample step follow from them, so another range is a change
// of `xRange` or `yRange` alone.
namespace polyplot::lesson {

struct Range {
    float low;
    float high;
    constexpr float span() const { return high - low; }
};

constexpr Range xRange{-5, 5};
constexpr Range yRange{-20, 20};

// The grid, one line a unit.
constexpr float left = 100;              // x = xRange.low, the first sample
constexpr float right = 500;             // x = xRange.high, the last sample
constexpr float top = 0;                 // y = yRange.high
constexpr float bottom = 400;            // y = yRange.low
constexpr float lineBottom = bottom - 1; // the vertical lines stop a window unit short of the lowest line
constexpr float majorEvery = 10;         // y units between the horizontal lines in the axes' colour

constexpr float xUnit = (right - left) / xRange.span(); // window x units per x unit
constexpr float yUnit = (bottom - top) / yRange.span(); // window y units per y unit
constexpr float originX = left - xRange.low * xUnit;
constexpr float originY = top + yRange.high * yUnit;

constexpr int samples = 201; // from left to right, both ends sampled
constexpr float sampleStep = (right - left) / float(samples - 1);

// What the window shows: the plane and a margin around it.
constexpr float windowLeft = 50;
constexpr float windowTop = -50;
constexpr float windowRight = 550;
constexpr float windowBottom = 400;

// Palette indexes.
namespace colour {
constexpr int background = 0;
constexpr int text = 7;
constexpr int axes = 11;  // the axes and every tenth horizontal line
constexpr int curve = 13; // the circles and the axis letters
constexpr int grid = 15;
} // namespace colour

// The copy for a worksheet: white paper and dark inks, told apart in grey too.
namespace ink {
constexpr unsigned paper = 0xFFFFFF;
constexpr unsigned text = 0x404040;
constexpr unsigned grid = 0x8C8C8C;
constexpr unsigned axes = 0x000080;
constexpr unsigned curve = 0x8B008B;
} // namespace ink

} // namespace polyplot::lesson
