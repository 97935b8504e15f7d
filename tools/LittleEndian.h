// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// Byte-level helpers shared by the BMP and WAV writers.
inline void PutLe16(std::vector<char>& out, std::uint32_t value) {
    // Low byte first: 0x1234 goes out as 34, then 12. Bits above the lower 16 are dropped.
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void PutLe32(std::vector<char>& out, std::uint32_t value) {
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

inline void WriteFile(const std::vector<char>& bytes, const std::string& path) {
    // Binary mode keeps Windows from turning each 0A byte into 0D 0A.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this one check covers both opening
    // and writing.
    if (!file) throw std::runtime_error("cannot write " + path);
}
