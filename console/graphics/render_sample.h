// Texel fetch: direct-colour and indexed formats, colour-table look-up,
// swizzled layout, wrap and clamp, nearest and bilinear filtering. Inline:
// the rasteriser's inner loops call these for every fragment.
#pragma once
#include <cmath>
#include <cstring>

#include "console/graphics/render.h"

#define GE_INLINE inline __attribute__((always_inline))

namespace console::ge {

GE_INLINE int wrap(int c, int size, int mode) {
    if (mode == gu::kClamp) return c < 0 ? 0 : (c >= size ? size - 1 : c);
    return c & (size - 1);
}

GE_INLINE Color8 clut_entry(const Clut& clut, uint32_t index) {
    const uint32_t i = ((index >> clut.shift) & uint32_t(clut.mask)) | (uint32_t(clut.start & 0x1F) << 4);
    return unpack8888(clut.decoded[i & 0x1FF]);
}

// Floor for the magnitudes the rasteriser produces (|f| < 2^24).
GE_INLINE int ifloor(float f) {
    const int i = int(f);
    return i - (f < float(i) ? 1 : 0);
}

// The texel at integer coordinates (wrap or clamp applied).
GE_INLINE Color8 texel(const Sampler& sm, int x, int y) {
    const Texture& t = *sm.tex;
    x = wrap(x, t.width, sm.wrap_u);
    y = wrap(y, t.height, sm.wrap_v);
    const size_t bx = size_t(x) * size_t(sm.bits) / 8;
    size_t offset;
    if (t.swizzle) {
        // Blocks of 16 bytes x 8 rows, numbered row-major across the row.
        offset = ((size_t(y) / 8) * sm.blocks_per_row + bx / 16) * 128 + (size_t(y) % 8) * 16 + bx % 16;
    } else {
        offset = size_t(y) * sm.row_bytes + bx;
    }
    const uint8_t* p = t.texels + offset;
    if (sm.limit != nullptr && p + sm.bytes > sm.limit) return {};
    switch (t.psm) {
        case gu::kPsmT4: return unpack8888(sm.palette4[(x & 1) ? p[0] >> 4 : p[0] & 0xF]);
        case gu::kPsmT8: return clut_entry(*sm.clut, p[0]);
        case gu::kPsmT16: {
            uint16_t raw;
            std::memcpy(&raw, p, 2);
            return clut_entry(*sm.clut, raw);
        }
        case gu::kPsmT32: {
            uint32_t raw;
            std::memcpy(&raw, p, 4);
            return clut_entry(*sm.clut, raw);
        }
        case gu::kPsm8888: {
            uint32_t raw;
            std::memcpy(&raw, p, 4);
            return unpack8888(raw);
        }
        default: {
            uint16_t raw;
            std::memcpy(&raw, p, 2);
            return decode_color(t.psm, raw);
        }
    }
}

// Filtered sample at texel-space coordinates (texel centres at +0.5).
GE_INLINE Color8 sample(const Sampler& sm, float u, float v, bool linear) {
    if (!linear) return texel(sm, ifloor(u), ifloor(v));
    const float fu = u - 0.5f, fv = v - 0.5f;
    const int x = ifloor(fu), y = ifloor(fv);
    const float wu = fu - float(x), wv = fv - float(y);
    const Color8 c00 = texel(sm, x, y), c10 = texel(sm, x + 1, y);
    const Color8 c01 = texel(sm, x, y + 1), c11 = texel(sm, x + 1, y + 1);
    auto mix = [&](int a, int b, int c, int d) {
        const float top = float(a) + float(b - a) * wu, bottom = float(c) + float(d - c) * wu;
        return int(top + (bottom - top) * wv + 0.5f);  // non-negative: rounds half up
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

}  // namespace console::ge
