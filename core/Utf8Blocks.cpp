// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8Blocks.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TARVELIN_UTF8_AVX2 1
#endif

namespace tarvelin {

#ifdef TARVELIN_UTF8_AVX2
namespace {

// Each table gives, for one nibble, the set of faults that nibble allows; a fault is present
// where the first byte's high and low nibble and the second byte's high nibble all allow it.
constexpr unsigned char TooShort = 1 << 0;    // 11______ 0_______, 11______ 11______
constexpr unsigned char TooLong = 1 << 1;     // 0_______ 10______
constexpr unsigned char Overlong3 = 1 << 2;   // 11100000 100_____
constexpr unsigned char TooLarge = 1 << 3;    // 11110100 1001____ and above
constexpr unsigned char Surrogate = 1 << 4;   // 11101101 101_____
constexpr unsigned char Overlong2 = 1 << 5;   // 1100000_ 10______
constexpr unsigned char TooLarge1000 = 1 << 6;// 11110101 1000____ and above
constexpr unsigned char Overlong4 = 1 << 6;   // 11110000 1000____
constexpr unsigned char TwoConts = 1 << 7;    // 10______ 10______
constexpr unsigned char Carry = TooShort | TooLong | TwoConts;

__attribute__((target("avx2"))) __m256i Table(const unsigned char (&t)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)));
}

constexpr unsigned char FirstHigh[16] = {
    TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong,  // ASCII
    TwoConts, TwoConts, TwoConts, TwoConts,                                  // continuation
    TooShort | Overlong2,                                                    // 1100
    TooShort,                                                                // 1101
    TooShort | Overlong3 | Surrogate,                                        // 1110
    TooShort | TooLarge | TooLarge1000 | Overlong4,                          // 1111
};
constexpr unsigned char FirstLow[16] = {
    Carry | Overlong3 | Overlong2 | Overlong4,    // ____0000
    Carry | Overlong2,                            // ____0001
    Carry,
    Carry,
    Carry | TooLarge,                             // ____0100
    Carry | TooLarge | TooLarge1000,              // ____0101
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000 | Surrogate,  // ____1101
    Carry | TooLarge | TooLarge1000,
    Carry | TooLarge | TooLarge1000,
};
constexpr unsigned char SecondHigh[16] = {
    TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,  // ASCII
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,           // 1000
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,                           // 1001
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 1010
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 1011
    TooShort, TooShort, TooShort, TooShort,                                          // lead
};

__attribute__((target("avx2"))) __m256i HighNibbles(__m256i v) {
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// Nonzero where the block, read after `before`, breaks the form.
__attribute__((target("avx2"))) __m256i Faults(__m256i block, __m256i before, __m256i firstHigh,
                                               __m256i firstLow, __m256i secondHigh) {
    // The block shifted by n bytes, its first n bytes the last n of the block before.
    const __m256i across = _mm256_permute2x128_si256(before, block, 0x21);
    const __m256i previous1 = _mm256_alignr_epi8(block, across, 15);
    const __m256i previous2 = _mm256_alignr_epi8(block, across, 14);
    const __m256i previous3 = _mm256_alignr_epi8(block, across, 13);
    const __m256i pairs = _mm256_and_si256(
        _mm256_and_si256(_mm256_shuffle_epi8(firstHigh, HighNibbles(previous1)),
                         _mm256_shuffle_epi8(firstLow, _mm256_and_si256(previous1, _mm256_set1_epi8(0x0F)))),
        _mm256_shuffle_epi8(secondHigh, HighNibbles(block)));
    // Two continuations in a row are right only as the third or fourth byte of a sequence.
    const __m256i third = _mm256_subs_epu8(previous2, _mm256_set1_epi8(char(0xE0 - 0x80)));
    const __m256i fourth = _mm256_subs_epu8(previous3, _mm256_set1_epi8(char(0xF0 - 0x80)));
    const __m256i owed = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(char(0x80)));
    return _mm256_xor_si256(owed, pairs);
}

// Nonzero where a sequence starting in the block's last three bytes runs past its end.
__attribute__((target("avx2"))) __m256i OpenAtEnd(__m256i block) {
    const __m256i limits = _mm256_setr_epi8(char(255), char(255), char(255), char(255), char(255), char(255),
                                            char(255), char(255), char(255), char(255), char(255), char(255),
                                            char(255), char(255), char(255), char(255), char(255), char(255),
                                            char(255), char(255), char(255), char(255), char(255), char(255),
                                            char(255), char(255), char(255), char(255), char(255),
                                            char(0xF0 - 1), char(0xE0 - 1), char(0xC0 - 1));
    return _mm256_subs_epu8(block, limits);
}

__attribute__((target("avx2"))) Utf8Blocks CheckAvx2(const unsigned char* bytes, std::size_t size) {
    const __m256i firstHigh = Table(FirstHigh), firstLow = Table(FirstLow), secondHigh = Table(SecondHigh);
    __m256i faults = _mm256_setzero_si256();
    __m256i open = _mm256_setzero_si256();
    __m256i before = _mm256_setzero_si256();
    bool sawHighByte = false;
    const std::size_t end = size / 64 * 64;
    for (std::size_t at = 0; at < end; at += 64) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at + 32));
        if (_mm256_movemask_epi8(_mm256_or_si256(first, second)) == 0) {
            // All ASCII: right unless the block before left a sequence open.
            faults = _mm256_or_si256(faults, open);
            open = _mm256_setzero_si256();
        } else {
            sawHighByte = true;
            faults = _mm256_or_si256(faults, Faults(first, before, firstHigh, firstLow, secondHigh));
            faults = _mm256_or_si256(faults, Faults(second, first, firstHigh, firstLow, secondHigh));
            open = OpenAtEnd(second);
        }
        before = second;
        // Checked now and then so that malformed text ends the work early.
        if ((at & 4095) == 4032 && !_mm256_testz_si256(faults, faults)) return {0, false, sawHighByte};
    }
    Utf8Blocks result;
    result.valid = _mm256_testz_si256(faults, faults);
    result.sawHighByte = sawHighByte;
    // The last sequence, if it runs past the blocks, goes to the bytewise check from its lead.
    std::size_t complete = end;
    if (end >= 3) {
        if (bytes[end - 1] >= 0xC0) complete = end - 1;
        else if (bytes[end - 2] >= 0xE0) complete = end - 2;
        else if (bytes[end - 3] >= 0xF0) complete = end - 3;
    }
    result.complete = complete;
    return result;
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

}  // namespace
#endif

Utf8Blocks CheckUtf8Blocks(const unsigned char* bytes, std::size_t size) {
#ifdef TARVELIN_UTF8_AVX2
    if (size >= 64 && HasAvx2()) return CheckAvx2(bytes, size);
#endif
    (void)bytes;
    (void)size;
    return {};
}

}  // namespace tarvelin
