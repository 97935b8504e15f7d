// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarvelin {

// The largest picture a file may declare: far beyond a button's, but a bound on what a file of a
// few bytes can make the decoder allocate.
constexpr int MaxBitmapSide = 8192;
constexpr std::int64_t MaxBitmapPixels = 4096 * 4096;

// What a BMP file's headers promise, once they have been found complete and consistent.
struct BitmapLayout {
    int width = 0;
    int height = 0;         // rows, whichever way they are stored
    bool topDown = false;   // rows stored from the top (a negative height in the header)
    int bitCount = 0;       // bits per pixel
    int colours = 0;        // palette entries, 0 for pictures without a palette
    bool runLength = false; // RLE4 or RLE8 pixel data
    // Where red, green and blue lie in a 16- or 32-bit pixel; all 0 for other pictures.
    std::array<std::uint32_t, 3> masks{};
    // Where the alpha lies in a 16- or 32-bit pixel whose header states it; 0: opaque.
    std::uint32_t alphaMask = 0;
    // Where the pixel data starts in the file.
    std::size_t pixelsAt = 0;
};

// Checks a whole BMP file before it is decoded: the signature, a known header, sane sizes, the
// palette and the pixel data inside the file, every row of uncompressed data present, and
// run-length data that stays inside the picture and is not cut off. Returns nothing for any file
// that fails, since a decoder shown such a file may leave pixels unwritten.
std::optional<BitmapLayout> CheckBitmap(const std::uint8_t* data, std::size_t size);

}  // namespace tarvelin
