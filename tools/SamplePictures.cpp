// SPDX-License-Identifier: GPL-3.0-or-later
#include "SamplePictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Digits.h"
#include "Shapes.h"

// The button shows the colour of a picture's bottom-left pixel as transparent. Every picture is
// a tile with rounded corners on this colour, which is used nowhere inside a tile.
namespace {
constexpr Rgb Key{255, 0, 255};

constexpr int CellSize = 46;      // on 50 x 50 cell buttons: the raised frame stays visible
constexpr int QuestionSize = 33;  // on 37 x 37 question buttons
constexpr double Corner = 6.0;

Shape Tile(int size) { return shapes::RoundedRect(0, 0, size, size, Corner); }

Canvas TileCanvas(int size, Rgb fill, Rgb outline) {
    Canvas canvas(size, size, Key);
    canvas.Fill(Tile(size), fill);
    canvas.Outline(Tile(size), outline);
    return canvas;
}

// Paints only inside the tile, so nothing ever reaches the transparent corners.
Shape InTile(int size, Shape shape) {
    return [tile = shapes::RoundedRect(1, 1, size - 2, size - 2, Corner - 1), shape](double x, double y) {
        return tile(x, y) && shape(x, y);
    };
}

Canvas Water() {
    Canvas canvas = TileCanvas(CellSize, {20, 90, 200}, {0, 30, 90});
    for (double baseline : {11.0, 23.0, 35.0})
        canvas.FillSmooth(InTile(CellSize, shapes::Wave(baseline, 3.0, 15.0, 3.5)), {190, 230, 255});
    return canvas;
}

Canvas Deck() {
    constexpr Rgb Wood{185, 120, 50};
    constexpr Rgb Seam{90, 50, 15};
    Canvas canvas = TileCanvas(CellSize, Wood, Seam);
    // Planks across the deck, their joints staggered from one plank to the next.
    for (int seam = 9; seam < CellSize; seam += 9)
        canvas.Fill(InTile(CellSize, shapes::RoundedRect(0, seam - 1, CellSize, 2, 0)), Seam);
    for (int plank = 0; plank * 9 < CellSize; ++plank) {
        const double joint = plank % 2 == 0 ? 15 : 31;
        canvas.Fill(InTile(CellSize, shapes::RoundedRect(joint, plank * 9, 1.5, 9, 0)), Seam);
    }
    // A hit: a red cross with a dark rim, bold enough for the back row.
    auto cross = [](double width) {
        return InTile(CellSize, shapes::Union({shapes::Stroke({11, 11}, {35, 35}, width),
                                               shapes::Stroke({35, 11}, {11, 35}, width)}));
    };
    canvas.FillSmooth(cross(9), {40, 0, 0});
    canvas.FillSmooth(cross(6), {235, 20, 20});
    return canvas;
}

Shape Star(Point centre, double outer, double inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return shapes::Polygon(std::move(corners));
}

Canvas Prize() {
    Canvas canvas = TileCanvas(CellSize, {110, 20, 140}, {40, 0, 60});
    canvas.FillSmooth(InTile(CellSize, Star({23, 24.5}, 20, 8.5)), {120, 60, 0});
    canvas.FillSmooth(InTile(CellSize, Star({23, 24.5}, 17, 7)), {255, 210, 0});
    return canvas;
}

// A question already asked: a dim tile that still names its level, crossed out like a done
// item on a list.
Canvas UsedQuestion(int level) {
    Canvas canvas = TileCanvas(QuestionSize, {165, 165, 165}, {70, 70, 70});
    canvas.FillSmooth(InTile(QuestionSize, Digit(level, {11, 8})), {40, 40, 40});
    canvas.FillSmooth(InTile(QuestionSize, shapes::Stroke({6, 27}, {27, 6}, 3)), {210, 20, 20});
    return canvas;
}
}  // namespace

std::vector<NamedPicture> SamplePictures() {
    std::vector<NamedPicture> pictures{{"mimo.bmp", Water()}, {"kor.bmp", Deck()}, {"priz.bmp", Prize()}};
    for (int level = 1; level <= 5; ++level) pictures.push_back({std::to_string(level) + "end.bmp", UsedQuestion(level)});
    return pictures;
}
