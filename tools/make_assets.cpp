// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the sample pictures into sample/im/, the beeps into assets/ and the program's icon into
// assets/icons/, under the source folder given as the only argument.
#include <exception>
#include <iostream>
#include <string>

#include "BeepWave.h"
#include "BmpFile.h"
#include "Icon.h"
#include "PngFile.h"
#include "SamplePictures.h"
#include "SvgFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SOURCE_DIR\n";
        return 2;
    }
    const std::string root = argv[1];
    try {
        for (const NamedPicture& named : SamplePictures()) WriteBmp(named.picture, root + "/sample/im/" + named.fileName);
        for (const BeepDesign& beep : BeepDesigns()) WriteBeepWave(beep, root + "/assets/" + beep.fileName);
        const std::string icons = root + "/assets/icons/";
        for (int size : IconSizes)
            WritePng(Render(IconLayers(), IconDesignSize, size), icons + "tarvelin-" + std::to_string(size) + ".png");
        WriteSvg(IconLayers(), IconDesignSize, icons + "tarvelin.svg");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
