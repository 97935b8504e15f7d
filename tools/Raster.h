// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "Figures.h"

// A picture with transparency: 4 bytes per pixel (red, green, blue, alpha, not premultiplied),
// rows from the top.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

// Draws the layers, given in a square of designSize units, into a square of size pixels. Each
// pixel averages 8 x 8 samples; a sample takes the colour of the topmost layer that covers it,
// or none, so edges are smooth and the surroundings stay transparent.
RgbaPicture Render(const std::vector<Layer>& layers, double designSize, int size);
