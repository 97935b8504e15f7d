// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include <cstdint>
#include <vector>

#include "LittleEndian.h"

// Builds the whole file in memory, headers first and then the pixel rows, before WriteFile puts it
// on disk. The sizes are worked out ahead because the headers that hold them come before the
// pixels.
void WriteBmp(const Canvas& canvas, const std::string& path) {
    constexpr std::uint32_t HeadersSize = 14 + 40;
    // Rounds a row's bytes up to a multiple of 4: 5 pixels need 15 bytes, and (15 + 3) / 4 * 4
    // gives 16.
    const std::uint32_t stride = (canvas.Width() * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * canvas.Height();

    std::vector<char> out;
    // File header.
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, HeadersSize + pixelBytes);
    PutLe32(out, 0);
    PutLe32(out, HeadersSize);
    // BITMAPINFOHEADER.
    PutLe32(out, 40);
    PutLe32(out, canvas.Width());
    PutLe32(out, canvas.Height());
    PutLe16(out, 1);   // planes
    PutLe16(out, 24);  // bits per pixel
    PutLe32(out, 0);   // no compression
    PutLe32(out, pixelBytes);
    PutLe32(out, 3780);  // 96 dots per inch
    PutLe32(out, 3780);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // The positive height in the header promises the bottom row first, so y counts down.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb c = canvas.At(x, y);
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
        }
        out.resize(out.size() + (stride - canvas.Width() * 3), 0);
    }
    WriteFile(out, path);
}
