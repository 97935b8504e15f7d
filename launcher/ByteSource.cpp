// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteSource.h"

#include <algorithm>
#include <cstring>

namespace tarvelin::launcher {

// Each call copies the next `size` bytes at most and moves the position kept in the closure; at
// the end of the array it returns 0.
LineReader::Source ByteSource(const QByteArray& bytes) {
    return [&bytes, at = qsizetype{0}](char* buffer, std::size_t size) mutable {
        const auto n = std::min<qsizetype>(static_cast<qsizetype>(size), bytes.size() - at);
        std::memcpy(buffer, bytes.constData() + at, static_cast<std::size_t>(n));
        at += n;
        return static_cast<std::size_t>(n);
    };
}

}  // namespace tarvelin::launcher
