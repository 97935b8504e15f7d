// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

namespace {
constexpr Rgb Rim{12, 40, 100};
constexpr Rgb Sea{25, 105, 215};
constexpr Rgb GridLine{95, 165, 240};
constexpr Rgb GoldRim{95, 55, 0};
constexpr Rgb Gold{255, 205, 0};
constexpr Rgb HitRim{80, 0, 0};
constexpr Rgb Hit{235, 30, 30};

// The question mark's hook and stem as one path, drawn twice: wide and dark, then narrower in
// the fill colour, so it keeps its outline on any background.
void QuestionMark(std::vector<Layer>& layers, double width, Rgb colour) {
    const Point hookEnd{160.2, 125.0};  // the arc's end at 40 degrees
    layers.push_back({figures::Arc{{128, 98}, 42, 195, 400, width}, colour});
    layers.push_back({figures::Stroke{hookEnd, {128, 150}, width}, colour});
    layers.push_back({figures::Stroke{{128, 150}, {128, 162}, width}, colour});
}
}  // namespace

std::vector<Layer> IconLayers() {
    std::vector<Layer> layers{
        {figures::RoundedRect{8, 8, 240, 240, 48}, Rim},
        {figures::RoundedRect{18, 18, 220, 220, 38}, Sea},
    };
    // The board's cells: three lines each way split the sea into four by four.
    for (double at : {73.0, 128.0, 183.0}) {
        layers.push_back({figures::Stroke{{at, 30}, {at, 226}, 6}, GridLine});
        layers.push_back({figures::Stroke{{30, at}, {226, at}, 6}, GridLine});
    }
    QuestionMark(layers, 42, GoldRim);
    QuestionMark(layers, 28, Gold);
    layers.push_back({figures::Disc{{128, 205}, 23}, HitRim});
    layers.push_back({figures::Disc{{128, 205}, 16}, Hit});
    return layers;
}
