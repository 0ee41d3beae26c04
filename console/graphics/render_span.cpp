// Span routines: one per target format, blend (off, the usual alpha blend,
// any other) and alpha test (off, "greater", any other), chosen once per draw,
// and one for the depth test at a span's one depth in front of them.
#include "console/graphics/render_span.h"

#include <algorithm>
#include <cstring>

#include "console/graphics/render_vector.h"

namespace console::ge {

namespace {

enum BlendKind { kBlendOff, kBlendAlpha, kBlendAny };
enum AlphaTestKind { kTestOff, kTestGreater, kTestAny };

// The pixels from p on, one at a time.
template <int TPSM, int BLEND, int ATEST>
GE_INLINE void write_pixels(const State& s, uint8_t* p, const uint32_t* colors, int n) {
    constexpr int bpp = TPSM == gu::kPsm8888 ? 4 : 2;
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask, afunc = s.alpha_func;
    for (int i = 0; i < n; ++i, p += bpp) {
        const uint32_t c = colors[i];
        const int a = int(c >> 24);
        if constexpr (ATEST == kTestGreater) {
            if ((a & amask) <= aref) continue;
        } else if constexpr (ATEST == kTestAny) {
            if (!compare(afunc, a & amask, aref)) continue;
        }
        if constexpr (BLEND == kBlendOff) {
            store(p, bpp, encode_color(TPSM, unpack8888(c)));
        } else if constexpr (BLEND == kBlendAlpha) {
            if (a == 255) {  // (s x 255 + d x 0 + 127) / 255 is s: an opaque texel is written as it is
                store(p, bpp, encode_color(TPSM, unpack8888(c)));
                continue;
            }
            const Color8 d = decode_color(TPSM, load(p, bpp));
            const int b = 255 - a;
            const Color8 out{(int(c & 0xFF) * a + d.r * b + 127) / 255, (int((c >> 8) & 0xFF) * a + d.g * b + 127) / 255,
                             (int((c >> 16) & 0xFF) * a + d.b * b + 127) / 255, a};
            store(p, bpp, encode_color(TPSM, out));
        } else {
            store(p, bpp, encode_color(TPSM, blend(s, unpack8888(c), decode_color(TPSM, load(p, bpp)))));
        }
    }
}

#if GE_VECTOR
// Eight pixels of a 16-bit target at once, in 16-bit lanes: the channels of
// the colours, the target's pixels decoded, the blend, the encode and the
// alpha test's mask, each by the integer rules of write_pixels().
template <int TPSM>
GE_INLINE __m128i encode16(__m128i r, __m128i g, __m128i b, __m128i a) {
    if constexpr (TPSM == gu::kPsm5650)
        return _mm_or_si128(_mm_or_si128(_mm_srli_epi16(r, 3), _mm_slli_epi16(_mm_srli_epi16(g, 2), 5)),
                            _mm_slli_epi16(_mm_srli_epi16(b, 3), 11));
    else if constexpr (TPSM == gu::kPsm5551)
        return _mm_or_si128(_mm_or_si128(_mm_srli_epi16(r, 3), _mm_slli_epi16(_mm_srli_epi16(g, 3), 5)),
                            _mm_or_si128(_mm_slli_epi16(_mm_srli_epi16(b, 3), 10),
                                         _mm_slli_epi16(_mm_and_si128(a, _mm_set1_epi16(0x80)), 8)));
    else
        return _mm_or_si128(_mm_or_si128(_mm_srli_epi16(r, 4), _mm_slli_epi16(_mm_srli_epi16(g, 4), 4)),
                            _mm_or_si128(_mm_slli_epi16(_mm_srli_epi16(b, 4), 8), _mm_slli_epi16(_mm_srli_epi16(a, 4), 12)));
}

// The colour channels of eight target pixels as 8 bits (the target's alpha is never read by the alpha blend).
template <int TPSM>
GE_INLINE void decode16(__m128i d, __m128i* r, __m128i* g, __m128i* b) {
    auto field = [&](int shift, int mask) { return _mm_and_si128(_mm_srli_epi16(d, shift), _mm_set1_epi16(short(mask))); };
    auto expand5v = [](__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 3), _mm_srli_epi16(v, 2)); };
    auto expand4v = [](__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 4), v); };
    if constexpr (TPSM == gu::kPsm5650) {
        const __m128i g6 = field(5, 0x3F);
        *r = expand5v(field(0, 0x1F)), *b = expand5v(field(11, 0x1F));
        *g = _mm_or_si128(_mm_slli_epi16(g6, 2), _mm_srli_epi16(g6, 4));
    } else if constexpr (TPSM == gu::kPsm5551) {
        *r = expand5v(field(0, 0x1F)), *g = expand5v(field(5, 0x1F)), *b = expand5v(field(10, 0x1F));
    } else {
        *r = expand4v(field(0, 0xF)), *g = expand4v(field(4, 0xF)), *b = expand4v(field(8, 0xF));
    }
}

// The lanes whose alpha (8 bits in 16-bit lanes) passes the alpha test.
GE_INLINE __m128i alpha_pass(int func, __m128i a, int amask, int aref) {
    const __m128i v = _mm_and_si128(a, _mm_set1_epi16(short(amask))), ref = _mm_set1_epi16(short(aref));
    const __m128i ones = _mm_set1_epi16(-1);
    switch (func) {
        case gu::kNever: return _mm_setzero_si128();
        case gu::kEqual: return _mm_cmpeq_epi16(v, ref);
        case gu::kNotEqual: return _mm_xor_si128(_mm_cmpeq_epi16(v, ref), ones);
        case gu::kLess: return _mm_cmplt_epi16(v, ref);
        case gu::kLequal: return _mm_xor_si128(_mm_cmpgt_epi16(v, ref), ones);
        case gu::kGreater: return _mm_cmpgt_epi16(v, ref);
        case gu::kGequal: return _mm_xor_si128(_mm_cmplt_epi16(v, ref), ones);
        default: return ones;
    }
}

// The leading multiple of eight of n pixels from p; returns how many it wrote.
template <int TPSM, int BLEND, int ATEST>
GE_INLINE int write_pixels8(const State& s, uint8_t* p, const uint32_t* colors, int n) {
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask;
    const int afunc = ATEST == kTestGreater ? int(gu::kGreater) : s.alpha_func;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + i + 4));
        __m128i* at = reinterpret_cast<__m128i*>(p + size_t(i) * 2);
        const __m128i a = channel16(lo, hi, 24);
        __m128i pass = _mm_set1_epi16(-1);
        if constexpr (ATEST != kTestOff) {
            pass = alpha_pass(afunc, a, amask, aref);
            if (_mm_movemask_epi8(pass) == 0) continue;  // nothing of the eight is drawn
        }
        __m128i r = channel16(lo, hi, 0), g = channel16(lo, hi, 8), b = channel16(lo, hi, 16);
        __m128i old = _mm_setzero_si128();
        if (ATEST != kTestOff || BLEND != kBlendOff) old = _mm_loadu_si128(at);
        const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi16(a, _mm_set1_epi16(255))) == 0xFFFF;
        if (BLEND == kBlendAlpha && !opaque) {  // opaque texels blend to themselves
            __m128i dr, dg, db;
            decode16<TPSM>(old, &dr, &dg, &db);
            const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a), round = _mm_set1_epi16(127);
            auto mix = [&](__m128i sc, __m128i dc) {
                return div255_16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(dc, inv)), round));
            };
            r = mix(r, dr), g = mix(g, dg), b = mix(b, db);
        }
        const __m128i out = encode16<TPSM>(r, g, b, a);
        _mm_storeu_si128(at, ATEST == kTestOff ? out : _mm_or_si128(_mm_and_si128(pass, out), _mm_andnot_si128(pass, old)));
    }
    return i;
}
#endif

#if GE_AVX2
// write_pixels8's lanes sixteen pixels at a time.
GE_AVX2_FN GE_INLINE __m256i channel16_wide(__m256i lo, __m256i hi, int shift) {
    const __m128i sh = _mm_cvtsi32_si128(shift);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i packed = _mm256_packs_epi32(_mm256_and_si256(_mm256_srl_epi32(lo, sh), byte),
                                              _mm256_and_si256(_mm256_srl_epi32(hi, sh), byte));
    return _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0));  // the packs work within 128-bit halves
}

GE_AVX2_FN GE_INLINE __m256i expand5_wide(__m256i v) { return _mm256_or_si256(_mm256_slli_epi16(v, 3), _mm256_srli_epi16(v, 2)); }
GE_AVX2_FN GE_INLINE __m256i field16_wide(__m256i d, int shift, int mask) {
    return _mm256_and_si256(_mm256_srl_epi16(d, _mm_cvtsi32_si128(shift)), _mm256_set1_epi16(short(mask)));
}

template <int TPSM>
GE_AVX2_FN GE_INLINE __m256i encode16_wide(__m256i r, __m256i g, __m256i b, __m256i a) {
    if constexpr (TPSM == gu::kPsm5650)
        return _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi16(r, 3), _mm256_slli_epi16(_mm256_srli_epi16(g, 2), 5)),
                               _mm256_slli_epi16(_mm256_srli_epi16(b, 3), 11));
    else if constexpr (TPSM == gu::kPsm5551)
        return _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi16(r, 3), _mm256_slli_epi16(_mm256_srli_epi16(g, 3), 5)),
                               _mm256_or_si256(_mm256_slli_epi16(_mm256_srli_epi16(b, 3), 10),
                                               _mm256_slli_epi16(_mm256_and_si256(a, _mm256_set1_epi16(0x80)), 8)));
    else
        return _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi16(r, 4), _mm256_slli_epi16(_mm256_srli_epi16(g, 4), 4)),
                               _mm256_or_si256(_mm256_slli_epi16(_mm256_srli_epi16(b, 4), 8),
                                               _mm256_slli_epi16(_mm256_srli_epi16(a, 4), 12)));
}

template <int TPSM>
GE_AVX2_FN GE_INLINE void decode16_wide(__m256i d, __m256i* r, __m256i* g, __m256i* b) {
    if constexpr (TPSM == gu::kPsm5650) {
        const __m256i g6 = field16_wide(d, 5, 0x3F);
        *r = expand5_wide(field16_wide(d, 0, 0x1F)), *b = expand5_wide(field16_wide(d, 11, 0x1F));
        *g = _mm256_or_si256(_mm256_slli_epi16(g6, 2), _mm256_srli_epi16(g6, 4));
    } else if constexpr (TPSM == gu::kPsm5551) {
        *r = expand5_wide(field16_wide(d, 0, 0x1F)), *g = expand5_wide(field16_wide(d, 5, 0x1F));
        *b = expand5_wide(field16_wide(d, 10, 0x1F));
    } else {
        const __m256i r4 = field16_wide(d, 0, 0xF), g4 = field16_wide(d, 4, 0xF), b4 = field16_wide(d, 8, 0xF);
        *r = _mm256_or_si256(_mm256_slli_epi16(r4, 4), r4), *g = _mm256_or_si256(_mm256_slli_epi16(g4, 4), g4);
        *b = _mm256_or_si256(_mm256_slli_epi16(b4, 4), b4);
    }
}

GE_AVX2_FN GE_INLINE __m256i alpha_pass_wide(int func, __m256i a, int amask, int aref) {
    const __m256i v = _mm256_and_si256(a, _mm256_set1_epi16(short(amask))), ref = _mm256_set1_epi16(short(aref));
    const __m256i ones = _mm256_set1_epi16(-1);
    switch (func) {
        case gu::kNever: return _mm256_setzero_si256();
        case gu::kEqual: return _mm256_cmpeq_epi16(v, ref);
        case gu::kNotEqual: return _mm256_xor_si256(_mm256_cmpeq_epi16(v, ref), ones);
        case gu::kLess: return _mm256_cmpgt_epi16(ref, v);
        case gu::kLequal: return _mm256_xor_si256(_mm256_cmpgt_epi16(v, ref), ones);
        case gu::kGreater: return _mm256_cmpgt_epi16(v, ref);
        case gu::kGequal: return _mm256_xor_si256(_mm256_cmpgt_epi16(ref, v), ones);
        default: return ones;
    }
}

GE_AVX2_FN GE_INLINE __m256i div255_16_wide(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Sixteen target pixels in one vector: sixteen in a row, or eight of each of two rows.
struct Run16 {
    uint8_t* p;
    GE_AVX2_FN GE_INLINE __m256i load() const { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    GE_AVX2_FN GE_INLINE void store(__m256i v) const { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
};
struct TwoRuns8 {
    uint8_t *first, *second;
    GE_AVX2_FN GE_INLINE __m256i load() const {
        return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(second), reinterpret_cast<const __m128i*>(first));
    }
    GE_AVX2_FN GE_INLINE void store(__m256i v) const {
        _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(second), reinterpret_cast<__m128i*>(first), v);
    }
};

// write_pixels8's lanes for sixteen colours and the sixteen pixels `at`.
template <int TPSM, int BLEND, int ATEST, class Pixels>
GE_AVX2_FN GE_INLINE void write_lanes16_wide(int afunc, int amask, int aref, const uint32_t* colors, const Pixels& at) {
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colors));
    const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colors + 8));
    const __m256i a = channel16_wide(lo, hi, 24);
    __m256i pass = _mm256_set1_epi16(-1);
    if constexpr (ATEST != kTestOff) {
        pass = alpha_pass_wide(afunc, a, amask, aref);
        if (_mm256_movemask_epi8(pass) == 0) return;  // nothing of the sixteen is drawn
    }
    __m256i r = channel16_wide(lo, hi, 0), g = channel16_wide(lo, hi, 8), b = channel16_wide(lo, hi, 16);
    __m256i old = _mm256_setzero_si256();
    if (ATEST != kTestOff || BLEND != kBlendOff) old = at.load();
    const bool opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi16(a, _mm256_set1_epi16(255))) == -1;
    if (BLEND == kBlendAlpha && !opaque) {  // opaque texels blend to themselves
        __m256i dr, dg, db;
        decode16_wide<TPSM>(old, &dr, &dg, &db);
        const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a), round = _mm256_set1_epi16(127);
        r = div255_16_wide(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(r, a), _mm256_mullo_epi16(dr, inv)), round));
        g = div255_16_wide(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(g, a), _mm256_mullo_epi16(dg, inv)), round));
        b = div255_16_wide(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(b, a), _mm256_mullo_epi16(db, inv)), round));
    }
    const __m256i out = encode16_wide<TPSM>(r, g, b, a);
    at.store(ATEST == kTestOff ? out : _mm256_blendv_epi8(old, out, pass));
}

template <int TPSM, int BLEND, int ATEST>
GE_AVX2_FN int write_pixels16_wide(const State& s, uint8_t* p, const uint32_t* colors, int n) {
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask;
    const int afunc = ATEST == kTestGreater ? int(gu::kGreater) : s.alpha_func;
    int i = 0;
    for (; i + 16 <= n; i += 16) write_lanes16_wide<TPSM, BLEND, ATEST>(afunc, amask, aref, colors + i, Run16{p + size_t(i) * 2});
    return i;
}

// Rows of eight pixels two at a time (rows y and y + 1 of `rows`, the colours
// row after row); returns how many rows it wrote.
template <int TPSM, int BLEND, int ATEST>
GE_AVX2_FN int write_rows8_wide(const State& s, uint8_t* p, size_t stride_bytes, const uint32_t* colors, int rows) {
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask;
    const int afunc = ATEST == kTestGreater ? int(gu::kGreater) : s.alpha_func;
    int j = 0;
    for (; j + 2 <= rows; j += 2, p += 2 * stride_bytes)
        write_lanes16_wide<TPSM, BLEND, ATEST>(afunc, amask, aref, colors + size_t(j) * 8, TwoRuns8{p, p + stride_bytes});
    return j;
}
#endif

template <int TPSM, int BLEND, int ATEST>
void write_span(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t) {
    const State& s = *r.s;
    constexpr int bpp = TPSM == gu::kPsm8888 ? 4 : 2;
    uint8_t* p = r.target + (size_t(y) * size_t(r.stride) + size_t(x)) * size_t(bpp);
    int done = 0;
#if GE_VECTOR
    if constexpr (bpp == 2 && BLEND != kBlendAny)
        if (vector_paths()) {
#if GE_AVX2
            if (n >= 16 && wide_lanes()) done = write_pixels16_wide<TPSM, BLEND, ATEST>(s, p, colors, n);
#endif
            done += write_pixels8<TPSM, BLEND, ATEST>(s, p + size_t(done) * 2, colors + done, n - done);
            const int rest = n - done;
            if (rest >= 2) {
                // The last few through the same lanes, on a copy of their pixels.
                uint16_t pixels[8] = {};
                uint32_t tail[8] = {};
                std::memcpy(pixels, p + size_t(done) * 2, size_t(rest) * 2);
                std::memcpy(tail, colors + done, size_t(rest) * 4);
                write_pixels8<TPSM, BLEND, ATEST>(s, reinterpret_cast<uint8_t*>(pixels), tail, 8);
                std::memcpy(p + size_t(done) * 2, pixels, size_t(rest) * 2);
                return;
            }
        }
#endif
    write_pixels<TPSM, BLEND, ATEST>(s, p + size_t(done) * bpp, colors + done, n - done);
}

// h rows of n from row y, the colours row after row: rows of eight pixels of a
// 16-bit target two to a vector where the processor has the AVX2 lanes (the
// rows lie apart: n is at most the row's stride), then each row as write_span.
template <int TPSM, int BLEND, int ATEST>
void write_block(const Raster& r, int x, int y, const uint32_t* colors, int n, int h, uint16_t z) {
    int j = 0;
#if GE_AVX2
    if constexpr (TPSM != gu::kPsm8888 && BLEND != kBlendAny)
        if (n == 8 && h >= 2 && wide_lanes()) {
            const size_t stride_bytes = size_t(r.stride) * 2;
            j = write_rows8_wide<TPSM, BLEND, ATEST>(*r.s, r.target + size_t(y) * stride_bytes + size_t(x) * 2,
                                                     stride_bytes, colors, h);
        }
#endif
    for (; j < h; ++j) write_span<TPSM, BLEND, ATEST>(r, x, y + j, colors + size_t(j) * size_t(n), n, z);
}

// Colour, stencil or depth test on: the per-fragment pipeline.
void write_span_per_fragment(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z) {
    for (int i = 0; i < n; ++i) fragment_shaded(r, x + i, y, unpack8888(colors[i]), z);
}

// The routine of each kind (a row, a block of rows) for a target format, blend and alpha test.
template <int TPSM, int BLEND, int ATEST>
struct Writers {
    static constexpr SpanWriteFn row = write_span<TPSM, BLEND, ATEST>;
    static constexpr BlockWriteFn block = write_block<TPSM, BLEND, ATEST>;
};
struct PickRow {
    template <int TPSM, int BLEND, int ATEST>
    static constexpr SpanWriteFn fn = Writers<TPSM, BLEND, ATEST>::row;
};
struct PickBlock {
    template <int TPSM, int BLEND, int ATEST>
    static constexpr BlockWriteFn fn = Writers<TPSM, BLEND, ATEST>::block;
};

template <class Pick, int TPSM, int BLEND>
auto for_test(int test) {
    switch (test) {
        case kTestOff: return Pick::template fn<TPSM, BLEND, kTestOff>;
        case kTestGreater: return Pick::template fn<TPSM, BLEND, kTestGreater>;
        default: return Pick::template fn<TPSM, BLEND, kTestAny>;
    }
}

template <class Pick, int TPSM>
auto for_blend(int blend, int test) {
    switch (blend) {
        case kBlendOff: return for_test<Pick, TPSM, kBlendOff>(test);
        case kBlendAlpha: return for_test<Pick, TPSM, kBlendAlpha>(test);
        default: return for_test<Pick, TPSM, kBlendAny>(test);
    }
}

}  // namespace


uint32_t* span_colors() {
    static uint32_t colors[kMaxRow];
    return colors;
}

namespace {

// The routine of a kind for the draw's blend and alpha test, tests of the depth aside.
template <class Pick>
auto colour_write_for(const Raster& r) {
    const State& s = *r.s;
    int blend = kBlendOff;
    if (s.enabled[gu::kBlend])
        blend = s.blend_op == gu::kAdd && s.blend_src == gu::kSrcAlpha && s.blend_dst == gu::kOneMinusSrcAlpha
                    ? kBlendAlpha
                    : kBlendAny;
    int test = kTestOff;
    if (s.enabled[gu::kAlphaTest]) test = s.alpha_func == gu::kGreater ? kTestGreater : kTestAny;
    switch (r.psm) {
        case gu::kPsm5650: return for_blend<Pick, gu::kPsm5650>(blend, test);
        case gu::kPsm5551: return for_blend<Pick, gu::kPsm5551>(blend, test);
        case gu::kPsm4444: return for_blend<Pick, gu::kPsm4444>(blend, test);
        default: return for_blend<Pick, gu::kPsm8888>(blend, test);
    }
}

// The depth test without the colour or stencil test, at the span's one depth:
// each fragment's alpha test and then its depth test, as fragment_shaded()
// takes them (the depth is written where both pass); then each run of
// fragments that passed through the routine for the draw's blend.
void write_span_depth(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z) {
    const State& s = *r.s;
    const SpanWriteFn write = colour_write_for<PickRow>(r);
    const bool atest = s.enabled[gu::kAlphaTest];
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask;
    uint8_t* zrow = y < r.depth_rows ? r.depth + size_t(y) * size_t(r.depth_stride) * 2 : nullptr;
    // Eight fragments at once where all eight lie inside the depth buffer (and
    // the row's depth is not its colour): their alpha and depth tests side by
    // side, the depth written where both pass.
    static uint8_t groups[kMaxRow / 8];  // bit k: fragment k of the eight passed (not on the stack: console threads' are small)
    int tested = 0;
#if GE_VECTOR
    const uint8_t* colour_row = r.target + (size_t(y) * size_t(r.stride) + size_t(x)) * size_t(r.bpp);
    const bool apart = zrow == nullptr || zrow + size_t(x + n) * 2 <= colour_row ||
                       colour_row + size_t(n) * size_t(r.bpp) <= zrow + size_t(x) * 2;
    if (vector_paths() && zrow != nullptr && apart) {
        const int inside = std::min(n, r.depth_stride - x);
        const __m128i bias = _mm_set1_epi16(short(0x8000)), ones = _mm_set1_epi16(-1);
        const __m128i zv = _mm_set1_epi16(short(z));
        for (; tested + 8 <= inside; tested += 8) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + tested));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + tested + 4));
            const __m128i alpha_ok = atest ? alpha_pass(s.alpha_func, channel16(lo, hi, 24), amask, aref) : ones;
            __m128i* zp = reinterpret_cast<__m128i*>(zrow + size_t(x + tested) * 2);
            const __m128i zbuf = _mm_loadu_si128(zp);
            const __m128i a = _mm_xor_si128(zv, bias), b = _mm_xor_si128(zbuf, bias);  // unsigned as signed
            __m128i depth_ok;
            switch (s.depth_func) {
                case gu::kNever: depth_ok = _mm_setzero_si128(); break;
                case gu::kEqual: depth_ok = _mm_cmpeq_epi16(a, b); break;
                case gu::kNotEqual: depth_ok = _mm_xor_si128(_mm_cmpeq_epi16(a, b), ones); break;
                case gu::kLess: depth_ok = _mm_cmplt_epi16(a, b); break;
                case gu::kLequal: depth_ok = _mm_xor_si128(_mm_cmpgt_epi16(a, b), ones); break;
                case gu::kGreater: depth_ok = _mm_cmpgt_epi16(a, b); break;
                case gu::kGequal: depth_ok = _mm_xor_si128(_mm_cmplt_epi16(a, b), ones); break;
                default: depth_ok = ones; break;
            }
            const __m128i pass = _mm_and_si128(alpha_ok, depth_ok);
            if (s.depth_write) _mm_storeu_si128(zp, _mm_or_si128(_mm_and_si128(pass, zv), _mm_andnot_si128(pass, zbuf)));
            groups[tested / 8] = uint8_t(_mm_movemask_epi8(_mm_packs_epi16(pass, _mm_setzero_si128())));
        }
    }
#endif
    // The runs of fragments that passed, each written at once.
    int run = -1;
    auto end_run = [&](int i) {
        if (run >= 0) write(r, x + run, y, colors + run, i - run, z);
        run = -1;
    };
    for (int i = 0; i < tested; i += 8) {
        const int bits = groups[i / 8];
        if (bits == 0xFF) {
            if (run < 0) run = i;
        } else if (bits == 0) {
            end_run(i);
        } else {
            for (int k = 0; k < 8; ++k)
                if ((bits >> k) & 1) {
                    if (run < 0) run = i + k;
                } else {
                    end_run(i + k);
                }
        }
    }
    for (int i = tested; i <= n; ++i) {
        bool pass = false;
        if (i < n && (!atest || compare(s.alpha_func, int(colors[i] >> 24) & amask, aref))) {
            const int px = x + i;
            if (zrow == nullptr || px >= r.depth_stride) {
                pass = true;  // outside the depth buffer no depth is tested
            } else {
                uint8_t* zp = zrow + size_t(px) * 2;
                uint16_t zbuf;
                std::memcpy(&zbuf, zp, 2);
                pass = compare(s.depth_func, z, zbuf);
                if (pass && s.depth_write) std::memcpy(zp, &z, 2);
            }
        }
        if (pass) {
            if (run < 0) run = i;
        } else {
            end_run(i);
        }
    }
}

// The colour test without the stencil or depth test: each fragment's colour
// test as fragment_shaded() takes it, then each run of fragments that passed
// through the routine for the draw's alpha test and blend (the tests of one
// fragment read nothing another writes, so the bytes are the same). The
// depth is not read.
void write_span_colour_test(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z) {
    const State& s = *r.s;
    const SpanWriteFn write = colour_write_for<PickRow>(r);
    const uint32_t mask = s.color_mask;
    const int func = s.color_func, ref = int(s.color_ref & mask);
    auto pass = [&](int i) { return compare(func, int(colors[i] & 0xFFFFFFu & mask), ref); };
    for (int i = 0; i < n;) {
        while (i < n && !pass(i)) ++i;
        const int run = i;
        while (i < n && pass(i)) ++i;
        if (i > run) write(r, x + run, y, colors + run, i - run, z);
    }
}

}  // namespace

SpanWriteFn span_write_for(const Raster& r) {
    const State& s = *r.s;
    const bool stencil = s.enabled[gu::kStencilTest] && stencil_max(r.psm) > 0;
    const bool depth = s.enabled[gu::kDepthTest] && r.depth != nullptr;
    if (s.enabled[gu::kColorTest] && !stencil && !depth) return write_span_colour_test;
    if (s.enabled[gu::kColorTest] || stencil) return write_span_per_fragment;
    if (depth) return write_span_depth;
    return colour_write_for<PickRow>(r);
}

BlockWriteFn block_write_for(const Raster& r) {
    const SpanWriteFn row = span_write_for(r);
    if (span_is_per_fragment(row)) return nullptr;
    return colour_write_for<PickBlock>(r);
}

bool span_is_per_fragment(SpanWriteFn fn) {
    return fn == write_span_per_fragment || fn == write_span_depth || fn == write_span_colour_test;
}

bool span_reads_depth(SpanWriteFn fn) { return fn == write_span_per_fragment || fn == write_span_depth; }

void texture_function_span(const State& s, Color8 v, uint32_t* texels, int n) {
    const bool rgba = s.tex_comp == gu::kTccRgba;
    if (s.tex_func == gu::kTfxReplace) {
        // The texel, with the vertex's alpha under kTccRgb.
        if (!rgba)
            for (int i = 0; i < n; ++i) texels[i] = (texels[i] & 0xFFFFFF) | uint32_t(v.a) << 24;
        return;
    }
    if (s.tex_func == gu::kTfxModulate && (v.r & v.g & v.b) == 255) {
        // White modulates to the texel itself; only the alpha may change.
        if (v.a == 255 && rgba) return;
        int i = 0;
#if GE_VECTOR
        if (vector_paths()) {
            // Four alphas at once in 32-bit lanes (the products fit in 16 bits).
            const __m128i rgb = _mm_set1_epi32(0xFFFFFF), va = _mm_set1_epi32(v.a), round = _mm_set1_epi32(127);
            for (; i + 4 <= n; i += 4) {
                __m128i* at = reinterpret_cast<__m128i*>(texels + i);
                const __m128i t = _mm_loadu_si128(at);
                __m128i a = va;
                if (rgba) {
                    const __m128i x = _mm_add_epi32(_mm_mullo_epi16(_mm_srli_epi32(t, 24), va), round);
                    a = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_set1_epi32(1)), _mm_srli_epi32(x, 8)), 8);
                }
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(t, rgb), _mm_slli_epi32(a, 24)));
            }
        }
#endif
        for (; i < n; ++i) {
            const uint32_t a = rgba ? uint32_t(mul8(int(texels[i] >> 24), v.a)) : uint32_t(v.a);
            texels[i] = (texels[i] & 0xFFFFFF) | a << 24;
        }
        return;
    }
#if GE_VECTOR
    if (s.tex_func == gu::kTfxModulate && vector_paths()) {
        // (t x v + 127) / 255 per channel, two pixels to a vector of 16-bit lanes.
        const __m128i vv = _mm_set_epi16(short(rgba ? v.a : 255), short(v.b), short(v.g), short(v.r),
                                         short(rgba ? v.a : 255), short(v.b), short(v.g), short(v.r));
        const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(127);
        const __m128i alpha = _mm_set1_epi32(int(0xFF000000u)), keep_alpha = rgba ? zero : _mm_set1_epi32(int(uint32_t(v.a) << 24));
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(texels + i);
            const __m128i t = _mm_loadu_si128(at);
            auto mul = [&](__m128i x) { return div255_16(_mm_add_epi16(_mm_mullo_epi16(x, vv), round)); };
            __m128i m = _mm_packus_epi16(mul(_mm_unpacklo_epi8(t, zero)), mul(_mm_unpackhi_epi8(t, zero)));
            if (!rgba) m = _mm_or_si128(_mm_andnot_si128(alpha, m), keep_alpha);
            _mm_storeu_si128(at, m);
        }
        texels += i, n -= i;
    }
#endif
    for (int i = 0; i < n; ++i) texels[i] = pack8888(texture_function(s, unpack8888(texels[i]), v));
}

}  // namespace console::ge
