// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <cmath>

RgbaPicture Render(const std::vector<Layer>& layers, double designSize, int size) {
    constexpr int Samples = 8;
    // Built once, outside the pixel loops, and in the same order as the layers, so that one index
    // serves both.
    std::vector<Shape> shapes;
    for (const Layer& layer : layers) shapes.push_back(ToShape(layer.figure));
    // Design units per pixel: a design of 64 units drawn at 32 pixels gives 2.
    const double scale = designSize / size;

    RgbaPicture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples lie at the centres of an 8 x 8 grid within the pixel; the first is
                    // 0.0625 of a pixel from its edge.
                    const double px = (x + (sx + 0.5) / Samples) * scale;
                    const double py = (y + (sy + 0.5) / Samples) * scale;
                    // Later layers lie on top, so the search runs backwards and stops at the first
                    // hit.
                    for (std::size_t i = layers.size(); i-- > 0;) {
                        if (!shapes[i](px, py)) continue;
                        r += layers[i].colour.r;
                        g += layers[i].colour.g;
                        b += layers[i].colour.b;
                        ++covered;
                        break;
                    }
                }
            }
            std::uint8_t* out = &picture.bytes[(static_cast<std::size_t>(y) * size + x) * 4];
            // The bytes were created as zeros, so an uncovered pixel is already transparent, and
            // the divisions below never meet zero.
            if (covered == 0) continue;
            // Dividing by the covered samples alone keeps edge colours undarkened; coverage goes
            // into alpha, where 16 of 64 samples give 64.
            out[0] = static_cast<std::uint8_t>(std::lround(r / covered));
            out[1] = static_cast<std::uint8_t>(std::lround(g / covered));
            out[2] = static_cast<std::uint8_t>(std::lround(b / covered));
            out[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (Samples * Samples)));
        }
    }
    return picture;
}
