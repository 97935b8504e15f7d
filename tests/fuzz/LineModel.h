// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain model of the question file, written for clarity, not speed: the whole file in one
// string, one byte at a time. The fuzz target holds the real reader against it.
#include <cstddef>
#include <string>

namespace fuzzsupport {

// The two steps of reading one line, on the whole file.
class LineModel {
public:
    // A line's text keeps at most `keptBytes`; the rest of it is read and dropped.
    explicit LineModel(const std::string& file, std::size_t keptBytes = std::string::npos)
        : file_(file), keptBytes_(keptBytes) {}

    std::string ReadLine();
    // Bytes consumed so far: the lines read, with their breaks.
    std::size_t Consumed() const { return position_; }

private:
    const std::string& file_;
    std::size_t keptBytes_;
    std::size_t position_ = 0;
};

struct Utf8Model {
    bool valid = true;
    bool multiByte = false;  // a complete multi-byte sequence came before any fault
};

// Decodes `bytes` as UTF-8 by the definition: code points from their bits, then overlong forms,
// surrogates and values above U+10FFFF refused. A sequence cut off by the end of `bytes` is a fault
// when `ended` (nothing follows), and otherwise only when no continuation could make it valid.
Utf8Model ModelUtf8(const std::string& bytes, bool ended);

}  // namespace fuzzsupport
