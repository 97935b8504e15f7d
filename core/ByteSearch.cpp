// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteSearch.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Set only where the AVX2 intrinsics, target attributes and GNU builtins used below are available.
#define TARVELIN_SEARCH_AVX2 1
#endif

namespace tarvelin {

namespace {

// An empty range gives `to` without reading a byte.
const char* FindAnyOfBytewise(const char* from, const char* to, char a, char b, char c) {
    for (; from < to; ++from)
        if (*from == a || *from == b || *from == c) return from;
    return to;
}

#ifdef TARVELIN_SEARCH_AVX2
// Gives 0xFF in each byte that matches and 0 elsewhere; `at` needs no alignment but must have 32
// readable bytes.
__attribute__((target("avx2"))) __m256i Matches(const char* at, __m256i a, __m256i b, __m256i c) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, a), _mm256_cmpeq_epi8(v, b)), _mm256_cmpeq_epi8(v, c));
}

__attribute__((target("avx2"))) const char* FindAnyOfAvx2(const char* from, const char* to, char a, char b,
                                                           char c) {
    const __m256i va = _mm256_set1_epi8(a), vb = _mm256_set1_epi8(b), vc = _mm256_set1_epi8(c);
    // Only whole blocks are loaded, so nothing at or past `to` is read.
    while (to - from >= 64) {
        const __m256i low = Matches(from, va, vb, vc), high = Matches(from + 32, va, vb, vc);
        if (!_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) {
            // Bit i stands for from[i]. Without the uint32_t step, a match at byte 31 makes the
            // mask negative, and widening would set bits 32 to 63 too.
            const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(low))) |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high)))
                                  << 32;
            // The lowest set bit is the earliest match: hits at 5 and 40 give from + 5. The test
            // above keeps bits nonzero, as ctz requires.
            return from + __builtin_ctzll(bits);
        }
        from += 64;
    }
    // At most 63 bytes remain.
    return FindAnyOfBytewise(from, to, a, b, c);
}
#endif

}  // namespace

const char* FindAnyOf(const char* from, const char* to, char a, char b, char c) {
#ifdef TARVELIN_SEARCH_AVX2
    // Asked at run time, because executing AVX2 instructions on a processor without them would
    // fault.
    if (__builtin_cpu_supports("avx2")) return FindAnyOfAvx2(from, to, a, b, c);
#endif
    return FindAnyOfBytewise(from, to, a, b, c);
}

}  // namespace tarvelin
