#include "ByteSearch.h"

#ifdef __SSE2__
#include <emmintrin.h>

#include <initializer_list>
#endif

namespace tarvelin {

namespace {

const char* FindAnyOfBytewise(const char* from, const char* to, char a, char b, char c) {
    for (; from < to; ++from)
        if (*from == a || *from == b || *from == c) return from;
    return to;
}

}  // namespace

const char* FindAnyOf(const char* from, const char* to, char a, char b, char c) {
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    const auto matches = [&](const char* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)), _mm_cmpeq_epi8(v, vc));
    };
    while (to - from >= 64) {
        const __m128i m0 = matches(from), m1 = matches(from + 16), m2 = matches(from + 32), m3 = matches(from + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(m0, m1), _mm_or_si128(m2, m3))) != 0) {
            // The first block that matches, and in it the first byte.
            for (const __m128i m : {m0, m1, m2, m3}) {
                if (const int bits = _mm_movemask_epi8(m)) return from + __builtin_ctz(static_cast<unsigned>(bits));
                from += 16;
            }
        }
        from += 64;
    }
#endif
    return FindAnyOfBytewise(from, to, a, b, c);
}

}  // namespace tarvelin
