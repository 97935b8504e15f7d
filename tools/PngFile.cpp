// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "LittleEndian.h"

namespace {
// PNG stores its integers with the most significant byte first, so the shift runs from 24 down to
// 0: 300 is appended as 0, 0, 1, 44.
void PutBe32(std::vector<char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<char>& out, std::string_view type, const std::vector<char>& data) {
    PutBe32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length has been written, so that the CRC below starts at the type and leaves
    // the length out.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The address is taken only after both inserts, since a growing vector may move its storage.
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBe32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}
}  // namespace

void WritePng(const RgbaPicture& picture, const std::string& path) {
    std::vector<char> header;
    PutBe32(header, picture.width);
    PutBe32(header, picture.height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no filter, no interlace

    // Each row starts with its filter type; 0 keeps the row as it is.
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    std::vector<Bytef> rows;
    // The loop relies on the picture's bytes holding at least height * stride entries; a shorter
    // vector would be read past its end.
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), picture.bytes.begin() + y * stride, picture.bytes.begin() + (y + 1) * stride);
    }
    // An upper bound for the compressed size. compress2 takes it as the room available and
    // overwrites it with the length really used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<char> packed(packedSize);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + path);
    packed.resize(packedSize);

    std::vector<char> out{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    WriteFile(out, path);
}
