// SPDX-License-Identifier: GPL-3.0-or-later
// Loading BMP files: good files decode exactly, anything cut off, broken or not a BMP is refused
// with the program's messages, and no pixel comes out undefined.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "GameFolder.h"
#include "GameError.h"

using namespace tarvelin;

namespace {

// Runs a test inside a fresh, empty working directory.
class InTemporaryDirectory : public testing::Test {
protected:
    // The member folder_ is built before SetUp runs, so this relative path lands in the new
    // working directory. The tests put their files under it with paths such as im/good.bmp.
    void SetUp() override { ASSERT_TRUE(QDir().mkdir("im")); }

    // Opening with WriteOnly empties a file that is already there, so a loop can reuse one name
    // and each load sees just the latest bytes. A failed ASSERT in here ends this helper but not
    // the test that called it.
    static void Write(const QString& name, const std::string& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes may sit in QFile's buffer until the destructor closes the file at the end of
        // this function, so a load has to come after Write has returned.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Turns the outcome of a load into text that a test can compare. Any exception other than
    // GameError passes through and fails the test.
    static std::string Message(const std::string& path) {
        try {
            LoadBitmapFile(path);
        } catch (const tarvelin::GameError& error) {
            return error.what();
        }
        // Differs from all the messages the tests expect, so a file that loads where it should be
        // refused shows up as a readable mismatch.
        return "(loaded)";
    }

private:
    GameFolder folder_{GameFolder::Start::Empty};
};

// Little-endian bytes of a BMP file under construction.
struct Bytes {
    std::string data;
    // Keeps the low eight bits, so a negative value gives its two's complement byte: -8 is stored
    // as 0xF8. The other writers all end here, and each returns the object so that calls can be
    // chained in file order.
    Bytes& U8(int v) { data.push_back(static_cast<char>(v & 0xFF)); return *this; }
    Bytes& U16(int v) { return U8(v).U8(v >> 8); }
    // Takes 64 bits so that both a mask of 0xFFFFFFFF and a negative height fit. A height of -2
    // splits into 0xFFFE and 0xFFFF and is written as FE FF FF FF.
    Bytes& U32(std::int64_t v) { return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>((v >> 16) & 0xFFFF)); }
    Bytes& Raw(const std::vector<int>& values) {
        for (int v : values) U8(v);
        return *this;
    }
};

// The defaults describe a well-formed 2 x 2 picture of 24 bits, so a case names just the fields it
// changes. Zero colours means as many as the bit count allows, and a negative height means that
// the top row is stored first.
struct Layout {
    int width = 2, height = 2, bitCount = 24, compression = 0, colours = 0, planes = 1, headerSize = 40;
    std::int64_t offsetShift = 0;  // moves the stated pixel data offset away from the real one
};

// A file header and BITMAPINFOHEADER, then the palette (blue, green, red, 0 each), then the data.
std::string Bmp(const Layout& l, const std::vector<int>& palette, const std::vector<int>& pixels) {
    // The palette's size is counted in bytes, and for a longer header it includes the rest of that
    // header. Good24 gets 14 + 40 + 0 = 54, and a picture with the 12 bytes of RedGreenBlue gets
    // 66. The headerSize field plays no part here, so a case can state a header size that differs
    // from what is written.
    const std::int64_t offset = 14 + 40 + static_cast<std::int64_t>(palette.size()) + l.offsetShift;
    Bytes b;
    // The stated file size is built from the shifted offset, so offsetShift changes both fields
    // while the real data stays where it was.
    b.Raw({'B', 'M'}).U32(offset + static_cast<std::int64_t>(pixels.size())).U32(0).U32(offset);
    b.U32(l.headerSize).U32(l.width).U32(l.height).U16(l.planes).U16(l.bitCount).U32(l.compression);
    b.U32(static_cast<std::int64_t>(pixels.size())).U32(3780).U32(3780).U32(l.colours).U32(0);
    b.Raw(palette).Raw(pixels);
    return b.data;
}

// 2 x 2, 24 bits: bottom row red, green; top row blue, white. Rows padded to 8 bytes.
const std::vector<int> Pixels24 = {0, 0, 255, 0, 255, 0, 0, 0,  255, 0, 0, 255, 255, 255, 0, 0};
// 54 bytes of headers and two rows of 8 bytes make 70 bytes, which the refusal cases count on when
// they cut this file short.
std::string Good24() { return Bmp({}, {}, Pixels24); }

// Palette of the run-length cases: colour 0 is a red that no garbage would happen to match.
const std::vector<int> RedGreenBlue = {0, 0, 250, 0, 0, 250, 0, 0, 250, 0, 0, 0};
// Compression 1 is the run-length coding for 8 bits. The stream is stored as given, with no end
// code or padding added, so a case controls its exact last byte.
std::string Rle8(int width, int height, const std::vector<int>& stream) {
    return Bmp({.width = width, .height = height, .bitCount = 8, .compression = 1, .colours = 3}, RedGreenBlue, stream);
}

// Pixel bytes are stored blue, green, red, so 0, 0, 255 is red. QImage counts rows from the top,
// so the first stored row is read back at y = 1.
TEST_F(InTemporaryDirectory, ReadsA24BitBitmapExactlyBottomRowFirst) {
    Write("im/good.bmp", Good24());
    const QImage image = LoadBitmapFile("im/good.bmp");
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
}

TEST_F(InTemporaryDirectory, ReadsAPaletteWithFewerColoursThanTheBitCountAllows) {
    // 8 bits, 3 colours; rows of 2 indices padded to 4 bytes.
    Write("im/pal.bmp", Bmp({.bitCount = 8, .colours = 3}, RedGreenBlue, {1, 2, 0, 0,  0, 1, 0, 0}));
    // The first stored row holds indices 1 and 2, which are the palette's green and blue, and it
    // becomes the bottom row. A reader that assumed 256 palette entries would look for the pixels
    // in the wrong place.
    const QImage image = LoadBitmapFile("im/pal.bmp");
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 250, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 250));
    EXPECT_EQ(image.pixel(0, 0), qRgb(250, 0, 0));
}

TEST_F(InTemporaryDirectory, RunLengthPixelsThatTheFileSkipsTakeColourZero) {
    struct Case {
        const char* name;
        int width;
        std::vector<int> stream;
        std::vector<QRgb> bottomRow, topRow;
    };
    const QRgb R = qRgb(250, 0, 0), G = qRgb(0, 250, 0), B = qRgb(0, 0, 250);
    // In a pair with a nonzero first byte, that byte is a count and the second an index. After a
    // zero, 0 ends the row, 1 ends the bitmap, 2 jumps right and up by the next two bytes, and 3
    // or more starts a literal run padded to an even length. In the jump case, 1, 1 puts green at
    // x 0 of the bottom row, 0, 2, 1, 1 moves from x 1 to x 2 one row up, and 1, 2 puts blue
    // there. The four pixels passed over must be colour 0, red.
    const std::vector<Case> cases = {
        {"runs and a literal", 3, {2, 1, 1, 2, 0, 0, 0, 3, 2, 1, 2, 0, 0, 0, 0, 1}, {G, G, B}, {B, G, B}},
        {"end of row early", 3, {1, 2, 0, 0, 2, 1, 0, 1}, {B, R, R}, {G, G, R}},
        {"jump over pixels", 3, {1, 1, 0, 2, 1, 1, 1, 2, 0, 1}, {G, R, R}, {R, R, B}},
        {"end of bitmap early", 3, {3, 2, 0, 1}, {B, B, B}, {R, R, R}},
        {"all rows ended, no end code", 2, {2, 1, 0, 0, 2, 2, 0, 0}, {G, G}, {B, B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("im/rle.bmp", Rle8(c.width, 2, c.stream));
        const QImage image = LoadBitmapFile("im/rle.bmp");
        ASSERT_EQ(image.size(), QSize(c.width, 2));
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(image.pixel(x, 1), c.bottomRow[x]) << "bottom row, x " << x;
            EXPECT_EQ(image.pixel(x, 0), c.topRow[x]) << "top row, x " << x;
        }
    }
}

// A byte holds two indices, the high half first, so 0x12, 0x00 gives 1, 2, 0 and a fourth index
// that the run of 3 leaves unused. Skipping a padding byte that is not there would throw the
// end-of-row code out of step.
TEST_F(InTemporaryDirectory, ReadsFourBitRunLengthWithAnOddLiteralRun) {
    // Literal run of 3 pixels takes 2 bytes, already a whole word: no padding byte follows.
    const std::string file = Bmp({.width = 3, .height = 1, .bitCount = 4, .compression = 2, .colours = 3},
                                 RedGreenBlue, {0, 3, 0x12, 0x00, 0, 0, 0, 1});
    Write("im/rle4.bmp", file);
    const QImage image = LoadBitmapFile("im/rle4.bmp");
    ASSERT_EQ(image.size(), QSize(3, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 250, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 250));
    EXPECT_EQ(image.pixel(2, 0), qRgb(250, 0, 0));
}

// Rows of pixel data, top row first, each padded to whole 32-bit words.
using Rows = std::vector<std::vector<int>>;

// Puts rows given top first into file order. With two rows bottom-up, i = 0 takes row 1 and i = 1
// takes row 0, so the same picture can be tested in both orders. The rows must already carry their
// padding.
std::vector<int> Stored(const Rows& topFirst, bool topDown) {
    std::vector<int> data;
    for (std::size_t i = 0; i < topFirst.size(); ++i) {
        const std::vector<int>& row = topFirst[topDown ? i : topFirst.size() - 1 - i];
        data.insert(data.end(), row.begin(), row.end());
    }
    return data;
}

// A 2 x 2 picture of every kind that the program may be handed, and the pixels it must give.
struct Picture {
    const char* name;
    Layout layout;
    std::vector<int> tables;  // what lies between the first 40 header bytes and the pixels: the
                              // palette, the channel masks or the rest of a longer header
    Rows rows;
    // Expected colours from left to right, whichever order the rows are stored in.
    std::vector<QRgb> topRow, bottomRow;
};

// Twelve bytes, each mask little-endian. Where char is signed, a byte such as 0xF8 comes back as
// the int -8, which is harmless because U8 keeps its low eight bits when the file is built.
std::vector<int> Masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    Bytes b;
    b.U32(red).U32(green).U32(blue);
    return {b.data.begin(), b.data.end()};
}

// What follows the first 40 bytes of a header of `size` bytes: the masks given, then zeros.
std::vector<int> LongHeaderTail(int size, std::vector<int> masks) {
    // For a header of 124 bytes this gives 84 bytes: 12 of masks and 72 zeros. The masks come
    // first because they directly follow the first 40 bytes in the longer headers.
    masks.resize(static_cast<std::size_t>(size - 40), 0);
    return masks;
}

// The 250 colours are those of the palettes, and the 255 ones are what full channels give. A
// palette colour can thus not be mistaken for a scaled channel.
const QRgb R = qRgb(250, 0, 0), G = qRgb(0, 250, 0), B = qRgb(0, 0, 250);
const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255), White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Channels narrower than 8 bits must be scaled with rounding, not just shifted. A 5-bit 16 gives
// 16 × 255 / 31 = 131.6, so 132, where a shift by three would give 128. A 6-bit 32 gives 32 × 255
// / 63 = 129.5, so 130. The 16-bit values are little-endian: the bytes 0x00, 0x84 are 0x8400,
// which in 5-6-5 is red 16, green 32 and blue 0.
const std::vector<Picture> Pictures = {
    {"1 bit", {.bitCount = 1, .colours = 2}, {0, 0, 250, 0, 0, 250, 0, 0}, {{0x80, 0, 0, 0}, {0x40, 0, 0, 0}}, {G, R}, {R, G}},
    {"4 bits", {.bitCount = 4, .colours = 3}, RedGreenBlue, {{0x12, 0, 0, 0}, {0x20, 0, 0, 0}}, {G, B}, {B, R}},
    {"8 bits", {.bitCount = 8, .colours = 3}, RedGreenBlue, {{1, 2, 0, 0}, {2, 0, 0, 0}}, {G, B}, {B, R}},
    {"16 bits, 5-5-5", {.bitCount = 16}, {}, {{0xFF, 0x7F, 0x00, 0x7C}, {0xE0, 0x03, 0x1F, 0x00}}, {White, Red}, {Green, Blue}},
    {"16 bits, 5-5-5 in bit fields", {.bitCount = 16, .compression = 3}, Masks(0x7C00, 0x03E0, 0x001F),
     {{0xFF, 0x7F, 0x00, 0x40}, {0x10, 0x02, 0x01, 0x00}}, {White, qRgb(132, 0, 0)}, {qRgb(0, 132, 132), qRgb(0, 0, 8)}},
    {"16 bits, 5-6-5 in bit fields", {.bitCount = 16, .compression = 3}, Masks(0xF800, 0x07E0, 0x001F),
     {{0xFF, 0xFF, 0x00, 0xF8}, {0xE0, 0x07, 0x1F, 0x00}}, {White, Red}, {Green, Blue}},
    {"16 bits, 5-6-5, middle values", {.bitCount = 16, .compression = 3}, Masks(0xF800, 0x07E0, 0x001F),
     {{0x00, 0x84, 0x20, 0x00}, {0x10, 0x00, 0x01, 0x00}}, {qRgb(132, 130, 0), qRgb(0, 4, 0)}, {qRgb(0, 0, 132), qRgb(0, 0, 8)}},
    {"24 bits", {}, {}, {{0, 0, 255, 0, 255, 0, 0, 0}, {255, 0, 0, 255, 255, 255, 0, 0}}, {Red, Green}, {Blue, White}},
    // The longer headers hold the masks themselves (and, from the V4 header on, an alpha mask and colour space).
    {"16 bits, 5-6-5 in a V5 header", {.bitCount = 16, .compression = 3, .headerSize = 124},
     LongHeaderTail(124, Masks(0xF800, 0x07E0, 0x001F)), {{0xFF, 0xFF, 0x00, 0xF8}, {0xE0, 0x07, 0x1F, 0x00}}, {White, Red}, {Green, Blue}},
    {"16 bits, 5-5-5 in a V4 header without bit fields", {.bitCount = 16, .headerSize = 108}, LongHeaderTail(108, {}),
     {{0xFF, 0x7F, 0x00, 0x7C}, {0xE0, 0x03, 0x1F, 0x00}}, {White, Red}, {Green, Blue}},
    {"32 bits", {.bitCount = 32}, {}, {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 255, 255, 0}}, {Red, Green}, {Blue, White}},
    {"32 bits in bit fields", {.bitCount = 32, .compression = 3}, Masks(0xFF0000, 0xFF00, 0xFF),
     {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 255, 255, 0}}, {Red, Green}, {Blue, White}},
    // Indices that the palette does not reach show black.
    {"1 bit, palette of one colour", {.bitCount = 1, .colours = 1}, {0, 250, 0, 0}, {{0x40, 0, 0, 0}, {0x80, 0, 0, 0}}, {G, Black}, {Black, G}},
    {"4 bits, index past the palette", {.bitCount = 4, .colours = 3}, RedGreenBlue, {{0x1F, 0, 0, 0}, {0x93, 0, 0, 0}}, {G, Black}, {Black, Black}},
    {"8 bits, index past the palette", {.bitCount = 8, .colours = 2}, {0, 0, 250, 0, 0, 250, 0, 0},
     {{1, 2, 0, 0}, {255, 0, 0, 0}}, {G, Black}, {Black, R}},
};

TEST_F(InTemporaryDirectory, EveryKindOfPictureGivesItsPixelsStoredTopDownOrBottomUp) {
    for (const Picture& p : Pictures) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (topDown ? ", top-down" : ", bottom-up"));
            Layout layout = p.layout;
            // A negative height tells the loader that the top row comes first. The loaded image
            // must still be 2 high.
            if (topDown) layout.height = -layout.height;
            Write("im/kind.bmp", Bmp(layout, p.tables, Stored(p.rows, topDown)));
            // Twice: what the file does not define must come out the same at every load.
            for (int load = 0; load < 2; ++load) {
                QImage image;
                try {
                    // A refusal is caught here so that it counts against this picture alone and
                    // the rest of the table is still tried. The break leaves just the loop over
                    // the two loads.
                    image = LoadBitmapFile("im/kind.bmp");
                } catch (const tarvelin::GameError& error) {
                    ADD_FAILURE() << "refused: " << error.what();
                    break;
                }
                EXPECT_EQ(image.size(), QSize(2, 2));
                // Reading pixels outside a smaller image would be invalid, so the pixel checks are
                // skipped after a wrong size.
                if (image.size() != QSize(2, 2)) break;
                for (int x = 0; x < 2; ++x) {
                    EXPECT_EQ(image.pixel(x, 0), p.topRow[x]) << "top row, x " << x;
                    EXPECT_EQ(image.pixel(x, 1), p.bottomRow[x]) << "bottom row, x " << x;
                }
            }
        }
    }
}

// Bit-field channels of every width a mask can have, from 1 to 32 bits, against the expansion a
// channel of n bits must get: round(v × 255 / (2^n − 1)), so its brightest value is white. Red
// lies at the top of the pixel, green at the bottom, blue and alpha in between; wide masks overlap,
// which changes nothing, as each channel is read through its own mask.
TEST_F(InTemporaryDirectory, ChannelsOfEveryWidthFromOneTo32BitsScaleToTheFullRange) {
    // No bits, all bits, the two end bits alone, alternating bits and mixed patterns. At 16 bits a
    // pixel just the lower half is stored, so 0x12345678 becomes 0x5678.
    const std::vector<std::uint32_t> values = {0x00000000, 0xFFFFFFFF, 0x12345678, 0x80000001,
                                               0xDEADBEEF, 0x7FFFFFFF, 0x55555555, 0xAAAAAAAA};
    for (const int bitCount : {16, 32}) {
        for (int n = 1; n <= bitCount; ++n) {
            for (const bool alpha : {false, true}) {
                SCOPED_TRACE(std::to_string(bitCount) + " bits a pixel, channels of " + std::to_string(n) + " bits" +
                             (alpha ? ", with alpha" : ""));
                // The shift is done in 64 bits because n reaches 32, and shifting a 32-bit value
                // by 32 is undefined. For n = 32 this gives 0xFFFFFFFF.
                const std::uint64_t field = (std::uint64_t{1} << n) - 1;
                // No shift exceeds bitCount - n, so the masks stay within the pixel. For channels
                // of 5 bits in 16, the shifts are 11 for red, 0 for green, 5 for blue and 3 for
                // alpha.
                const std::array<int, 4> shifts = {bitCount - n, 0, (bitCount - n) / 2, (bitCount - n) / 3};
                std::array<std::uint32_t, 4> masks{};
                for (std::size_t c = 0; c < 4; ++c) masks[c] = static_cast<std::uint32_t>(field << shifts[c]);
                std::vector<int> tables = Masks(masks[0], masks[1], masks[2]);
                // The alpha mask is the fourth 32-bit value, straight after blue, and needs the
                // longer header. Masks writes three values, so just its first four bytes are
                // taken. Without alpha, the three masks follow a 40-byte header.
                if (alpha) {
                    const std::vector<int> alphaMask = Masks(masks[3], 0, 0);
                    tables.insert(tables.end(), alphaMask.begin(), alphaMask.begin() + 4);
                    tables = LongHeaderTail(124, tables);
                }
                Bytes pixels;
                // Eight pixels take 16 or 32 bytes, already whole 32-bit words, so the row needs
                // no padding.
                for (const std::uint32_t v : values) bitCount == 16 ? pixels.U16(static_cast<int>(v & 0xFFFF)) : pixels.U32(v);
                const Layout layout{.width = static_cast<int>(values.size()), .height = 1, .bitCount = bitCount,
                                    .compression = 3, .headerSize = alpha ? 124 : 40};
                Write("im/wide.bmp", Bmp(layout, tables, std::vector<int>(pixels.data.begin(), pixels.data.end())));
                QImage image;
                try {
                    image = LoadBitmapFile("im/wide.bmp");
                } catch (const tarvelin::GameError& error) {
                    ADD_FAILURE() << "refused: " << error.what();
                    continue;
                }
                ASSERT_EQ(image.size(), QSize(layout.width, 1));
                for (int x = 0; x < layout.width; ++x) {
                    const std::uint32_t pixel = bitCount == 16 ? values[x] & 0xFFFF : values[x];
                    std::array<int, 4> expected{};
                    for (std::size_t c = 0; c < 4; ++c) {
                        // A double holds a channel of 32 bits and its product with 255 exactly, so
                        // rounding happens just in the division and in lround. At n = 1 the result
                        // is 0 or 255.
                        const double v = static_cast<double>((pixel >> shifts[c]) & field);
                        expected[c] = static_cast<int>(std::lround(v * 255.0 / (std::ldexp(1.0, n) - 1.0)));
                    }
                    const QRgb got = image.pixel(x, 0);
                    // Colours must survive an alpha of 0. With 1-bit channels in 32 bits,
                    // 0x80000001 has red and green set but alpha, at bit 10, clear, and red must
                    // still read 255. An image kept in a premultiplied format would lose it.
                    EXPECT_EQ(qRed(got), expected[0]) << "red of " << std::hex << pixel;
                    EXPECT_EQ(qGreen(got), expected[1]) << "green of " << std::hex << pixel;
                    EXPECT_EQ(qBlue(got), expected[2]) << "blue of " << std::hex << pixel;
                    // A file that gives no alpha mask must load fully opaque.
                    EXPECT_EQ(qAlpha(got), alpha ? expected[3] : 255) << "alpha of " << std::hex << pixel;
                }
            }
        }
    }
}

// A complete, valid PNG, so its refusal comes from its format and not from damage. Qt can
// recognise a picture by its content whatever its name, so a loader that left the choice to Qt
// could accept it.
std::string Png() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

TEST_F(InTemporaryDirectory, RefusesWhatIsNotACompleteWellFormedBitmap) {
    const std::string good = Good24();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cuts to the 70-byte file stop inside the second header, drop the whole top row, or drop
    // one padding byte, which no pixel uses but which must still be there. The shifted offsets
    // state 154, past the end, and 34, inside the headers. The stream 0, 2, 0, 2 climbs two rows
    // in a picture of two. The two oversized pictures hold just an end code, which is a valid
    // stream since skipped pixels take colour 0, so their size alone must cause the refusal.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"garbage", "this is not a picture at all, just text"},
        {"a PNG under a .bmp name", Png()},
        {"signature only", "BM"},
        {"headers cut off", good.substr(0, 30)},
        {"last row cut off", good.substr(0, good.size() - 8)},
        {"last byte missing", good.substr(0, good.size() - 1)},
        {"unknown header size", Bmp({.headerSize = 41}, {}, Pixels24)},
        {"two planes", Bmp({.planes = 2}, {}, Pixels24)},
        {"bit count 7", Bmp({.bitCount = 7}, {}, Pixels24)},
        {"zero width", Bmp({.width = 0}, {}, Pixels24)},
        {"zero height", Bmp({.height = 0}, {}, Pixels24)},
        {"pixel data offset past the end", Bmp({.offsetShift = 100}, {}, Pixels24)},
        {"pixel data offset inside the header", Bmp({.offsetShift = -20}, {}, Pixels24)},
        {"palette larger than 256", Bmp({.bitCount = 8, .colours = 257}, RedGreenBlue, {0, 0, 0, 0, 0, 0, 0, 0})},
        {"JPEG compression", Bmp({.compression = 4}, {}, Pixels24)},
        {"run-length with 24 bits", Bmp({.compression = 1}, {}, {2, 0, 0, 1})},
        {"run-length stored top-down", Bmp({.height = -2, .bitCount = 8, .compression = 1, .colours = 3}, RedGreenBlue, {0, 1})},
        {"run-length cut off", Rle8(2, 2, {2, 1, 0, 0, 2})},
        {"run-length without end", Rle8(2, 2, {2, 1, 0, 0})},
        {"run-length run past its row", Rle8(2, 2, {3, 1, 0, 1})},
        {"run-length literal past its row", Rle8(2, 2, {0, 3, 1, 1, 1, 0, 0, 1})},
        {"run-length literal cut off", Rle8(3, 2, {0, 3, 1, 1})},
        {"run-length jump past the top", Rle8(2, 2, {0, 2, 0, 2, 0, 1})},
        {"run-length jump past the row", Rle8(2, 2, {0, 2, 3, 0, 0, 1})},
        {"run-length rows past the top", Rle8(2, 1, {2, 1, 0, 0, 2, 1, 0, 1})},
        {"run-length, a side too long for any picture", Rle8(30000, 1, {0, 1})},
        {"run-length, an area too large for any picture", Rle8(5000, 5000, {0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("im/bad.bmp", c.bytes);
        // All of these share one message, whichever check refuses the file.
        EXPECT_EQ(Message("im/bad.bmp"), "Bitmap image is not valid");
    }
}

// The absolute path is worked out from the working directory at the time of the call and does not
// need the file to exist. The reason comes from strerror, so it matches the system's own wording
// for that error number.
std::string CannotOpen(const QString& relativePath, int error) {
    return "Cannot open file \"" + QFileInfo(relativePath).absoluteFilePath().toStdString() + "\". " +
           std::strerror(error);
}

TEST_F(InTemporaryDirectory, AMissingFileNamesItsFullPathAndTheSystemsReason) {
    const std::string expected = CannotOpen("im/mimo.bmp", ENOENT);
    EXPECT_EQ(Message("im/mimo.bmp"), expected);
    // The full path is the working directory's, not the program's.
    EXPECT_EQ(expected.find(QDir::currentPath().toStdString() + "/im/mimo.bmp"), std::string("Cannot open file \"").size());
    EXPECT_EQ(Message("nothere/kor.bmp"), CannotOpen("nothere/kor.bmp", ENOENT));
}

// On Linux a folder can be opened for reading, and it is the reading that fails with EISDIR. The
// user must still be told that the file cannot be opened, with that reason.
TEST_F(InTemporaryDirectory, AFolderInPlaceOfTheFileCannotBeOpened) {
    ASSERT_TRUE(QDir().mkdir("im/kor.bmp"));
    EXPECT_EQ(Message("im/kor.bmp"), CannotOpen("im/kor.bmp", EISDIR));
}

TEST_F(InTemporaryDirectory, AFileWithoutReadPermissionCannotBeOpened) {
    // Root passes permission checks, so the file would load and the expected message would not
    // come.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("im/priz.bmp", Good24());
    ASSERT_EQ(::chmod("im/priz.bmp", 0), 0);
    EXPECT_EQ(Message("im/priz.bmp"), CannotOpen("im/priz.bmp", EACCES));
}

// Opening a pipe for reading normally waits until something opens it for writing, and nothing here
// does, so a plain blocking open would stall the whole test run. The pipe is reported as an
// invalid picture, not as a file that cannot be opened.
TEST_F(InTemporaryDirectory, APipeInPlaceOfTheFileNeitherHangsNorLoads) {
    ASSERT_EQ(::mkfifo("im/1end.bmp", 0600), 0);
    EXPECT_EQ(Message("im/1end.bmp"), "Bitmap image is not valid");
}

}  // namespace
