// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgFile.h"

#include <vector>

#include "LittleEndian.h"

void WriteSvg(const std::vector<Layer>& layers, double designSize, const std::string& path) {
    // The cast drops a fraction, so 48.5 would become 48. Width and viewBox share this number,
    // making one design unit one SVG pixel.
    const std::string size = std::to_string(static_cast<int>(designSize));
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + size + R"(" height=")" + size +
                       R"(" viewBox="0 0 )" + size + " " + size + "\">\n";
    // SVG paints later elements over earlier ones, the same stacking that Render gives the layers.
    for (const Layer& layer : layers) text += "  " + ToSvg(layer) + "\n";
    text += "</svg>\n";
    WriteFile(std::vector<char>(text.begin(), text.end()), path);
}
