// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <cmath>

// Turns shapes, which only answer whether a point is inside, into pixels of one row-by-row array
// that starts out filled with the background. Each painting method asks the shape about points in
// every pixel and stores the result through Set, so later calls paint over earlier ones.
Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

void Canvas::Fill(const Shape& shape, Rgb colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (shape(x + 0.5, y + 0.5)) Set(x, y, colour);
}

void Canvas::FillSmooth(const Shape& shape, Rgb colour) {
    constexpr int Samples = 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (shape(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples)) ++covered;
            if (covered == 0) continue;
            const double a = static_cast<double>(covered) / (Samples * Samples);
            const Rgb old = At(x, y);
            // Moves a channel by the covered share: 4 of 16 samples give a = 0.25, so 200 towards
            // 100 becomes 175. The difference is taken as int, so it may be negative.
            auto mix = [a](std::uint8_t from, std::uint8_t to) {
                return static_cast<std::uint8_t>(std::lround(from + (to - from) * a));
            };
            Set(x, y, {mix(old.r, colour.r), mix(old.g, colour.g), mix(old.b, colour.b)});
        }
    }
}

void Canvas::Outline(const Shape& shape, Rgb colour) {
    auto inside = [&](int x, int y) {
        // Pixels beyond the picture count as outside, which makes a shape cut off by the border
        // get an edge there.
        return x >= 0 && y >= 0 && x < width_ && y < height_ && shape(x + 0.5, y + 0.5);
    };
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (inside(x, y) && !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)))
                edge.emplace_back(x, y);
    for (const auto& [x, y] : edge) Set(x, y, colour);
}
