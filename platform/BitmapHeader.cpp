// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapHeader.h"

namespace tarvelin {

namespace {

constexpr std::size_t FileHeaderSize = 14;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    bool Has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }
    std::uint8_t U8(std::size_t at) const { return data_[at]; }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8); }
    std::uint32_t U32(std::size_t at) const { return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16; }
    std::int32_t S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top-down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t coloursUsed = 0;
};

bool KnownHeaderSize(std::uint32_t size) {
    // OS/2 1.x, Windows 3.x and its extensions V2/V3, OS/2 2.x, V4, V5.
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (size == known) return true;
    return false;
}

std::optional<Header> ReadHeader(const Bytes& bytes) {
    if (!bytes.Has(0, FileHeaderSize + 4) || bytes.U8(0) != 'B' || bytes.U8(1) != 'M') return std::nullopt;
    Header h;
    h.size = bytes.U32(FileHeaderSize);
    if (!KnownHeaderSize(h.size) || !bytes.Has(FileHeaderSize, h.size)) return std::nullopt;
    const std::size_t at = FileHeaderSize;
    if (h.size == 12) {
        h.width = bytes.U16(at + 4);
        h.height = bytes.U16(at + 6);
        h.planes = bytes.U16(at + 8);
        h.bitCount = bytes.U16(at + 10);
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24) return std::nullopt;
    } else {
        h.width = bytes.S32(at + 4);
        h.height = bytes.S32(at + 8);
        h.planes = bytes.U16(at + 12);
        h.bitCount = bytes.U16(at + 14);
        h.compression = bytes.U32(at + 16);
        h.coloursUsed = bytes.U32(at + 32);
    }
    return h;
}

bool SaneFormat(const Header& h) {
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    if (h.width < 1 || rows < 1 || h.width > MaxBitmapSide || rows > MaxBitmapSide ||
        h.width * rows > MaxBitmapPixels) return false;
    if (h.planes != 1) return false;
    switch (h.compression) {
    case Rgb: return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 || h.bitCount == 32;
    case Rle8: return h.bitCount == 8 && h.height > 0;  // run-length data is always bottom-up
    case Rle4: return h.bitCount == 4 && h.height > 0;
    case BitFields: return h.bitCount == 16 || h.bitCount == 32;
    default: return false;
    }
}

// Walks the run-length data as a decoder would, without writing anything. Every run must stay
// within its row and every row within the picture; the data must end with its end-of-bitmap code
// or after the last row.
bool RunLengthDataFits(const Bytes& bytes, std::size_t at, const Header& h) {
    const std::int64_t width = h.width, height = h.height;
    std::int64_t x = 0, y = 0;
    while (bytes.Has(at, 2)) {
        const std::uint8_t count = bytes.U8(at), code = bytes.U8(at + 1);
        at += 2;
        if (count > 0) {  // a run of one value (or a pair of 4-bit values)
            if (y >= height || x + count > width) return false;
            x += count;
        } else if (code == 0) {  // end of row
            if (y >= height) return false;
            x = 0;
            ++y;
        } else if (code == 1) {  // end of bitmap
            return true;
        } else if (code == 2) {  // jump right and up
            if (!bytes.Has(at, 2)) return false;
            x += bytes.U8(at);
            y += bytes.U8(at + 1);
            at += 2;
            if (x > width || y >= height) return false;
        } else {  // literal pixels, padded to whole 16-bit words
            const std::size_t dataBytes = h.bitCount == 8 ? code : (code + 1u) / 2;
            const std::size_t padded = (dataBytes + 1) & ~std::size_t{1};
            if (!bytes.Has(at, padded) || y >= height || x + code > width) return false;
            at += padded;
            x += code;
        }
    }
    return at == bytes.Size() && y >= height;
}

// The channel masks of a 16- or 32-bit picture: stated after the first 40 bytes of the info
// header (inside the longer headers, right after the short one), or the defaults.
std::array<std::uint32_t, 3> ChannelMasks(const Bytes& bytes, const Header& h) {
    const std::size_t at = FileHeaderSize + 40;
    if (h.compression == BitFields) return {bytes.U32(at), bytes.U32(at + 4), bytes.U32(at + 8)};
    if (h.bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
    if (h.bitCount == 32) return {0xFF0000, 0xFF00, 0xFF};
    return {};
}

// The alpha mask of a 16- or 32-bit picture, which only headers from the V3 one (56 bytes) on hold.
std::uint32_t AlphaMask(const Bytes& bytes, const Header& h) {
    if ((h.bitCount != 16 && h.bitCount != 32) || h.size < 56) return 0;
    return bytes.U32(FileHeaderSize + 52);
}

}  // namespace

std::optional<BitmapLayout> CheckBitmap(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, size);
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header || !SaneFormat(*header)) return std::nullopt;
    const Header& h = *header;

    std::int64_t colours = 0;
    if (h.bitCount <= 8) {
        colours = h.coloursUsed != 0 ? h.coloursUsed : std::int64_t{1} << h.bitCount;
        if (colours > 256) return std::nullopt;
    }
    const std::int64_t masks = h.compression == BitFields && h.size == 40 ? 12 : 0;
    const std::int64_t entrySize = h.size == 12 ? 3 : 4;
    const std::int64_t tablesEnd = FileHeaderSize + h.size + masks + colours * entrySize;
    const std::int64_t pixelsAt = bytes.U32(10);
    if (pixelsAt < tablesEnd || pixelsAt >= static_cast<std::int64_t>(size)) return std::nullopt;

    const bool runLength = h.compression == Rle8 || h.compression == Rle4;
    if (runLength) {
        if (!RunLengthDataFits(bytes, static_cast<std::size_t>(pixelsAt), h)) return std::nullopt;
    } else {
        const std::int64_t stride = (h.width * h.bitCount + 31) / 32 * 4;
        const std::int64_t rows = h.height < 0 ? -h.height : h.height;
        if (pixelsAt + stride * rows > static_cast<std::int64_t>(size)) return std::nullopt;
    }
    return BitmapLayout{.width = static_cast<int>(h.width),
                        .height = static_cast<int>(h.height < 0 ? -h.height : h.height),
                        .topDown = h.height < 0,
                        .bitCount = h.bitCount,
                        .colours = static_cast<int>(colours),
                        .runLength = runLength,
                        .masks = ChannelMasks(bytes, h),
                        .alphaMask = AlphaMask(bytes, h),
                        .pixelsAt = static_cast<std::size_t>(pixelsAt)};
}

}  // namespace tarvelin
