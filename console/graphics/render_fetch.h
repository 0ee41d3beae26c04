// Texel fetch specialised for one texture format and layout: the address of a
// texel whose coordinates are already wrapped, its colour as 8888, and the
// 2 x 2 block of the bilinear filter. The same bytes as texel() and sample()
// (render_sample.h), without their per-texel format switch.
#pragma once
#include <algorithm>
#include <cstring>

#include "console/graphics/render_sample.h"
#include "console/graphics/render_vector.h"

namespace console::ge {

template <int PSM>
constexpr size_t kTexelBits = PSM == gu::kPsmT4                            ? 4
                              : PSM == gu::kPsmT8                          ? 8
                              : PSM == gu::kPsm8888 || PSM == gu::kPsmT32 ? 32
                                                                           : 16;

// The texel at wrapped coordinates (x, y) as 8888; 0 past the end of video memory.
template <int PSM, bool SWIZZLE>
GE_INLINE uint32_t fetch(const Sampler& sm, int x, int y) {
    constexpr size_t bits = kTexelBits<PSM>;
    constexpr size_t bytes = bits >= 8 ? bits / 8 : 1;
    const size_t bx = size_t(x) * bits / 8;
    size_t offset;
    if constexpr (SWIZZLE)
        offset = ((size_t(y) / 8) * sm.blocks_per_row + bx / 16) * 128 + (size_t(y) % 8) * 16 + bx % 16;
    else
        offset = size_t(y) * sm.row_bytes + bx;
    const uint8_t* p = sm.tex->texels + offset;
    if (sm.limit != nullptr && p + bytes > sm.limit) return 0;
    uint32_t raw = 0;
    if constexpr (PSM == gu::kPsmT4) {
        raw = (x & 1) ? p[0] >> 4 : p[0] & 0xF;
    } else {
        std::memcpy(&raw, p, bytes);  // little-endian: the low bytes
    }
    if constexpr (PSM == gu::kPsmT4) {
        return sm.palette4[raw];
    } else if constexpr (PSM > gu::kPsmT4) {
        const Clut& c = *sm.clut;
        const uint32_t i = ((raw >> c.shift) & uint32_t(c.mask)) | (uint32_t(c.start & 0x1F) << 4);
        return c.decoded[i & 0x1FF];
    } else if constexpr (PSM == gu::kPsm8888) {
        return raw;
    } else {
        return pack8888(decode_color(PSM, raw));
    }
}

// The bilinear filter's rounding (render_sample.h), on packed colours: the
// four channels side by side, each with the same operations in the same order
// as the one-channel form, so the bytes are the same.
GE_INLINE uint32_t mix4(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, float wu, float wv) {
    if (c00 == c10 && c00 == c01 && c00 == c11) return c00;  // a flat block filters to itself
    typedef int V4i __attribute__((vector_size(16)));
    typedef float V4f __attribute__((vector_size(16)));
    auto lanes = [](uint32_t c) { return V4i{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)}; };
    const V4i a = lanes(c00), b = lanes(c10), c = lanes(c01), d = lanes(c11);
    const V4f top = __builtin_convertvector(a, V4f) + __builtin_convertvector(b - a, V4f) * wu;
    const V4f bottom = __builtin_convertvector(c, V4f) + __builtin_convertvector(d - c, V4f) * wu;
    const V4i r = __builtin_convertvector(top + (bottom - top) * wv + 0.5f, V4i);
    return uint32_t(r[0]) | uint32_t(r[1]) << 8 | uint32_t(r[2]) << 16 | uint32_t(r[3]) << 24;
}

// One axis of the bilinear filter at coordinate t: the two wrapped texel
// coordinates and the weight of the second.
struct LinearTap {
    int c0, c1;
    float w;
};
GE_INLINE LinearTap linear_tap(float t, int size, int mode) {
    const float f = t - 0.5f;
    const int c = ifloor(f);
    return {wrap(c, size, mode), wrap(c + 1, size, mode), f - float(c)};
}

// The taps of every pixel along a screen row, worked out once a draw: the
// texel coordinates and weights side by side (for the vector mixes; padded to
// the widest lanes' eight with copies of the last pixel's), and the range of
// coordinates they reach.
constexpr int kTapsPad = 7;
struct LinearTaps {
    int c0[kMaxRow + kTapsPad], c1[kMaxRow + kTapsPad];
    float w[kMaxRow + kTapsPad];
    int lo = 0, hi = -1;
    bool on_centres = true;  // every weight 0: the taps fall on texel centres
};
// Fills taps[0, n) from tap(i).
template <class TapAt>
void fill_taps(LinearTaps& taps, int n, TapAt tap) {
    taps.lo = kMaxRow, taps.hi = -1;
    taps.on_centres = true;
    for (int i = 0; i < n; ++i) {
        const LinearTap t = tap(i);
        taps.c0[i] = t.c0, taps.c1[i] = t.c1, taps.w[i] = t.w;
        taps.lo = std::min(taps.lo, std::min(t.c0, t.c1));
        taps.hi = std::max(taps.hi, std::max(t.c0, t.c1));
        taps.on_centres = taps.on_centres && t.w == 0;
    }
    for (int i = n; i < n + kTapsPad && n > 0; ++i) taps.c0[i] = taps.c0[n - 1], taps.c1[i] = taps.c1[n - 1], taps.w[i] = taps.w[n - 1];
}

// A row of n texels: nearest takes the wrapped columns cols[] on row ty (run:
// they are cols[0], cols[0] + 1, ...); linear the taps cu across and tv down.
using NearestRowFn = void (*)(const Sampler&, const int* cols, bool run, int ty, int n, uint32_t* out);
using LinearRowFn = void (*)(const Sampler&, const LinearTaps& cu, LinearTap tv, int n, uint32_t* out);

template <int PSM>
void decode16_row_in_place(uint32_t* out, int n);

template <int PSM>
void decode16_row(const uint8_t* p, int n, uint32_t* out);

#if GE_AVX2
// Lane j: entry k[j] (0..15) of the sixteen in first and second.
GE_AVX2_FN GE_INLINE __m256i pick16_wide(__m256i first, __m256i second, __m256i k) {
    const __m256 upper = _mm256_castsi256_ps(_mm256_slli_epi32(k, 28));  // entries 8..15: the sign bit set
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(first, k)),
                                                _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(second, k)), upper));
}

// Eight 4-bit texels from the four bytes at `bytes` (low nibble first)
// through the 16 colours in first and second.
GE_AVX2_FN GE_INLINE void t4_eight_wide(__m256i first, __m256i second, const uint8_t* bytes, uint32_t* out) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    uint32_t four;
    std::memcpy(&four, bytes, 4);
    const __m128i b = _mm_cvtsi32_si128(int(four));
    const __m128i index = _mm_unpacklo_epi8(_mm_and_si128(b, nibble), _mm_and_si128(_mm_srli_epi16(b, 4), nibble));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pick16_wide(first, second, _mm256_cvtepu8_epi32(index)));
}

// The leading multiple of eight of n 4-bit texels from bytes (two a byte,
// low nibble first) through the 16 colours of palette; returns how many.
GE_AVX2_FN inline int t4_run_wide(const uint32_t* palette, const uint8_t* bytes, int n, uint32_t* out) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette + 8));
    int i = 0;
    for (; i + 8 <= n; i += 8) t4_eight_wide(first, second, bytes + i / 2, out + i);
    return i;
}
#endif

// Texels x0 .. x0 + n - 1 of row y of a swizzled 4-bit texture into out[0, n),
// as fetch() gives them: the row of each 16-byte block holds 32 texels, the
// blocks of a row of blocks lie 128 bytes apart; a block whose bytes reach past
// the readable end goes texel by texel. Whole blocks through the AVX2 lanes.
inline void t4_swizzled_row(const Sampler& sm, int y, int x0, int n, uint32_t* out);

#if GE_AVX2
// The leading multiple of eight of n 8-bit texels (from bytes, one after
// another where run, else at bytes[cols[i]]) through the colour table's
// decoded entries, as fetch() looks them up; returns how many.
GE_AVX2_FN inline int t8_row_wide(const Clut& c, const uint8_t* bytes, const int* cols, bool run, int n, uint32_t* out) {
    const __m128i shift = _mm_cvtsi32_si128(c.shift);
    const __m256i mask = _mm256_set1_epi32(c.mask), start = _mm256_set1_epi32((c.start & 0x1F) << 4);
    const __m256i entries = _mm256_set1_epi32(0x1FF);
    const int* table = reinterpret_cast<const int*>(c.decoded);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i raw;
        if (run) {
            raw = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i)));
        } else {
            raw = _mm256_setr_epi32(bytes[cols[i]], bytes[cols[i + 1]], bytes[cols[i + 2]], bytes[cols[i + 3]],
                                    bytes[cols[i + 4]], bytes[cols[i + 5]], bytes[cols[i + 6]], bytes[cols[i + 7]]);
        }
        const __m256i index =
            _mm256_and_si256(_mm256_or_si256(_mm256_and_si256(_mm256_srl_epi32(raw, shift), mask), start), entries);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_i32gather_epi32(table, index, 4));
    }
    return i;
}
#endif

template <int PSM, bool SWIZZLE>
void nearest_row(const Sampler& sm, const int* cols, bool run, int ty, int n, uint32_t* out) {
    if constexpr (PSM == gu::kPsmT8 && !SWIZZLE) {
        // The row's bytes all readable: index the row and the decoded table directly.
        const uint8_t* row = sm.tex->texels + size_t(ty) * sm.row_bytes;
        if (sm.limit == nullptr || row + size_t(sm.tex->width) <= sm.limit) {
            const Clut& c = *sm.clut;
            const uint8_t* bytes = run ? row + cols[0] : row;
            int i = 0;
#if GE_AVX2
            if (wide_lanes()) i = t8_row_wide(c, bytes, cols, run, n, out);
#endif
            const uint32_t start = uint32_t(c.start & 0x1F) << 4;
            for (; i < n; ++i) {
                const uint32_t raw = run ? bytes[i] : bytes[cols[i]];
                out[i] = c.decoded[(((raw >> c.shift) & uint32_t(c.mask)) | start) & 0x1FF];
            }
            return;
        }
    }
    if constexpr (PSM == gu::kPsmT4 && SWIZZLE) {
        if (run) {
            t4_swizzled_row(sm, ty, cols[0], n, out);
            return;
        }
    }
    if constexpr (!SWIZZLE && (PSM == gu::kPsm5650 || PSM == gu::kPsm5551 || PSM == gu::kPsm4444 ||
                               PSM == gu::kPsm8888)) {
        // The row's bytes all readable: index the row directly, then decode the texels side by side.
        constexpr size_t bytes = kTexelBits<PSM> / 8;
        const uint8_t* row = sm.tex->texels + size_t(ty) * sm.row_bytes;
        if (sm.limit == nullptr || row + size_t(sm.tex->width) * bytes <= sm.limit) {
            if (run) {
                if constexpr (PSM == gu::kPsm8888)
                    std::memcpy(out, row + size_t(cols[0]) * 4, size_t(n) * 4);
                else
                    decode16_row<PSM>(row + size_t(cols[0]) * 2, n, out);
            } else if constexpr (PSM == gu::kPsm8888) {
                for (int i = 0; i < n; ++i) std::memcpy(out + i, row + size_t(cols[i]) * 4, 4);
            } else {
                uint16_t* raw = reinterpret_cast<uint16_t*>(out);  // the first half of out, decoded from the back
                for (int i = 0; i < n; ++i) std::memcpy(raw + i, row + size_t(cols[i]) * 2, 2);
                decode16_row_in_place<PSM>(out, n);
            }
            return;
        }
    }
    if constexpr (PSM == gu::kPsmT4 && !SWIZZLE) {
        // The row's bytes all readable: index the row and the resolved table directly.
        const uint8_t* row = sm.tex->texels + size_t(ty) * sm.row_bytes;
        if (sm.limit == nullptr || row + size_t(sm.tex->width) / 2 + 1 <= sm.limit) {
            if (run) {
                // Two texels a byte, low nibble first.
                int i = 0, x = cols[0];
                if (x & 1) out[i++] = sm.palette4[row[x++ >> 1] >> 4];
#if GE_AVX2
                if (n - i >= 8 && wide_lanes()) {
                    const int k = t4_run_wide(sm.palette4, row + (x >> 1), n - i, out + i);
                    i += k, x += k;
                }
#endif
                for (; i + 2 <= n; i += 2, x += 2) {
                    const uint8_t b = row[x >> 1];
                    out[i] = sm.palette4[b & 0xF];
                    out[i + 1] = sm.palette4[b >> 4];
                }
                if (i < n) out[i] = sm.palette4[row[x >> 1] & 0xF];
                return;
            }
            for (int i = 0; i < n; ++i) {
                const int x = cols[i];
                const uint8_t b = row[x >> 1];
                out[i] = sm.palette4[(x & 1) ? b >> 4 : b & 0xF];
            }
            return;
        }
    }
    for (int i = 0; i < n; ++i) out[i] = fetch<PSM, SWIZZLE>(sm, cols[i], ty);
}

#if GE_AVX2
// The 32 texels of a block's row of 16 bytes through the 16 colours of palette.
GE_AVX2_FN inline void t4_block_wide(const uint32_t* palette, const uint8_t* bytes, uint32_t* out) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette + 8));
    for (int k = 0; k < 4; ++k) t4_eight_wide(first, second, bytes + k * 4, out + k * 8);
}
#endif

inline void t4_swizzled_row(const Sampler& sm, int y, int x0, int n, uint32_t* out) {
    const uint8_t* base = sm.tex->texels + (size_t(y) / 8) * sm.blocks_per_row * 128 + (size_t(y) % 8) * 16;
    const bool wide = wide_lanes();
    for (int x = x0, end = x0 + n; x < end;) {
        const int block_end = std::min(end, (x | 31) + 1);
        const uint8_t* bytes = base + size_t(x >> 5) * 128;
        uint32_t* at = out + (x - x0);
        if (sm.limit != nullptr && bytes + 16 > sm.limit) {
            for (; x < block_end; ++x) *at++ = fetch<gu::kPsmT4, true>(sm, x, y);
            continue;
        }
#if GE_AVX2
        if (wide && (x & 31) == 0 && block_end - x == 32) {
            t4_block_wide(sm.palette4, bytes, at);
            x += 32;
            continue;
        }
#endif
        for (; x < block_end; ++x) {
            const uint8_t b = bytes[(x >> 1) & 15];
            *at++ = sm.palette4[(x & 1) ? b >> 4 : b & 0xF];
        }
    }
    (void)wide;
}

// h rows of n texels, texel rows tys[0..h), one after another in out: as h
// calls of nearest_row.
using NearestRowsFn = void (*)(const Sampler&, const int* cols, bool run, const int* tys, int h, int n, uint32_t* out);

#if GE_AVX2
// The texel rows from tys[0] on whose bytes are all readable, n (a multiple of
// eight) 4-bit texels from the even column x0 of each, the table's colours
// loaded once; returns how many rows.
GE_AVX2_FN inline int t4_rows_wide(const Sampler& sm, int x0, const int* tys, int h, int n, uint32_t* out) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sm.palette4));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sm.palette4 + 8));
    int j = 0;
    for (; j < h; ++j, out += n) {
        const uint8_t* row = sm.tex->texels + size_t(tys[j]) * sm.row_bytes;
        if (sm.limit != nullptr && row + size_t(sm.tex->width) / 2 + 1 > sm.limit) break;
        const uint8_t* bytes = row + (x0 >> 1);
        for (int i = 0; i < n; i += 8) t4_eight_wide(first, second, bytes + i / 2, out + i);
    }
    return j;
}
#endif

template <int PSM, bool SWIZZLE>
void nearest_rows(const Sampler& sm, const int* cols, bool run, const int* tys, int h, int n, uint32_t* out) {
    int j = 0;
#if GE_AVX2
    if constexpr (PSM == gu::kPsmT4 && !SWIZZLE)
        if (run && (cols[0] & 1) == 0 && n % 8 == 0 && wide_lanes()) j = t4_rows_wide(sm, cols[0], tys, h, n, out);
#endif
    for (; j < h; ++j) nearest_row<PSM, SWIZZLE>(sm, cols, run, tys[j], n, out + size_t(j) * size_t(n));
}

#if GE_VECTOR
// Four 16-bit texels of format PSM (zero-extended in 32-bit lanes) as 8888,
// by the channel conversions of decode_color().
template <int PSM>
inline __m128i decode16_lanes(__m128i raw) {
    auto field = [&](int shift, int mask) { return _mm_and_si128(_mm_srli_epi32(raw, shift), _mm_set1_epi32(mask)); };
    auto expand5v = [](__m128i v) { return _mm_or_si128(_mm_slli_epi32(v, 3), _mm_srli_epi32(v, 2)); };
    __m128i r, g, b, a;
    if constexpr (PSM == gu::kPsm5650) {
        const __m128i g6 = field(5, 0x3F);
        r = expand5v(field(0, 0x1F));
        g = _mm_or_si128(_mm_slli_epi32(g6, 2), _mm_srli_epi32(g6, 4));
        b = expand5v(field(11, 0x1F));
        a = _mm_set1_epi32(0xFF);
    } else if constexpr (PSM == gu::kPsm5551) {
        r = expand5v(field(0, 0x1F));
        g = expand5v(field(5, 0x1F));
        b = expand5v(field(10, 0x1F));
        a = _mm_and_si128(_mm_srai_epi32(_mm_slli_epi32(raw, 16), 31), _mm_set1_epi32(0xFF));
    } else {
        auto expand4v = [](__m128i v) { return _mm_or_si128(_mm_slli_epi32(v, 4), v); };  // c x 17
        r = expand4v(field(0, 0xF));
        g = expand4v(field(4, 0xF));
        b = expand4v(field(8, 0xF));
        a = expand4v(field(12, 0xF));
    }
    return _mm_or_si128(_mm_or_si128(r, _mm_slli_epi32(g, 8)), _mm_or_si128(_mm_slli_epi32(b, 16), _mm_slli_epi32(a, 24)));
}
#endif

#if GE_AVX2
GE_AVX2_FN GE_INLINE __m256i times17_wide(__m256i v) { return _mm256_or_si256(_mm256_slli_epi32(v, 4), v); }

// decode16_lanes for eight texels.
template <int PSM>
GE_AVX2_FN GE_INLINE __m256i decode16_lanes_wide(__m256i raw) {
    const __m256i m5 = _mm256_set1_epi32(0x1F), m4 = _mm256_set1_epi32(0xF);
    __m256i r, g, b, a;
    if constexpr (PSM == gu::kPsm5650 || PSM == gu::kPsm5551) {
        const __m256i r5 = _mm256_and_si256(raw, m5);
        r = _mm256_or_si256(_mm256_slli_epi32(r5, 3), _mm256_srli_epi32(r5, 2));
        if constexpr (PSM == gu::kPsm5650) {
            const __m256i g6 = _mm256_and_si256(_mm256_srli_epi32(raw, 5), _mm256_set1_epi32(0x3F));
            const __m256i b5 = _mm256_and_si256(_mm256_srli_epi32(raw, 11), m5);
            g = _mm256_or_si256(_mm256_slli_epi32(g6, 2), _mm256_srli_epi32(g6, 4));
            b = _mm256_or_si256(_mm256_slli_epi32(b5, 3), _mm256_srli_epi32(b5, 2));
            a = _mm256_set1_epi32(0xFF);
        } else {
            const __m256i g5 = _mm256_and_si256(_mm256_srli_epi32(raw, 5), m5);
            const __m256i b5 = _mm256_and_si256(_mm256_srli_epi32(raw, 10), m5);
            g = _mm256_or_si256(_mm256_slli_epi32(g5, 3), _mm256_srli_epi32(g5, 2));
            b = _mm256_or_si256(_mm256_slli_epi32(b5, 3), _mm256_srli_epi32(b5, 2));
            a = _mm256_and_si256(_mm256_srai_epi32(_mm256_slli_epi32(raw, 16), 31), _mm256_set1_epi32(0xFF));
        }
    } else {
        r = times17_wide(_mm256_and_si256(raw, m4));
        g = times17_wide(_mm256_and_si256(_mm256_srli_epi32(raw, 4), m4));
        b = times17_wide(_mm256_and_si256(_mm256_srli_epi32(raw, 8), m4));
        a = times17_wide(_mm256_and_si256(_mm256_srli_epi32(raw, 12), m4));
    }
    return _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                           _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_slli_epi32(a, 24)));
}

// The leading multiple of sixteen of n texels from p, decoded; returns how many.
template <int PSM>
GE_AVX2_FN int decode16_row_wide(const uint8_t* p, int n, uint32_t* out) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + size_t(i) * 2));
        const __m256i lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(raw));
        const __m256i hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(raw, 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), decode16_lanes_wide<PSM>(lo));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), decode16_lanes_wide<PSM>(hi));
    }
    return i;
}
#endif

// n 16-bit texels of a direct-colour format from p, as 8888.
template <int PSM>
void decode16_row(const uint8_t* p, int n, uint32_t* out) {
    int i = 0;
#if GE_AVX2
    if (wide_lanes()) i = decode16_row_wide<PSM>(p, n, out);
#endif
#if GE_VECTOR
    if (vector_paths())
        for (; i + 8 <= n; i += 8) {
            const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + size_t(i) * 2));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), decode16_lanes<PSM>(_mm_unpacklo_epi16(raw, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), decode16_lanes<PSM>(_mm_unpackhi_epi16(raw, zero)));
        }
#endif
    for (; i < n; ++i) {
        uint16_t raw;
        std::memcpy(&raw, p + size_t(i) * 2, 2);
        out[i] = pack8888(decode_color(PSM, raw));
    }
}

// n 16-bit texels held in the first 2n bytes of out, decoded in place (from
// the back, so that no texel is overwritten before it is read).
template <int PSM>
void decode16_row_in_place(uint32_t* out, int n) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(out);
    int i = n;
#if GE_VECTOR
    if (vector_paths())
        for (; i >= 8; i -= 8) {
            // Texels i - 8 .. i - 1 occupy bytes 2i - 16 .. 2i - 1, below the 4i - 32 they are written to
            // (for i >= 8), except where the two overlap: the load comes first.
            const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + size_t(i - 8) * 2));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i - 4), decode16_lanes<PSM>(_mm_unpackhi_epi16(raw, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i - 8), decode16_lanes<PSM>(_mm_unpacklo_epi16(raw, zero)));
        }
#endif
    for (; i > 0; --i) {
        uint16_t raw;
        std::memcpy(&raw, p + size_t(i - 1) * 2, 2);
        out[i - 1] = pack8888(decode_color(PSM, raw));
    }
}

// The texels lo..hi of texture row y into out[lo..hi], as fetch() gives them.
template <int PSM, bool SWIZZLE>
void decode_texture_row(const Sampler& sm, int y, int lo, int hi, uint32_t* out) {
    if constexpr (PSM == gu::kPsmT4 && SWIZZLE) {
        if (vector_paths()) {
            t4_swizzled_row(sm, y, lo, hi - lo + 1, out + lo);
            return;
        }
    }
    if constexpr (!SWIZZLE && (PSM == gu::kPsm5650 || PSM == gu::kPsm5551 || PSM == gu::kPsm4444)) {
        const uint8_t* row = sm.tex->texels + size_t(y) * sm.row_bytes;
        if (sm.limit == nullptr || row + size_t(hi + 1) * 2 <= sm.limit) {
            decode16_row<PSM>(row + size_t(lo) * 2, hi - lo + 1, out + lo);
            return;
        }
    }
    for (int x = lo; x <= hi; ++x) out[x] = fetch<PSM, SWIZZLE>(sm, x, y);
}

// The bilinear mixes of a row of pixels from two decoded texture lines t0 and
// t1 and the taps along the row. Upright: t0 and t1 are texture rows, the
// taps go across (a pixel mixes t0[c0], t0[c1], t1[c0], t1[c1] with weight
// taps.w across and w down). Turned: t0 and t1 are texture columns, the taps go
// down (t0[c0], t1[c0], t0[c1], t1[c1] with w across and taps.w down).
#if GE_AVX2
// mix4_lanes for eight pixels.
GE_AVX2_FN GE_INLINE __m256i mix4_wide(__m256i a, __m256i b, __m256i c, __m256i d, __m256 wu, __m256 wv) {
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256 half = _mm256_set1_ps(0.5f);
    __m256i out = _mm256_setzero_si256();
    for (int shift = 0; shift < 32; shift += 8) {
        const __m128i sh = _mm_cvtsi32_si128(shift);
        const __m256i ai = _mm256_and_si256(_mm256_srl_epi32(a, sh), byte), bi = _mm256_and_si256(_mm256_srl_epi32(b, sh), byte);
        const __m256i ci = _mm256_and_si256(_mm256_srl_epi32(c, sh), byte), di = _mm256_and_si256(_mm256_srl_epi32(d, sh), byte);
        const __m256 top = _mm256_add_ps(_mm256_cvtepi32_ps(ai), _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(bi, ai)), wu));
        const __m256 bottom = _mm256_add_ps(_mm256_cvtepi32_ps(ci), _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(di, ci)), wu));
        const __m256 v = _mm256_add_ps(_mm256_add_ps(top, _mm256_mul_ps(_mm256_sub_ps(bottom, top), wv)), half);
        out = _mm256_or_si256(out, _mm256_sll_epi32(_mm256_cvttps_epi32(v), sh));
    }
    return out;
}

// The texels of lines t0 and t1 at eight taps k (each line read 16 from
// base, where every tap lies within them, else gathered).
struct Taps8 {
    __m256i t0, t1;
};
GE_AVX2_FN GE_INLINE Taps8 at_taps_wide(const uint32_t* t0, const uint32_t* t1, int base, bool near, __m256i c) {
    if (near) {
        const __m256i k = _mm256_sub_epi32(c, _mm256_set1_epi32(base));
        return {pick16_wide(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(t0 + base)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t0 + base + 8)), k),
                pick16_wide(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(t1 + base)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t1 + base + 8)), k)};
    }
    return {_mm256_i32gather_epi32(reinterpret_cast<const int*>(t0), c, 4),
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(t1), c, 4)};
}

// mix_taps's lanes eight pixels at a time, over the leading multiple of eight of n; returns how many.
template <bool TURNED>
GE_AVX2_FN int mix_taps_wide(const uint32_t* t0, const uint32_t* t1, const LinearTaps& taps, float w, int n, uint32_t* out) {
    const __m256 wc = _mm256_set1_ps(w);
    const __m256i outside = _mm256_set1_epi32(~15);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c0 + i));
        const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c1 + i));
        const int base = std::min(taps.c0[i], taps.c0[i + 7]);
        const __m256i b = _mm256_set1_epi32(base);
        const bool near = _mm256_testz_si256(_mm256_or_si256(_mm256_sub_epi32(c0, b), _mm256_sub_epi32(c1, b)), outside);
        const Taps8 first = at_taps_wide(t0, t1, base, near, c0), second = at_taps_wide(t0, t1, base, near, c1);
        const __m256 wt = _mm256_loadu_ps(taps.w + i);
        __m256i m;
        if constexpr (TURNED)
            m = mix4_wide(first.t0, first.t1, second.t0, second.t1, wc, wt);
        else
            m = mix4_wide(first.t0, second.t0, first.t1, second.t1, wt, wc);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), m);
    }
    return i;
}
#endif

template <bool TURNED>
void mix_taps(const uint32_t* t0, const uint32_t* t1, const LinearTaps& taps, float w, int n, uint32_t* out) {
    const int* c0 = taps.c0;
    const int* c1 = taps.c1;
    int i = 0;
#if GE_AVX2
    if (wide_lanes()) i = mix_taps_wide<TURNED>(t0, t1, taps, w, n, out);
#endif
#if GE_VECTOR
    if (vector_paths()) {
        const __m128 wc = _mm_set1_ps(w);
        for (; i + 4 <= n; i += 4) {
            const __m128 wt = _mm_loadu_ps(taps.w + i);
            __m128i m;
            if constexpr (TURNED)
                m = mix4_lanes(gather4(t0, c0 + i), gather4(t1, c0 + i), gather4(t0, c1 + i), gather4(t1, c1 + i), wc, wt);
            else
                m = mix4_lanes(gather4(t0, c0 + i), gather4(t0, c1 + i), gather4(t1, c0 + i), gather4(t1, c1 + i), wt, wc);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), m);
        }
    }
#endif
    for (; i < n; ++i) {
        if constexpr (TURNED)
            out[i] = mix4(t0[c0[i]], t1[c0[i]], t0[c1[i]], t1[c1[i]], w, taps.w[i]);
        else
            out[i] = mix4(t0[c0[i]], t0[c1[i]], t1[c0[i]], t1[c1[i]], taps.w[i], w);
    }
}

// The texture lines (rows, or columns of a turned draw) filtered rows read,
// decoded once over the coordinates their taps reach: a magnified texture
// reads each texel several times along a row, and the next screen row mostly
// reads the same two lines. The draw forgets them (linear_lines_forget)
// before its first row: they hold its texture's bytes only while it draws.
// A filtered sprite or turned quad keeps them for the whole draw, so each
// line is read from memory once, when the draw first needs it, and before it
// writes the row that needs it: a draw whose target overlaps its own texture
// sees the texels as they were when it read them, not as its earlier rows
// left them. Everywhere else texels are read from memory at every fetch (a
// triangle keeps the lines only where its texture lies apart from its rows).
constexpr int kLinearLineCache = 4096;
struct LinearLines {
    uint32_t texels[2][kLinearLineCache + 16];  // the wide lanes read 16 from any tap
    int line[2] = {-1, -1};
    int lo = 0, hi = -1;
};
inline LinearLines g_linear_lines;
inline void linear_lines_forget();

// Whether decoding whole lines over the taps' range pays (and fits the cache).
inline bool lines_pay(const LinearTaps& taps, int n) {
    return n > 0 && taps.lo >= 0 && taps.hi < kLinearLineCache && taps.hi - taps.lo < 2 * n;
}

// The slots of lines l0 and l1 in a cache of two: each kept from the row
// before, or filled by fill(line, slot) into the slot the other does not use.
template <class Fill>
void two_slots(int (&line)[2], int l0, int l1, int* k0, int* k1, Fill fill) {
    auto slot_of = [&](int l, int keep) {
        for (int k = 0; k < 2; ++k)
            if (line[k] == l) return k;
        const int k = keep == 0 ? 1 : 0;  // keep: the slot the other line needs, or -1
        fill(l, k);
        line[k] = l;
        return k;
    };
    *k0 = slot_of(l0, line[0] == l1 ? 0 : line[1] == l1 ? 1 : -1);
    *k1 = slot_of(l1, *k0);
}

// The decoded lines l0 and l1 over the taps' range (decode(line, out));
// false when the taps reach too far for the cache to pay.
template <class Decode>
bool linear_lines(const LinearTaps& taps, int n, int l0, int l1, const uint32_t** t0, const uint32_t** t1,
                  Decode decode) {
    if (!lines_pay(taps, n)) return false;
    LinearLines& c = g_linear_lines;
    if (taps.lo != c.lo || taps.hi != c.hi) linear_lines_forget();
    c.lo = taps.lo, c.hi = taps.hi;
    int k0, k1;
    two_slots(c.line, l0, l1, &k0, &k1, [&](int line, int k) { decode(line, c.texels[k]); });
    *t0 = c.texels[k0];
    *t1 = c.texels[k1];
    return true;
}

#if GE_VECTOR
// The filter's first half, across, kept for the two texture rows an upright
// draw's screen row reads: each channel of float(a) + float(b - a) * wu
// (mix4's top and bottom) for every pixel of the row, a plane per channel, so
// that the rows of a magnified texture mix each texture row across once, not
// once a screen row. The planes run eight past the row for the widest lanes.
constexpr int kAcrossPlane = kMaxRow + 8;
using AcrossPlanes = float[4][kAcrossPlane];
struct AcrossLines {
    alignas(32) float v[2][4][kAcrossPlane];
    int line[2] = {-1, -1};
    uint32_t texels[kLinearLineCache + 16];  // the row being mixed, decoded (the wide lanes read 16 from any tap)
};
inline AcrossLines g_across;

#if GE_AVX2
// Eight pixels' across mix of one channel (in the low byte of a and b).
GE_AVX2_FN GE_INLINE __m256 across8(__m256i a, __m256i b, __m256 wu) {
    return _mm256_add_ps(_mm256_cvtepi32_ps(a), _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(b, a)), wu));
}

// mix_across's lanes eight pixels at a time.
GE_AVX2_FN inline void mix_across_wide(const uint32_t* row, const LinearTaps& taps, int n, AcrossPlanes& out) {
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const int* texels = reinterpret_cast<const int*>(row);
    const __m256i outside = _mm256_set1_epi32(~15);
    for (int i = 0; i < n; i += 8) {
        const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c0 + i));
        const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c1 + i));
        // Where the eight pixels' taps lie within 16 texels from the lower
        // end's (an enlarged or 1:1 row away from a wrap), the two sets of
        // eight texels there are picked out by lane; elsewhere gathered.
        const int base = std::min(taps.c0[i], taps.c0[i + 7]);
        const __m256i k0 = _mm256_sub_epi32(c0, _mm256_set1_epi32(base)), k1 = _mm256_sub_epi32(c1, _mm256_set1_epi32(base));
        __m256i a, b;
        if (_mm256_testz_si256(_mm256_or_si256(k0, k1), outside)) {
            const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base));
            const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base + 8));
            a = pick16_wide(first, second, k0), b = pick16_wide(first, second, k1);
        } else {
            a = _mm256_i32gather_epi32(texels, c0, 4), b = _mm256_i32gather_epi32(texels, c1, 4);
        }
        const __m256 wu = _mm256_loadu_ps(taps.w + i);
        _mm256_store_ps(out[0] + i, across8(_mm256_and_si256(a, byte), _mm256_and_si256(b, byte), wu));
        _mm256_store_ps(out[1] + i, across8(_mm256_and_si256(_mm256_srli_epi32(a, 8), byte),
                                            _mm256_and_si256(_mm256_srli_epi32(b, 8), byte), wu));
        _mm256_store_ps(out[2] + i, across8(_mm256_and_si256(_mm256_srli_epi32(a, 16), byte),
                                            _mm256_and_si256(_mm256_srli_epi32(b, 16), byte), wu));
        _mm256_store_ps(out[3] + i, across8(_mm256_srli_epi32(a, 24), _mm256_srli_epi32(b, 24), wu));
    }
}

// One channel of eight pixels mixed down, truncated.
GE_AVX2_FN GE_INLINE __m256i down8(const float* top, const float* bottom, __m256 w) {
    const __m256 t = _mm256_load_ps(top), b = _mm256_load_ps(bottom);
    return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_add_ps(t, _mm256_mul_ps(_mm256_sub_ps(b, t), w)), _mm256_set1_ps(0.5f)));
}

// mix_down's lanes eight pixels at a time.
GE_AVX2_FN inline void mix_down_wide(const AcrossPlanes& top, const AcrossPlanes& bottom, float wv, int n, uint32_t* out) {
    const __m256 w = _mm256_set1_ps(wv);
    for (int i = 0; i < n; i += 8) {
        const __m256i m = _mm256_or_si256(
            _mm256_or_si256(down8(top[0] + i, bottom[0] + i, w), _mm256_slli_epi32(down8(top[1] + i, bottom[1] + i, w), 8)),
            _mm256_or_si256(_mm256_slli_epi32(down8(top[2] + i, bottom[2] + i, w), 16),
                            _mm256_slli_epi32(down8(top[3] + i, bottom[3] + i, w), 24)));
        if (i + 8 <= n) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), m);
        } else {
            alignas(32) uint32_t last[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(last), m);
            for (int k = 0; i + k < n; ++k) out[i + k] = last[k];
        }
    }
}
#endif

// Texture row y mixed across at the taps, into the planes out (the last four
// or eight pixels padded).
template <int PSM, bool SWIZZLE>
void mix_across(const Sampler& sm, const LinearTaps& taps, int n, int y, AcrossPlanes& out) {
    uint32_t* row = g_across.texels;
    decode_texture_row<PSM, SWIZZLE>(sm, y, taps.lo, taps.hi, row);
#if GE_AVX2
    if (wide_lanes()) {
        mix_across_wide(row, taps, n, out);
        return;
    }
#endif
    const __m128i byte = _mm_set1_epi32(0xFF);
    for (int i = 0; i < n; i += 4) {
        const __m128i c0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.c0 + i));
        const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.c1 + i));
        __m128i a, b;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(c1, _mm_add_epi32(c0, _mm_set1_epi32(1)))) == 0xFFFF) {
            // Each pixel's two texels side by side: one load a pixel, then split.
            auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + taps.c0[i + k])); };
            const __m128 p01 = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(0), pair(1)));
            const __m128 p23 = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(2), pair(3)));
            a = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
            b = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
        } else {
            a = gather4(row, taps.c0 + i), b = gather4(row, taps.c1 + i);
        }
        const __m128 wu = _mm_loadu_ps(taps.w + i);
        auto across = [&](__m128i x, __m128i y) {
            return _mm_add_ps(_mm_cvtepi32_ps(x), _mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(y, x)), wu));
        };
        _mm_store_ps(out[0] + i, across(_mm_and_si128(a, byte), _mm_and_si128(b, byte)));
        _mm_store_ps(out[1] + i, across(_mm_and_si128(_mm_srli_epi32(a, 8), byte), _mm_and_si128(_mm_srli_epi32(b, 8), byte)));
        _mm_store_ps(out[2] + i, across(_mm_and_si128(_mm_srli_epi32(a, 16), byte), _mm_and_si128(_mm_srli_epi32(b, 16), byte)));
        _mm_store_ps(out[3] + i, across(_mm_srli_epi32(a, 24), _mm_srli_epi32(b, 24)));
    }
}

// The second half, down: top + (bottom - top) * wv + 0.5, truncated.
inline void mix_down(const AcrossPlanes& top, const AcrossPlanes& bottom, float wv, int n, uint32_t* out) {
#if GE_AVX2
    if (wide_lanes()) {
        mix_down_wide(top, bottom, wv, n, out);
        return;
    }
#endif
    const __m128 w = _mm_set1_ps(wv), half = _mm_set1_ps(0.5f);
    for (int i = 0; i < n; i += 4) {
        auto down = [&](int c) {
            const __m128 t = _mm_load_ps(top[c] + i), b = _mm_load_ps(bottom[c] + i);
            return _mm_cvttps_epi32(_mm_add_ps(_mm_add_ps(t, _mm_mul_ps(_mm_sub_ps(b, t), w)), half));
        };
        const __m128i m = _mm_or_si128(_mm_or_si128(down(0), _mm_slli_epi32(down(1), 8)),
                                       _mm_or_si128(_mm_slli_epi32(down(2), 16), _mm_slli_epi32(down(3), 24)));
        if (i + 4 <= n) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), m);
        } else {
            uint32_t last[4];
            _mm_storeu_si128(reinterpret_cast<__m128i*>(last), m);
            for (int k = 0; i + k < n; ++k) out[i + k] = last[k];
        }
    }
}
#endif

inline void linear_lines_forget() {
    g_linear_lines.line[0] = g_linear_lines.line[1] = -1;
#if GE_VECTOR
    g_across.line[0] = g_across.line[1] = -1;
#endif
}

template <int PSM, bool SWIZZLE>
void linear_row(const Sampler& sm, const LinearTaps& cu, LinearTap tv, int n, uint32_t* out) {
#if GE_VECTOR
    if (vector_paths() && lines_pay(cu, n)) {
        AcrossLines& c = g_across;
        int k0, k1;
        two_slots(c.line, tv.c0, tv.c1, &k0, &k1, [&](int y, int k) { mix_across<PSM, SWIZZLE>(sm, cu, n, y, c.v[k]); });
        mix_down(c.v[k0], c.v[k1], tv.w, n, out);
        return;
    }
#endif
    const uint32_t *top, *bottom;
    if (linear_lines(cu, n, tv.c0, tv.c1, &top, &bottom,
                     [&](int y, uint32_t* line) { decode_texture_row<PSM, SWIZZLE>(sm, y, cu.lo, cu.hi, line); })) {
        mix_taps<false>(top, bottom, cu, tv.w, n, out);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int c0 = cu.c0[i], c1 = cu.c1[i];
        out[i] = mix4(fetch<PSM, SWIZZLE>(sm, c0, tv.c0), fetch<PSM, SWIZZLE>(sm, c1, tv.c0),
                      fetch<PSM, SWIZZLE>(sm, c0, tv.c1), fetch<PSM, SWIZZLE>(sm, c1, tv.c1), cu.w[i], tv.w);
    }
}

// The filter taps of a row of pixels at any texture coordinates (a
// triangle's row): across in a LinearTaps, down for each pixel beside it.
struct RowTaps {
    LinearTaps across;
    int r0[kMaxRow + kTapsPad], r1[kMaxRow + kTapsPad];
    float wv[kMaxRow + kTapsPad];
    bool one_pair = false;  // every pixel reads texture rows r0[0] and r1[0]
};

#if GE_AVX2
// linear_tap for eight coordinates t (each |t| < 2^23): the wrapped texel
// coordinates into c0 and c1, the weights into w.
GE_AVX2_FN GE_INLINE void linear_taps8_wide(__m256 t, int size, int mode, int* c0, int* c1, float* w) {
    const __m256 f = _mm256_sub_ps(t, _mm256_set1_ps(0.5f));
    const __m256i i = _mm256_cvttps_epi32(f);
    // ifloor: truncate, then one less where that went up.
    const __m256i c = _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_cvtepi32_ps(i), _CMP_LT_OQ)));
    _mm256_storeu_ps(w, _mm256_sub_ps(f, _mm256_cvtepi32_ps(c)));
    const __m256i next = _mm256_add_epi32(c, _mm256_set1_epi32(1)), last = _mm256_set1_epi32(size - 1);
    __m256i a, b;
    if (mode == gu::kClamp) {
        const __m256i zero = _mm256_setzero_si256();
        a = _mm256_min_epi32(_mm256_max_epi32(c, zero), last), b = _mm256_min_epi32(_mm256_max_epi32(next, zero), last);
    } else {
        a = _mm256_and_si256(c, last), b = _mm256_and_si256(next, last);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(c0), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(c1), b);
}

// The taps of n pixels at (u[i], v[i]), eight at a time (u and v hold copies
// of their last pixel's up to the next multiple of eight): false, with
// nothing filled that counts, where a coordinate is not below 2^23 in size.
GE_AVX2_FN inline bool row_taps_wide(const Sampler& sm, const float* u, const float* v, int n, RowTaps& t) {
    LinearTaps& cu = t.across;
    const __m256 limit = _mm256_set1_ps(8388608.0f), magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    __m256i lo = _mm256_set1_epi32(kMaxRow), hi = _mm256_set1_epi32(-1), zero_w = _mm256_set1_epi32(-1);
    __m256i same = _mm256_set1_epi32(-1);
    for (int i = 0; i < n; i += 8) {
        const __m256 uu = _mm256_loadu_ps(u + i), vv = _mm256_loadu_ps(v + i);
        const __m256 in_u = _mm256_cmp_ps(_mm256_and_ps(uu, magnitude), limit, _CMP_LT_OQ);
        const __m256 in_v = _mm256_cmp_ps(_mm256_and_ps(vv, magnitude), limit, _CMP_LT_OQ);
        if (_mm256_movemask_ps(_mm256_and_ps(in_u, in_v)) != 0xFF) return false;
        linear_taps8_wide(uu, sm.tex->width, sm.wrap_u, cu.c0 + i, cu.c1 + i, cu.w + i);
        linear_taps8_wide(vv, sm.tex->height, sm.wrap_v, t.r0 + i, t.r1 + i, t.wv + i);
        const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cu.c0 + i));
        const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cu.c1 + i));
        lo = _mm256_min_epi32(lo, _mm256_min_epi32(c0, c1)), hi = _mm256_max_epi32(hi, _mm256_max_epi32(c0, c1));
        zero_w = _mm256_and_si256(zero_w, _mm256_castps_si256(_mm256_cmp_ps(_mm256_loadu_ps(cu.w + i), _mm256_setzero_ps(), _CMP_EQ_OQ)));
        const __m256i r0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.r0 + i));
        const __m256i r1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.r1 + i));
        same = _mm256_and_si256(same, _mm256_and_si256(_mm256_cmpeq_epi32(r0, _mm256_set1_epi32(t.r0[0])),
                                                       _mm256_cmpeq_epi32(r1, _mm256_set1_epi32(t.r1[0]))));
    }
    alignas(32) int los[8], his[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(los), lo);
    _mm256_store_si256(reinterpret_cast<__m256i*>(his), hi);
    cu.lo = *std::min_element(los, los + 8), cu.hi = *std::max_element(his, his + 8);
    cu.on_centres = _mm256_movemask_epi8(zero_w) == -1;
    t.one_pair = _mm256_movemask_epi8(same) == -1;
    return true;
}

// mix_taps's lanes with a weight down for each pixel, over the leading multiple of eight of n; returns how many.
GE_AVX2_FN inline int mix_rows_wide(const uint32_t* t0, const uint32_t* t1, const RowTaps& t, int n, uint32_t* out) {
    const LinearTaps& taps = t.across;
    const __m256i outside = _mm256_set1_epi32(~15);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c0 + i));
        const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.c1 + i));
        const int base = std::min(taps.c0[i], taps.c0[i + 7]);
        const __m256i b = _mm256_set1_epi32(base);
        const bool near = _mm256_testz_si256(_mm256_or_si256(_mm256_sub_epi32(c0, b), _mm256_sub_epi32(c1, b)), outside);
        const Taps8 first = at_taps_wide(t0, t1, base, near, c0), second = at_taps_wide(t0, t1, base, near, c1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            mix4_wide(first.t0, second.t0, first.t1, second.t1, _mm256_loadu_ps(taps.w + i),
                                      _mm256_loadu_ps(t.wv + i)));
    }
    return i;
}
#endif

// The bilinear mixes of a row of pixels from two decoded texture rows t0 and
// t1 (every pixel reads the same two), each pixel with its own weights.
inline void mix_rows(const uint32_t* t0, const uint32_t* t1, const RowTaps& t, int n, uint32_t* out) {
    const LinearTaps& taps = t.across;
    int i = 0;
#if GE_AVX2
    if (wide_lanes()) i = mix_rows_wide(t0, t1, t, n, out);
#endif
    for (; i < n; ++i) out[i] = mix4(t0[taps.c0[i]], t0[taps.c1[i]], t1[taps.c0[i]], t1[taps.c1[i]], taps.w[i], t.wv[i]);
}

// A row of n filtered texels at the taps t, as sample_linear() gives each:
// where every pixel reads the same two texture rows, those rows decoded over
// the columns the taps reach (kept from the row before when they are the
// same) and mixed; otherwise texel by texel.
using LinearSpanFn = void (*)(const Sampler&, const RowTaps& t, int n, uint32_t* out);

// Whether every texel of the sampler's texture can be read (no fetch meets the
// end of video memory).
GE_INLINE bool texture_whole(const Sampler& sm) { return sm.limit == nullptr || sm.end <= sm.limit; }

#if GE_AVX2
// The 16-bit texels at rows[k] * stride + cols[k] of an upright texture whose
// every texel is readable, for eight pixels, as 8888.
template <int PSM>
GE_AVX2_FN GE_INLINE __m256i texels16_wide(const uint8_t* texels, size_t row_bytes, const int* cols, const int* rows) {
    alignas(32) uint32_t raw[8];
    for (int k = 0; k < 8; ++k) {
        uint16_t v;
        std::memcpy(&v, texels + size_t(rows[k]) * row_bytes + size_t(cols[k]) * 2, 2);
        raw[k] = v;
    }
    return decode16_lanes_wide<PSM>(_mm256_load_si256(reinterpret_cast<const __m256i*>(raw)));
}

// linear_span's texel-by-texel mixes for a 16-bit direct-colour upright
// texture whose every texel is readable, over the leading multiple of eight
// of n: each pixel's four texels picked from the rows, decoded and mixed eight
// pixels at once (mix4_wide: mix4's operations in the same order); returns how many.
template <int PSM>
GE_AVX2_FN int linear_span16_wide(const Sampler& sm, const RowTaps& t, int n, uint32_t* out) {
    const LinearTaps& cu = t.across;
    const uint8_t* texels = sm.tex->texels;
    const size_t rb = sm.row_bytes;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i c00 = texels16_wide<PSM>(texels, rb, cu.c0 + i, t.r0 + i);
        const __m256i c10 = texels16_wide<PSM>(texels, rb, cu.c1 + i, t.r0 + i);
        const __m256i c01 = texels16_wide<PSM>(texels, rb, cu.c0 + i, t.r1 + i);
        const __m256i c11 = texels16_wide<PSM>(texels, rb, cu.c1 + i, t.r1 + i);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            mix4_wide(c00, c10, c01, c11, _mm256_loadu_ps(cu.w + i), _mm256_loadu_ps(t.wv + i)));
    }
    return i;
}
#endif

template <int PSM>
constexpr bool kDirect16 = PSM == gu::kPsm5650 || PSM == gu::kPsm5551 || PSM == gu::kPsm4444;

template <int PSM, bool SWIZZLE>
void linear_span(const Sampler& sm, const RowTaps& t, int n, uint32_t* out) {
    const LinearTaps& cu = t.across;
    const uint32_t *top, *bottom;
    if (t.one_pair && linear_lines(cu, n, t.r0[0], t.r1[0], &top, &bottom, [&](int y, uint32_t* line) {
            decode_texture_row<PSM, SWIZZLE>(sm, y, cu.lo, cu.hi, line);
        })) {
        mix_rows(top, bottom, t, n, out);
        return;
    }
    int i = 0;
#if GE_AVX2
    if constexpr (!SWIZZLE && kDirect16<PSM>)
        if (wide_lanes() && texture_whole(sm)) i = linear_span16_wide<PSM>(sm, t, n, out);
#endif
    for (; i < n; ++i) {
        const int c0 = cu.c0[i], c1 = cu.c1[i];
        out[i] = mix4(fetch<PSM, SWIZZLE>(sm, c0, t.r0[i]), fetch<PSM, SWIZZLE>(sm, c1, t.r0[i]),
                      fetch<PSM, SWIZZLE>(sm, c0, t.r1[i]), fetch<PSM, SWIZZLE>(sm, c1, t.r1[i]), cu.w[i], t.wv[i]);
    }
}

// A screen row of a turned texture walks down one texture column: nearest
// takes column tx on the wrapped rows rows[]; linear the taps tu across and tv down.
using NearestColumnFn = void (*)(const Sampler&, int tx, const int* rows, int n, uint32_t* out);
using LinearColumnFn = void (*)(const Sampler&, LinearTap tu, const LinearTaps& tv, int n, uint32_t* out);

template <int PSM, bool SWIZZLE>
void nearest_column(const Sampler& sm, int tx, const int* rows, int n, uint32_t* out) {
    if constexpr (!SWIZZLE && (PSM == gu::kPsm5650 || PSM == gu::kPsm5551 || PSM == gu::kPsm4444 ||
                               PSM == gu::kPsm8888)) {
        // The whole column readable: index the rows directly (16-bit texels
        // then decoded side by side).
        constexpr size_t bytes = kTexelBits<PSM> / 8;
        const uint8_t* column = sm.tex->texels + size_t(tx) * bytes;
        if (sm.limit == nullptr || column + size_t(sm.tex->height - 1) * sm.row_bytes + bytes <= sm.limit) {
            if constexpr (PSM == gu::kPsm8888) {
                for (int i = 0; i < n; ++i) std::memcpy(out + i, column + size_t(rows[i]) * sm.row_bytes, 4);
            } else {
                uint16_t* raw = reinterpret_cast<uint16_t*>(out);  // the first half of out, decoded from the back
                for (int i = 0; i < n; ++i) std::memcpy(raw + i, column + size_t(rows[i]) * sm.row_bytes, 2);
                decode16_row_in_place<PSM>(out, n);
            }
            return;
        }
    }
    for (int i = 0; i < n; ++i) out[i] = fetch<PSM, SWIZZLE>(sm, tx, rows[i]);
}

// The texels lo..hi of texture column x into out[lo..hi], as fetch() gives them.
template <int PSM, bool SWIZZLE>
void decode_texture_column(const Sampler& sm, int x, int lo, int hi, uint32_t* out) {
    if constexpr (!SWIZZLE && (PSM == gu::kPsm5650 || PSM == gu::kPsm5551 || PSM == gu::kPsm4444)) {
        const uint8_t* column = sm.tex->texels + size_t(x) * 2;
        if (sm.limit == nullptr || column + size_t(hi) * sm.row_bytes + 2 <= sm.limit) {
            uint16_t* raw = reinterpret_cast<uint16_t*>(out + lo);  // decoded in place from the back
            for (int y = lo; y <= hi; ++y) std::memcpy(raw + (y - lo), column + size_t(y) * sm.row_bytes, 2);
            decode16_row_in_place<PSM>(out + lo, hi - lo + 1);
            return;
        }
    }
    for (int y = lo; y <= hi; ++y) out[y] = fetch<PSM, SWIZZLE>(sm, x, y);
}

template <int PSM, bool SWIZZLE>
void linear_column(const Sampler& sm, LinearTap tu, const LinearTaps& tv, int n, uint32_t* out) {
    const uint32_t *left, *right;
    if (linear_lines(tv, n, tu.c0, tu.c1, &left, &right,
                     [&](int x, uint32_t* line) { decode_texture_column<PSM, SWIZZLE>(sm, x, tv.lo, tv.hi, line); })) {
        mix_taps<true>(left, right, tv, tu.w, n, out);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int c0 = tv.c0[i], c1 = tv.c1[i];
        out[i] = mix4(fetch<PSM, SWIZZLE>(sm, tu.c0, c0), fetch<PSM, SWIZZLE>(sm, tu.c1, c0),
                      fetch<PSM, SWIZZLE>(sm, tu.c0, c1), fetch<PSM, SWIZZLE>(sm, tu.c1, c1), tu.w, tv.w[i]);
    }
}

// One filtered sample at texel-space (u, v), as sample() gives it.
using SampleFn = uint32_t (*)(const Sampler&, float u, float v);

template <int PSM, bool SWIZZLE>
uint32_t sample_nearest(const Sampler& sm, float u, float v) {
    return fetch<PSM, SWIZZLE>(sm, wrap(ifloor(u), sm.tex->width, sm.wrap_u), wrap(ifloor(v), sm.tex->height, sm.wrap_v));
}

template <int PSM, bool SWIZZLE>
uint32_t sample_linear(const Sampler& sm, float u, float v) {
    const LinearTap tu = linear_tap(u, sm.tex->width, sm.wrap_u), tv = linear_tap(v, sm.tex->height, sm.wrap_v);
    return mix4(fetch<PSM, SWIZZLE>(sm, tu.c0, tv.c0), fetch<PSM, SWIZZLE>(sm, tu.c1, tv.c0),
                fetch<PSM, SWIZZLE>(sm, tu.c0, tv.c1), fetch<PSM, SWIZZLE>(sm, tu.c1, tv.c1), tu.w, tv.w);
}

// A row of n nearest texels at the texture coordinates (u[i], v[i]) (a
// triangle's row), as sample_nearest() gives each.
using NearestSpanFn = void (*)(const Sampler&, const float* u, const float* v, int n, uint32_t* out);

#if GE_AVX2
// The wrapped texel coordinates floor(t) of eight coordinates (|t| < 2^23).
GE_AVX2_FN GE_INLINE __m256i nearest8_wide(__m256 t, int size, int mode) {
    const __m256i i = _mm256_cvttps_epi32(t);
    const __m256i c = _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(t, _mm256_cvtepi32_ps(i), _CMP_LT_OQ)));
    const __m256i last = _mm256_set1_epi32(size - 1);
    if (mode == gu::kClamp) return _mm256_min_epi32(_mm256_max_epi32(c, _mm256_setzero_si256()), last);
    return _mm256_and_si256(c, last);
}

// nearest_span for a 16-bit direct-colour upright texture whose every texel
// is readable, over the leading multiple of eight of n (u and v hold at least
// that many): stops at the first eight with a coordinate not below 2^23 in
// size; returns how many.
template <int PSM>
GE_AVX2_FN int nearest_span16_wide(const Sampler& sm, const float* u, const float* v, int n, uint32_t* out) {
    const __m256 limit = _mm256_set1_ps(8388608.0f), magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    alignas(32) int cols[8], rows[8];
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 uu = _mm256_loadu_ps(u + i), vv = _mm256_loadu_ps(v + i);
        const __m256 in_u = _mm256_cmp_ps(_mm256_and_ps(uu, magnitude), limit, _CMP_LT_OQ);
        const __m256 in_v = _mm256_cmp_ps(_mm256_and_ps(vv, magnitude), limit, _CMP_LT_OQ);
        if (_mm256_movemask_ps(_mm256_and_ps(in_u, in_v)) != 0xFF) break;
        _mm256_store_si256(reinterpret_cast<__m256i*>(cols), nearest8_wide(uu, sm.tex->width, sm.wrap_u));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rows), nearest8_wide(vv, sm.tex->height, sm.wrap_v));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), texels16_wide<PSM>(sm.tex->texels, sm.row_bytes, cols, rows));
    }
    return i;
}
#endif

template <int PSM, bool SWIZZLE>
void nearest_span(const Sampler& sm, const float* u, const float* v, int n, uint32_t* out) {
    int i = 0;
#if GE_AVX2
    if constexpr (!SWIZZLE && kDirect16<PSM>)
        if (wide_lanes() && texture_whole(sm)) i = nearest_span16_wide<PSM>(sm, u, v, n, out);
#endif
    for (; i < n; ++i) out[i] = sample_nearest<PSM, SWIZZLE>(sm, u[i], v[i]);
}

// The routines of the bound texture's format and layout.
NearestSpanFn nearest_span_for(const Sampler& sm);
NearestRowsFn nearest_rows_for(const Sampler& sm);
LinearRowFn linear_row_for(const Sampler& sm);
LinearSpanFn linear_span_for(const Sampler& sm);
SampleFn sample_for(const Sampler& sm, bool linear);
NearestColumnFn nearest_column_for(const Sampler& sm);
LinearColumnFn linear_column_for(const Sampler& sm);

}  // namespace console::ge
