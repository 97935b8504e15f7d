// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {

namespace {
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Projects p onto the line through a and b, and holds the result between the ends. For a segment
// from (0, 0) to (10, 0), the point (5, 3) gives t = 0.5 and distance 3, while (13, 4) gives t =
// 1.3, held at 1, and distance 5.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // When both ends coincide there is no direction to divide by; the distance is then taken to
    // that one point, so such a stroke is a disc.
    double t = lengthSquared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

Shape RoundedRect(double left, double top, double width, double height, double radius) {
    return [=](double x, double y) {
        if (x < left || y < top || x > left + width || y > top + height) return false;
        // How far the point lies beyond the corner circles' centres, or 0 between them. In a 10 x
        // 10 square with radius 3, (1, 1) gives 2 and 2, and 8 <= 9 is inside; (0.5, 0.5) gives
        // 12.5 and is outside. Radius 0 leaves a plain rectangle.
        const double dx = std::max({0.0, left + radius - x, x - (left + width - radius)});
        const double dy = std::max({0.0, top + radius - y, y - (top + height - radius)});
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape Disc(Point centre, double radius) {
    return [=](double x, double y) { return std::hypot(x - centre.x, y - centre.y) <= radius; };
}

Shape Stroke(Point from, Point to, double width) {
    return [=](double x, double y) { return DistanceToSegment({x, y}, from, to) <= width / 2; };
}

Shape Arc(Point centre, double radius, double fromDegrees, double toDegrees, double width) {
    // The arc as a chain of short strokes: round ends and even width without angle arithmetic.
    constexpr int Pieces = 48;
    std::vector<Shape> strokes;
    auto at = [&](int i) {
        const double a = Radians(fromDegrees + (toDegrees - fromDegrees) * i / Pieces);
        return Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    };
    // Neighbouring strokes share an end point, and their round ends close the joints.
    for (int i = 0; i < Pieces; ++i) strokes.push_back(Stroke(at(i), at(i + 1), width));
    return Union(std::move(strokes));
}

Shape Wave(double baseline, double amplitude, double wavelength, double width) {
    return [=](double x, double y) {
        const double k = 2 * std::numbers::pi / wavelength;
        const double waveY = baseline + amplitude * std::sin(k * x);
        // Vertical distance corrected by the slope keeps the line evenly thick.
        const double slope = amplitude * k * std::cos(k * x);
        return std::abs(y - waveY) / std::sqrt(1 + slope * slope) <= width / 2;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](double x, double y) {
        bool inside = false;
        // j trails i by one corner and starts at the last, so the closing edge is tested too. With
        // no corners the loop does not run.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            // Toggles for each edge crossed to the right of the point. The unequal comparison
            // skips horizontal edges, which would divide by zero, and counts a corner shared by a
            // rising pair of edges once.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Shape Union(std::vector<Shape> parts) {
    // With no parts, no point is covered.
    return [parts = std::move(parts)](double x, double y) {
        return std::any_of(parts.begin(), parts.end(), [&](const Shape& part) { return part(x, y); });
    };
}

}  // namespace shapes
