// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <variant>

#include "Shapes.h"

// Figures that are drawn both as pixels (through shapes) and as SVG elements, so a picture given
// as figures comes out the same at every size and in the scalable file. Units are the picture's
// own design units; y grows downwards.
namespace figures {
struct RoundedRect {
    double left, top, width, height, radius;
};
struct Disc {
    Point centre;
    double radius;
};
struct Stroke {
    Point from, to;
    double width;
};
// Angles in degrees, clockwise on screen (0 points right, 90 down), less than a full turn apart.
struct Arc {
    Point centre;
    double radius, fromDegrees, toDegrees, width;
};
}  // namespace figures

using Figure = std::variant<figures::RoundedRect, figures::Disc, figures::Stroke, figures::Arc>;

// One figure painted in one colour; a picture is a list of layers, later ones on top.
struct Layer {
    Figure figure;
    Rgb colour;
};

Shape ToShape(const Figure& figure);
std::string ToSvg(const Layer& layer);
