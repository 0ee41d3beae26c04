// 4-bit sprites straight to a 16-bit target (render_direct.h).
#include "console/graphics/render_direct.h"

#include <cstring>

#include "console/graphics/render_span.h"

namespace console::ge {

namespace {

// Everything a table depends on: the 16 colours, the vertex colour and the
// state of the texture function, the alpha test and the blend.
struct DirectKey {
    uint32_t palette[16];
    uint32_t col;
    int psm, tex_func, tex_comp, blend, alpha_test, alpha_func, alpha_ref, alpha_mask;
};

struct DirectCache {
    DirectKey key;
    DirectColours table;
    bool filled = false, usable = false;
};
DirectCache g_direct;

bool usual_alpha_blend(const State& s) {
    return s.blend_op == gu::kAdd && s.blend_src == gu::kSrcAlpha && s.blend_dst == gu::kOneMinusSrcAlpha;
}

// The target's colour bits (those an alpha blend of a fully transparent colour keeps).
uint16_t rgb_bits(int psm) { return psm == gu::kPsm5551 ? 0x7FFF : psm == gu::kPsm4444 ? 0x0FFF : 0xFFFF; }

bool fill_table(const Raster& r, const DirectKey& k, DirectColours* d) {
    const State& s = *r.s;
    uint32_t c[16];
    std::memcpy(c, k.palette, sizeof c);
    texture_function_span(s, unpack8888(k.col), c, 16);
    const int aref = k.alpha_ref & k.alpha_mask;
    for (int i = 0; i < 16; ++i) {
        const int a = int(c[i] >> 24);
        uint16_t keep, put;
        if (k.alpha_test && !compare(k.alpha_func, a & k.alpha_mask, aref)) {
            keep = 0xFFFF, put = 0;  // dropped by the alpha test
        } else if (!k.blend || a == 255) {
            keep = 0, put = uint16_t(encode_color(k.psm, unpack8888(c[i])));  // written as it is
        } else if (a == 0) {
            // (s x 0 + d x 255 + 127) / 255 is d: the target's colour with the source's alpha, 0.
            keep = rgb_bits(k.psm), put = 0;
        } else {
            return false;  // partly transparent: blended with each pixel
        }
        d->keep_lo[i] = uint8_t(keep), d->keep_hi[i] = uint8_t(keep >> 8);
        d->put_lo[i] = uint8_t(put), d->put_hi[i] = uint8_t(put >> 8);
    }
    return true;
}

}  // namespace

const DirectColours* direct_colours(const Raster& r, Color8 col) {
    const State& s = *r.s;
    if (r.sampler.tex->psm != gu::kPsmT4 || r.bpp != 2) return nullptr;
    if (span_is_per_fragment(span_write_for(r))) return nullptr;
    const bool blend = s.enabled[gu::kBlend];
    if (blend && !usual_alpha_blend(s)) return nullptr;
    DirectKey k;
    std::memset(&k, 0, sizeof k);  // the padding too: keys are compared as bytes
    std::memcpy(k.palette, r.sampler.palette4, sizeof k.palette);
    k.col = pack8888(col);
    k.psm = r.psm;
    k.tex_func = s.tex_func, k.tex_comp = s.tex_comp;
    k.blend = blend ? 1 : 0;
    k.alpha_test = s.enabled[gu::kAlphaTest] ? 1 : 0;
    if (k.alpha_test) k.alpha_func = s.alpha_func, k.alpha_ref = s.alpha_ref, k.alpha_mask = s.alpha_mask;
    DirectCache& c = g_direct;
    if (!c.filled || std::memcmp(&c.key, &k, sizeof k) != 0) {
        c.key = k;
        c.usable = fill_table(r, k, &c.table);
        c.filled = true;
    }
    return c.usable ? &c.table : nullptr;
}

#if GE_AVX2

namespace {

// The 32 indices of 16 bytes (low nibble first) into out.
GE_AVX2_FN GE_INLINE void nibbles32(__m128i bytes, uint8_t* out) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i lo = _mm_and_si128(bytes, nibble), hi = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(lo, hi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(lo, hi));
}

GE_AVX2_FN GE_INLINE const uint8_t* t4_indices(const Sampler& sm, int ty, int x0, int n, uint8_t* scratch) {
    const Texture& t = *sm.tex;
    if (t.swizzle) {
        // Each block's row of 16 bytes holds 32 texels; the blocks of a row of blocks lie 128 bytes apart.
        const uint8_t* base = t.texels + (size_t(ty) / 8) * sm.blocks_per_row * 128 + (size_t(ty) % 8) * 16;
        uint8_t* out = scratch;
        for (int b = x0 >> 5, last = (x0 + n - 1) >> 5; b <= last; ++b, out += 32) {
            const uint8_t* bytes = base + size_t(b) * 128;
            if (sm.limit != nullptr && bytes + 16 > sm.limit) return nullptr;
            nibbles32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), out);
        }
        return scratch + (x0 & 31);
    }
    const uint8_t* row = t.texels + size_t(ty) * sm.row_bytes;
    const int first = x0 >> 1, last = (x0 + n - 1) >> 1;  // the bytes read
    if (sm.limit != nullptr && row + last + 1 > sm.limit) return nullptr;
    uint8_t* out = scratch;
    for (int b = first; b <= last; b += 16, out += 32) {
        const int k = std::min(16, last + 1 - b);
        __m128i v;
        if (k == 16 || (sm.limit != nullptr && row + b + 16 <= sm.limit)) {
            // Sixteen readable bytes (those past the last the row needs go unused).
            v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + b));
        } else {
            alignas(16) uint8_t part[16] = {};
            std::memcpy(part, row + b, size_t(k));  // nothing read past the last byte
            v = _mm_load_si128(reinterpret_cast<const __m128i*>(part));
        }
        nibbles32(v, out);
    }
    return scratch + (x0 & 1);
}

struct Tables {
    __m128i keep_lo, keep_hi, put_lo, put_hi;
};

// Eight pixels from p by the indices in the low eight bytes of k.
GE_AVX2_FN GE_INLINE void write8(const Tables& t, __m128i k, uint8_t* p) {
    const __m128i keep = _mm_unpacklo_epi8(_mm_shuffle_epi8(t.keep_lo, k), _mm_shuffle_epi8(t.keep_hi, k));
    const __m128i put = _mm_unpacklo_epi8(_mm_shuffle_epi8(t.put_lo, k), _mm_shuffle_epi8(t.put_hi, k));
    __m128i* at = reinterpret_cast<__m128i*>(p);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(at), keep), put));
}

// The eight indices of four bytes (low nibble first) in the low eight bytes.
GE_AVX2_FN GE_INLINE __m128i indices8(const uint8_t* bytes) {
    uint32_t four;
    std::memcpy(&four, bytes, 4);
    const __m128i b = _mm_cvtsi32_si128(int(four)), nibble = _mm_set1_epi8(0x0F);
    return _mm_unpacklo_epi8(_mm_and_si128(b, nibble), _mm_and_si128(_mm_srli_epi16(b, 4), nibble));
}

// One pixel at p by index k.
GE_INLINE void write1(const DirectColours& d, int k, uint8_t* p) {
    uint16_t old;
    std::memcpy(&old, p, 2);
    const uint16_t v = uint16_t((old & (d.keep_lo[k] | d.keep_hi[k] << 8)) | (d.put_lo[k] | d.put_hi[k] << 8));
    std::memcpy(p, &v, 2);
}

GE_INLINE int nibble(const uint8_t* bytes, int x) { return (x & 1) ? bytes[0] >> 4 : bytes[0] & 0xF; }

}  // namespace

GE_AVX2_FN int direct_rows_wide(const Sampler& sm, const DirectColours& d, int x0, const int* tys, int h, int n,
                                uint8_t* p, size_t stride_bytes, uint8_t* scratch) {
    const Tables t{_mm_load_si128(reinterpret_cast<const __m128i*>(d.keep_lo)),
                   _mm_load_si128(reinterpret_cast<const __m128i*>(d.keep_hi)),
                   _mm_load_si128(reinterpret_cast<const __m128i*>(d.put_lo)),
                   _mm_load_si128(reinterpret_cast<const __m128i*>(d.put_hi))};
    const Texture& tex = *sm.tex;
    // Runs of eight texels from an even column (a swizzled texture's from a
    // multiple of eight, so that each eight lie in one block): their four
    // bytes read straight; other runs through the indices of the whole row.
    const bool eights = tex.swizzle ? (x0 & 7) == 0 : (x0 & 1) == 0;
    int j = 0;
    for (; j < h; ++j, p += stride_bytes) {
        const int ty = tys[j];
        int i = 0;
        if (!eights) {
            const uint8_t* idx = t4_indices(sm, ty, x0, n, scratch);
            if (idx == nullptr) break;
            for (; i + 8 <= n; i += 8) write8(t, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(idx + i)), p + size_t(i) * 2);
            for (; i < n; ++i) write1(d, idx[i], p + size_t(i) * 2);
        } else if (!tex.swizzle) {
            const uint8_t* row = tex.texels + size_t(ty) * sm.row_bytes;
            if (sm.limit != nullptr && row + ((x0 + n - 1) >> 1) + 1 > sm.limit) break;
            const uint8_t* bytes = row + (x0 >> 1);
            for (; i + 8 <= n; i += 8) write8(t, indices8(bytes + i / 2), p + size_t(i) * 2);
            for (; i < n; ++i) write1(d, nibble(row + ((x0 + i) >> 1), x0 + i), p + size_t(i) * 2);
        } else {
            // Each block's row of 16 bytes holds 32 texels; the blocks of a row of blocks lie 128 bytes apart.
            const uint8_t* base = tex.texels + (size_t(ty) / 8) * sm.blocks_per_row * 128 + (size_t(ty) % 8) * 16;
            auto at = [&](int x) { return base + size_t(x >> 5) * 128 + ((x >> 1) & 15); };
            if (sm.limit != nullptr && base + size_t((x0 + n - 1) >> 5) * 128 + 16 > sm.limit) break;  // the last block is the furthest
            for (; i + 8 <= n; i += 8) write8(t, indices8(at(x0 + i)), p + size_t(i) * 2);
            for (; i < n; ++i) write1(d, nibble(at(x0 + i), x0 + i), p + size_t(i) * 2);
        }
    }
    return j;
}

#endif

}  // namespace console::ge
