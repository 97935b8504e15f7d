#include "Utf8.h"

namespace tarvelin {

void Utf8Scanner::Feed(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && valid_; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (pending_ > 0)
            Continuation(byte);
        else if (byte >= 0x80)
            Lead(byte);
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
