// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the build: writes the window icon's PNG file as C++ source, its pixels as ARGB words
// row after row, so that the program shows its icon without decoding a PNG at start-up (the PNG
// reader and zlib it would load cost about 0.3 MB of memory and a little time there).
//   tarvelin_icon_pixels PNG OUTPUT
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <fstream>

#include "IconSizes.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvelin_icon_pixels PNG OUTPUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != QSize(tarvelin::WindowIconSize, tarvelin::WindowIconSize)) {
        std::fprintf(stderr, "tarvelin_icon_pixels: %s is not a %d-pixel square PNG\n", argv[1], tarvelin::WindowIconSize);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// Made from the window icon's PNG file by tarvelin_icon_pixels at build time.\n"
           "#include \"WindowIconPixels.h\"\n\n"
           "namespace tarvelin {\n\n"
           "const std::uint32_t WindowIconPixels[WindowIconSize * WindowIconSize] = {\n";
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(line[x]));
            out << (x % 8 == 0 ? "    " : " ") << word << (x % 8 == 7 ? "\n" : "");
        }
    }
    out << "};\n\n}  // namespace tarvelin\n";
    out.close();
    return out ? 0 : 1;
}
