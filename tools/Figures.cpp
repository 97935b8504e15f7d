// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
// Turns a figure into a point test for painting pixels or into an SVG element. Both conversions
// visit the same variant through a set of lambdas joined into one visitor, so a new kind of figure
// does not compile until each has a branch for it. The SVG branches fill printf patterns, with the
// layer's colour written as text first.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 deduces no aggregate's arguments by itself

// Because y grows downwards, adding the sine goes clockwise on screen: radius 42 about (128, 98)
// at 400 degrees gives about (160.2, 125.0).
Point OnCircle(Point centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

std::string Format(const char* pattern, auto... values) {
    char buffer[256];
    // Text beyond 255 characters is cut off, so a longer pattern needs a larger buffer. The values
    // pass through C varargs, so strings must come as c_str().
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Two digits with a leading zero for each channel: {12, 40, 100} becomes #0c2864.
std::string Colour(Rgb c) { return Format("#%02x%02x%02x", c.r, c.g, c.b); }
}  // namespace

Shape ToShape(const Figure& figure) {
    return std::visit(
        Overloaded{
            [](const figures::RoundedRect& f) { return shapes::RoundedRect(f.left, f.top, f.width, f.height, f.radius); },
            [](const figures::Disc& f) { return shapes::Disc(f.centre, f.radius); },
            [](const figures::Stroke& f) { return shapes::Stroke(f.from, f.to, f.width); },
            [](const figures::Arc& f) { return shapes::Arc(f.centre, f.radius, f.fromDegrees, f.toDegrees, f.width); },
        },
        figure);
}

std::string ToSvg(const Layer& layer) {
    const std::string colour = Colour(layer.colour);
    return std::visit(
        Overloaded{
            [&](const figures::RoundedRect& f) {
                return Format(R"(<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>)", f.left, f.top,
                              f.width, f.height, f.radius, colour.c_str());
            },
            [&](const figures::Disc& f) {
                return Format(R"(<circle cx="%g" cy="%g" r="%g" fill="%s"/>)", f.centre.x, f.centre.y, f.radius,
                              colour.c_str());
            },
            [&](const figures::Stroke& f) {
                return Format(
                    R"(<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>)",
                    f.from.x, f.from.y, f.to.x, f.to.y, colour.c_str(), f.width);
            },
            [&](const figures::Arc& f) {
                // SVG describes an arc by its end points, not its angles. A full turn would make
                // them coincide and draw nothing.
                const Point from = OnCircle(f.centre, f.radius, f.fromDegrees);
                const Point to = OnCircle(f.centre, f.radius, f.toDegrees);
                // Two end points and a radius leave up to four possible arcs, and these two flags
                // pick one: 195 to 400 degrees sweeps 205, so both are 1.
                const int large = std::abs(f.toDegrees - f.fromDegrees) > 180 ? 1 : 0;
                const int clockwise = f.toDegrees > f.fromDegrees ? 1 : 0;
                return Format(R"(<path d="M %.3f %.3f A %g %g 0 %d %d %.3f %.3f" fill="none" stroke="%s" )"
                              R"(stroke-width="%g" stroke-linecap="round"/>)",
                              from.x, from.y, f.radius, f.radius, large, clockwise, to.x, to.y, colour.c_str(),
                              f.width);
            },
        },
        layer.figure);
}
