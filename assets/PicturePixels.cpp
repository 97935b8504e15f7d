// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the build: writes a PNG file of the program's built-in pictures as C++ source, its
// pixels as ARGB words row after row in an array of the given name (declared in the given header),
// so that the program shows its built-in pictures without decoding a PNG at start-up (the PNG
// reader and zlib it would load cost about 0.3 MB of memory and a little time there).
//   tarvelin_picture_pixels PNG HEADER ARRAY OUTPUT
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: tarvelin_picture_pixels PNG HEADER ARRAY OUTPUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "tarvelin_picture_pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // The header declares the array with its size: a picture of another size does not compile.
    std::ofstream out(argv[4], std::ios::trunc);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// Made from a PNG file of the program's built-in pictures by tarvelin_picture_pixels.\n"
        << "#include \"" << argv[2] << "\"\n\n"
        << "namespace tarvelin {\n\n"
        << "const std::uint32_t " << argv[3] << "[] = {\n";
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(line[x]));
            out << (x % 8 == 0 ? "    " : " ") << word << (x % 8 == 7 || x + 1 == image.width() ? "\n" : "");
        }
    }
    out << "};\n\n}  // namespace tarvelin\n";
    out.close();
    return out ? 0 : 1;
}
