// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digits.h"

#include <stdexcept>

namespace {
// Each digit is a union of strokes and arcs set out in a box with its corner at (0, 0), and Digit
// shifts it to where it is wanted. Centre lines stay 1.5 or more from the box's sides, half this
// width, so the strokes fit inside.
constexpr double Width = 3.0;  // stroke width: bold enough to read from across a room

Shape DigitAtZero(int digit) {
    using namespace shapes;
    switch (digit) {
    case 1:
        return Union({Stroke({2.5, 4.5}, {6.0, 1.5}, Width), Stroke({6.0, 1.5}, {6.0, 15.5}, Width),
                      Stroke({2.5, 15.5}, {9.5, 15.5}, Width)});
    case 2:
        // The arc ends at 390 degrees, that is 30: (5.5 + 4 cos 30, 5.5 + 4 sin 30) = (8.96, 7.5),
        // where the slanting stroke begins.
        return Union({Arc({5.5, 5.5}, 4.0, 180, 390, Width), Stroke({8.96, 7.5}, {1.5, 15.5}, Width),
                      Stroke({1.5, 15.5}, {9.5, 15.5}, Width)});
    case 3:
        // The two arcs meet at (5.5, 8): 4.75 + 3.25 = 11.75 - 3.75.
        return Union({Arc({5.5, 4.75}, 3.25, 200, 450, Width), Arc({5.5, 11.75}, 3.75, 270, 520, Width)});
    case 4:
        return Union({Stroke({7.5, 1.5}, {1.5, 11.0}, Width), Stroke({1.5, 11.0}, {9.5, 11.0}, Width),
                      Stroke({7.5, 1.5}, {7.5, 15.5}, Width)});
    case 5:
        return Union({Stroke({9.0, 1.5}, {2.5, 1.5}, Width), Stroke({2.5, 1.5}, {2.0, 8.0}, Width),
                      Arc({5.5, 11.25}, 4.25, 235, 510, Width)});
    }
    throw std::out_of_range("no pattern for this digit");
}
}  // namespace

Shape Digit(int digit, Point origin) {
    return [shape = DigitAtZero(digit), origin](double x, double y) { return shape(x - origin.x, y - origin.y); };
}
