// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace tarvelin {

// Checks, piece by piece, whether a stream of bytes is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF) and whether it holds any multi-byte sequence. A sequence may
// be split between pieces. Long runs are checked 64 bytes at a time where the processor can;
// what a piece leaves open at its end is finished byte by byte, so every answer is up to date
// after each piece.
class Utf8Scanner {
public:
    void Feed(const char* bytes, std::size_t size);
    // No more bytes follow: a sequence still open is malformed.
    void Finish();

    bool Valid() const { return valid_; }
    bool MultiByte() const { return multiByte_; }

private:
    void FeedBytes(const unsigned char* bytes, std::size_t size);
    void Lead(unsigned char byte);
    void Continuation(unsigned char byte);

    bool valid_ = true;
    bool multiByte_ = false;
    int pending_ = 0;  // continuation bytes still owed by the current sequence
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

}  // namespace tarvelin
