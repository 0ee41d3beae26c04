// The renderer's vector kernels: several pixels at once in SSE2 lanes, which
// every x86-64 host has; other hosts build the scalar loops only (GE_VECTOR 0).
// The busiest kernels also come in AVX2 lanes of twice the width (functions
// built for that processor alone, GE_AVX2), taken where the processor says at
// run time that it has them; the SSE2 ones stay for hosts without.
// Each lane runs the integer and floating-point operations of the scalar form
// in the same order (no fused multiply-add, nothing reassociated), so both
// give the same bytes. The scalar loops stay built everywhere: they draw the
// ends of rows, and tests run whole draws through both
// (test::vector_paths, ge_testhooks.h) and compare them.
#pragma once
#include <cstdint>

#if defined(__SSE2__) && !defined(GE_SCALAR_ONLY)
#define GE_VECTOR 1
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// Built for AVX2 whatever the rest is built for; called only where the
// processor has it. No FMA: the products and sums stay two roundings.
#define GE_AVX2_FN __attribute__((target("avx2")))
#define GE_AVX2 1
#else
#define GE_AVX2 0
#endif
#else
#define GE_VECTOR 0
#define GE_AVX2 0
#endif

namespace console::ge {

// False while a test has the scalar loops draw everything (test::vector_paths).
inline bool g_vector_paths = true;
inline bool vector_paths() { return GE_VECTOR && g_vector_paths; }

// Whether this processor runs the AVX2 kernels (asked once, at start-up).
inline bool detect_avx2() {
#if GE_AVX2
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}
inline const bool g_host_avx2 = detect_avx2();
// False while a test has the SSE2 kernels draw where the AVX2 ones would
// (test::wide_lanes).
inline bool g_wide_lanes = true;
inline bool wide_lanes() { return vector_paths() && g_wide_lanes && g_host_avx2; }

#if GE_VECTOR

// Four bilinear mixes (render_fetch.h's mix4 for each lane): the four
// texels of each pixel as 8888 in a, b (right of a), c (below a), d, with
// each pixel's weights wu across and wv down. Channel by channel: the top
// pair mixed across, the bottom pair, then the two down, rounded half up.
inline __m128i mix4_lanes(__m128i a, __m128i b, __m128i c, __m128i d, __m128 wu, __m128 wv) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128 half = _mm_set1_ps(0.5f);
    __m128i out = _mm_setzero_si128();
    for (int shift = 0; shift < 32; shift += 8) {
        const __m128i sh = _mm_cvtsi32_si128(shift);
        const __m128i ai = _mm_and_si128(_mm_srl_epi32(a, sh), byte), bi = _mm_and_si128(_mm_srl_epi32(b, sh), byte);
        const __m128i ci = _mm_and_si128(_mm_srl_epi32(c, sh), byte), di = _mm_and_si128(_mm_srl_epi32(d, sh), byte);
        const __m128 top = _mm_add_ps(_mm_cvtepi32_ps(ai), _mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(bi, ai)), wu));
        const __m128 bottom = _mm_add_ps(_mm_cvtepi32_ps(ci), _mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(di, ci)), wu));
        const __m128 v = _mm_add_ps(_mm_add_ps(top, _mm_mul_ps(_mm_sub_ps(bottom, top), wv)), half);
        out = _mm_or_si128(out, _mm_sll_epi32(_mm_cvttps_epi32(v), sh));
    }
    return out;
}

inline __m128i gather4(const uint32_t* table, const int* index) {
    return _mm_set_epi32(int(table[index[3]]), int(table[index[2]]), int(table[index[1]]), int(table[index[0]]));
}

// Eight 8-bit channel values in 16-bit lanes from two vectors of four 8888
// colours: the channel at bit `shift` of each.
inline __m128i channel16(__m128i lo, __m128i hi, int shift) {
    const __m128i sh = _mm_cvtsi32_si128(shift);
    const __m128i byte = _mm_set1_epi32(0xFF);
    return _mm_packs_epi32(_mm_and_si128(_mm_srl_epi32(lo, sh), byte), _mm_and_si128(_mm_srl_epi32(hi, sh), byte));
}

// x / 255 for 0 <= x <= 65152 (a rounded product sum of two 8-bit factor
// pairs adding to 255), in 16-bit lanes: exact over that range.
inline __m128i div255_16(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

#endif

}  // namespace console::ge
