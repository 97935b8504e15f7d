// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitFields.h"

#include <array>
#include <bit>

namespace tarvelin {

namespace {

// Where a channel lies in a pixel: its mask, the shift that brings it down and its width.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        // An absent channel keeps a width of 0, for which Of gives 0; counting the zeros of an
        // empty mask would give a shift of 32, undefined here.
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        // The mask 0x07E0 gives shift 5 and 6 bits.
        bits = std::bit_width(mask >> shift);
    }
    std::uint8_t Of(std::uint32_t pixel) const { return ScaledChannel((pixel & mask) >> shift, bits); }
};

std::uint32_t PixelAt(const std::uint8_t* at, int bytes) {
    std::uint32_t pixel = 0;
    // The lowest byte comes first in the file, so bytes 34 12 make 0x1234.
    for (int i = bytes - 1; i >= 0; --i) pixel = pixel << 8 | at[i];
    return pixel;
}

}  // namespace

std::uint8_t ScaledChannel(std::uint32_t value, int bits) {
    if (bits <= 0) return 0;
    // In 64 bits, since a 32-bit channel would overflow both this shift and the product below. For
    // 5 bits top is 31, and 16 becomes (4080 + 15) / 31 = 132.
    const std::uint64_t top = (std::uint64_t{1} << bits) - 1;
    // The top value is odd, so no value lies exactly half-way: adding half of it rounds.
    return static_cast<std::uint8_t>((std::uint64_t{value} * 255 + top / 2) / top);
}

QImage DecodeBitFields(const std::uint8_t* data, std::size_t size, const BitmapLayout& layout) {
    const bool alpha = layout.alphaMask != 0;
    QImage image(layout.width, layout.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    const std::array<Channel, 4> channels{Channel(layout.masks[0]), Channel(layout.masks[1]),
                                          Channel(layout.masks[2]), Channel(layout.alphaMask)};
    const int bytes = layout.bitCount / 8;
    // Rows are padded to whole 4-byte units: 3 pixels of 16 bits take 8 bytes.
    const std::size_t stride = (static_cast<std::size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    // Covers every row at once, as the loops below check nothing; LoadBitmapFile reports the null
    // image as not valid.
    if (layout.pixelsAt + stride * static_cast<std::size_t>(layout.height) > size) return QImage();
    for (int y = 0; y < layout.height; ++y) {
        // Bottom-up pictures store the last row first: with height 3, row 0 is stored row 2.
        const int stored = layout.topDown ? y : layout.height - 1 - y;
        const std::uint8_t* source = data + layout.pixelsAt + stride * static_cast<std::size_t>(stored);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x, source += bytes) {
            const std::uint32_t pixel = PixelAt(source, bytes);
            row[x] = qRgba(channels[0].Of(pixel), channels[1].Of(pixel), channels[2].Of(pixel),
                           alpha ? channels[3].Of(pixel) : 255);
        }
    }
    return image;
}

}  // namespace tarvelin
