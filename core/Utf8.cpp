// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include <algorithm>

#include "Utf8Blocks.h"

namespace tarvelin {

void Utf8Scanner::Feed(const char* bytes, std::size_t size) {
    const auto* from = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const to = from + size;
    // Finish a sequence left open by the previous piece one byte at a time.
    while (valid_ && pending_ > 0 && from < to) Continuation(*from++);
    if (!valid_) return;
    // From a sequence boundary on, whole blocks at once; they stop before a sequence that the
    // blocks leave open, which the bytewise scan below then takes.
    const Utf8Blocks blocks = CheckUtf8Blocks(from, static_cast<std::size_t>(to - from));
    if (!blocks.valid) {
        valid_ = false;
        return;
    }
    if (!multiByte_ && blocks.sawHighByte)
        multiByte_ = std::any_of(from, from + blocks.complete, [](unsigned char b) { return b >= 0x80; });
    FeedBytes(from + blocks.complete, static_cast<std::size_t>(to - from) - blocks.complete);
}

void Utf8Scanner::FeedBytes(const unsigned char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && valid_; ++i) {
        if (pending_ > 0)
            Continuation(bytes[i]);
        else if (bytes[i] >= 0x80)
            Lead(bytes[i]);
    }
}

void Utf8Scanner::Finish() {
    if (pending_ > 0) valid_ = false;
    pending_ = 0;
}

void Utf8Scanner::Lead(unsigned char byte) {
    // The first continuation byte's range rules out overlong forms, surrogates and values above
    // U+10FFFF.
    low_ = 0x80;
    high_ = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = 2;
        if (byte == 0xE0) low_ = 0xA0;
        if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = 3;
        if (byte == 0xF0) low_ = 0x90;
        if (byte == 0xF4) high_ = 0x8F;
    } else {
        valid_ = false;
    }
}

void Utf8Scanner::Continuation(unsigned char byte) {
    if (byte < low_ || byte > high_) {
        valid_ = false;
        return;
    }
    low_ = 0x80;
    high_ = 0xBF;
    if (--pending_ == 0) multiByte_ = true;
}

}  // namespace tarvelin
