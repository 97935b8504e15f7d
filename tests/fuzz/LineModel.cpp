// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineModel.h"

#include <cstdint>

namespace fuzzsupport {

namespace {

constexpr char LF = 0x0A;
constexpr char CR = 0x0D;
constexpr char CtrlZ = 0x1A;

struct Sequence {
    int length = 0;  // 0: no lead byte of UTF-8
    std::uint32_t bits = 0;
};

// Only the length pattern is judged here. C0 still passes as a two-byte lead, and ValidCodePoint
// refuses the result: C0 AF gives 0x2F, below 0x80. Continuation bytes and F8 to FF get length 0.
Sequence Lead(unsigned char byte) {
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u};
    return {};
}

bool ValidCodePoint(std::uint32_t code, int length) {
    // Indexed by sequence length, 2 to 4; the first two entries are only there to fill the places.
    static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= Smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

// The code point after `missing` more continuation bytes, all holding `payload` (0 or 0x3F).
std::uint32_t Completed(std::uint32_t code, int missing, std::uint32_t payload) {
    for (int i = 0; i < missing; ++i) code = code << 6 | payload;
    return code;
}

}  // namespace

// Step 1 stops in front of a line break and step 2 consumes it: "ab\r\ncd" gives "ab" and leaves
// the position at 4. At the end of the file the text is empty and the position stays.
std::string LineModel::ReadLine() {
    const std::size_t size = file_.size();
    std::string text;
    // Step 1: the text.
    while (position_ < size) {
        const char c = file_[position_];
        if (c == LF) break;
        if (c == CR && position_ + 1 < size && file_[position_ + 1] == LF) break;
        // Advancing before the Ctrl-Z test consumes the Ctrl-Z, so step 2 skips what follows it
        // instead of stopping there at once.
        ++position_;
        if (c == CtrlZ) break;
        // A lone CR is dropped without ending the line, so "a\rb" reads as "ab".
        if (c != CR && text.size() < keptBytes_) text += c;
    }
    // Step 2: the skip.
    while (position_ < size && file_[position_] != CtrlZ)
        if (file_[position_++] == LF) break;
    return text;
}

Utf8Model ModelUtf8(const std::string& bytes, bool ended) {
    Utf8Model model;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        const Sequence lead = Lead(byte);
        if (lead.length == 0) return model.valid = false, model;
        std::uint32_t code = lead.bits;
        int taken = 1;
        for (; taken < lead.length && i + taken < bytes.size(); ++taken) {
            const auto next = static_cast<unsigned char>(bytes[i + taken]);
            if ((next & 0xC0) != 0x80) return model.valid = false, model;
            code = code << 6 | (next & 0x3Fu);
        }
        if (taken < lead.length) {
            // Cut off: the possible code points run from all-zero to all-one continuation bits.
            const int missing = lead.length - taken;
            // ED alone may still become U+D000, but ED A0 covers only D800 to D83F, so it is
            // refused at once.
            model.valid = !ended && (ValidCodePoint(Completed(code, missing, 0), lead.length) ||
                                     ValidCodePoint(Completed(code, missing, 0x3F), lead.length));
            return model;
        }
        if (!ValidCodePoint(code, lead.length)) return model.valid = false, model;
        model.multiByte = true;
        i += lead.length;
    }
    return model;
}

}  // namespace fuzzsupport
