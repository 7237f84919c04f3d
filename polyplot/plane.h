// SPDX-License-Identifier: MIT
#pragma once

// The plane the curves are plotted on, in window coordinates (y grows downward): x from
// −5 to 5 and y from 20 down to about −20, with the origin at the centre of the grid.
namespace polyplot::plane {

constexpr float left = 100;  // x = −5, the first sample
constexpr float right = 500; // x = 5, the last sample
constexpr float originX = (left + right) / 2;
constexpr float top = 0;
constexpr float bottom = 399;
constexpr float originY = 200;
constexpr float xUnit = 40;     // window x units per x unit
constexpr float yUnit = 10;     // window y units per y unit
constexpr float sampleStep = 2; // from left to right, both ends sampled

// What the window shows: the plane and a margin around it.
constexpr float windowLeft = 50;
constexpr float windowTop = -50;
constexpr float windowRight = 550;
constexpr float windowBottom = 400;

} // namespace polyplot::plane
