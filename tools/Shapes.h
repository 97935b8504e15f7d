// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Canvas.h"

// Shapes for the sample pictures, in pixel units.
struct Point {
    double x, y;
};

namespace shapes {

// A rectangle with corners rounded to the given radius.
Shape RoundedRect(double left, double top, double width, double height, double radius);
Shape Disc(Point centre, double radius);
// A straight stroke of the given width with round ends.
Shape Stroke(Point from, Point to, double width);
// A circular stroke around centre, from one angle to another, in degrees, clockwise on screen
// (0 points right, 90 down).
Shape Arc(Point centre, double radius, double fromDegrees, double toDegrees, double width);
// A wave line: y = baseline + amplitude * sin(2 pi x / wavelength), of the given width.
Shape Wave(double baseline, double amplitude, double wavelength, double width);
// A polygon, filled by the even-odd rule.
Shape Polygon(std::vector<Point> corners);
Shape Union(std::vector<Shape> parts);

}  // namespace shapes
