// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace tarvelin {

// What checking a run of bytes in whole blocks found.
struct Utf8Blocks {
    // Bytes from the start that the blocks cover, less a sequence that they leave open at their
    // end: those and the bytes after them are for a bytewise check.
    std::size_t complete = 0;
    bool valid = true;        // no malformed sequence within the blocks
    bool sawHighByte = false; // a byte of 0x80 or more within them
};

// Checks `bytes`, which start at a sequence boundary, in blocks of 64 with vector instructions
// where the processor has them (after Keiser and Lemire's lookup of nibble pairs). Where it has
// none, or the run is short, checks nothing and says so with `complete` 0.
Utf8Blocks CheckUtf8Blocks(const unsigned char* bytes, std::size_t size);

}  // namespace tarvelin
