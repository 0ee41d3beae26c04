// The per-fragment pipeline: texture function, colour test, alpha test,
// stencil (in the target's alpha bits), depth test, blend and the write.
// Inline: the rasteriser's inner loops run it for every pixel.
#pragma once
#include <algorithm>
#include <cstring>

#include "console/graphics/render_sample.h"

namespace console::ge {

// Takes one pixel from interpolated colour to stored bits. fragment() applies the texture and
// hands over to fragment_shaded(), which runs the colour, alpha, stencil and depth tests in that
// order, then blends, encodes and stores. The target word is loaded once, after the colour and
// alpha tests, and that copy serves the stencil test, the blend and the stencil-only writes.
// Settings come from the State behind the Raster and are only read; the results are the target and
// depth memory.
GE_INLINE bool compare(int func, int a, int b) {
    switch (func) {
        case gu::kNever: return false;
        case gu::kEqual: return a == b;
        case gu::kNotEqual: return a != b;
        case gu::kLess: return a < b;
        case gu::kLequal: return a <= b;
        case gu::kGreater: return a > b;
        case gu::kGequal: return a >= b;
        // Any other code passes, so an unknown function behaves as "always".
        default: return true;
    }
}

// Rounded product of two 8-bit values as fractions of 255.
GE_INLINE int mul8(int a, int b) { return (a * b + 127) / 255; }

GE_INLINE Color8 texture_function(const State& s, Color8 t, Color8 v) {
    const bool rgba = s.tex_comp == gu::kTccRgba;
    // The AND of the four channels is 255 only when each is 255. Modulating by 255 returns the
    // texel unchanged, (200 * 255 + 127) / 255 = 200, so the products can be skipped.
    if (s.tex_func == gu::kTfxModulate && (v.r & v.g & v.b & v.a) == 255) return {t.r, t.g, t.b, rgba ? t.a : 255};
    switch (s.tex_func) {
        case gu::kTfxReplace:
            return {t.r, t.g, t.b, rgba ? t.a : v.a};
        case gu::kTfxDecal:
            // Without texture alpha the texel counts as fully covering.
            if (!rgba) return {t.r, t.g, t.b, v.a};
            // The two weights sum to 255, so no clamp is needed: texel 200 with alpha 128 over 100
            // gives (25600 + 12700 + 127) / 255 = 150.
            return {(t.r * t.a + v.r * (255 - t.a) + 127) / 255, (t.g * t.a + v.g * (255 - t.a) + 127) / 255,
                    (t.b * t.a + v.b * (255 - t.a) + 127) / 255, v.a};
        case gu::kTfxAdd:
            return {std::min(255, t.r + v.r), std::min(255, t.g + v.g), std::min(255, t.b + v.b),
                    rgba ? mul8(t.a, v.a) : v.a};
        default:  // modulate (the texture-environment blend is drawn as modulate)
            return {mul8(t.r, v.r), mul8(t.g, v.g), mul8(t.b, v.b), rgba ? mul8(t.a, v.a) : v.a};
    }
}

// Only the r, g and b of the result are used by blend(), so the alpha given here has no effect.
// Codes not listed select the fixed colour.
inline Color8 factor(int code, Color8 src, Color8 dst, uint32_t fix) {
    switch (code) {
        case gu::kSrcColor: return src;
        case gu::kOneMinusSrcColor: return {255 - src.r, 255 - src.g, 255 - src.b, 0};
        case gu::kSrcAlpha: return {src.a, src.a, src.a, 0};
        case gu::kOneMinusSrcAlpha: return {255 - src.a, 255 - src.a, 255 - src.a, 0};
        case gu::kDstAlpha: return {dst.a, dst.a, dst.a, 0};
        case gu::kOneMinusDstAlpha: return {255 - dst.a, 255 - dst.a, 255 - dst.a, 0};
        case gu::kDstColor: return dst;
        case gu::kOneMinusDstColor: return {255 - dst.r, 255 - dst.g, 255 - dst.b, 0};
        default: return unpack8888(fix);
    }
}

// Minimum, maximum and absolute difference work on the bare channels and ignore both factors.
inline int blend_channel(int op, int s, int sf, int d, int df) {
    int v;
    switch (op) {
        case gu::kSubtract: v = s * sf - d * df; break;
        case gu::kReverseSubtract: v = d * df - s * sf; break;
        case gu::kMin: return std::min(s, d);
        case gu::kMax: return std::max(s, d);
        case gu::kAbs: return s > d ? s - d : d - s;
        default: v = s * sf + d * df; break;
    }
    // Negative differences become 0 before rounding. A sum can reach 2 * 255 * 255, which divides
    // to 510, hence the upper clamp.
    v = (std::max(v, 0) + 127) / 255;
    return std::min(v, 255);
}

// Alpha is not blended: the source's passes through.
GE_INLINE Color8 blend(const State& s, Color8 src, Color8 dst) {
    // The factors add up to 255 here, so the result cannot leave 0..255 and the clamps of
    // blend_channel() are unnecessary.
    if (s.blend_op == gu::kAdd && s.blend_src == gu::kSrcAlpha && s.blend_dst == gu::kOneMinusSrcAlpha) {
        const int a = src.a, b = 255 - src.a;  // the usual alpha blend, same rounding as below
        return {(src.r * a + dst.r * b + 127) / 255, (src.g * a + dst.g * b + 127) / 255,
                (src.b * a + dst.b * b + 127) / 255, src.a};
    }
    const Color8 sf = factor(s.blend_src, src, dst, s.blend_src_fix);
    const Color8 df = factor(s.blend_dst, src, dst, s.blend_dst_fix);
    return {blend_channel(s.blend_op, src.r, sf.r, dst.r, df.r), blend_channel(s.blend_op, src.g, sf.g, dst.g, df.g),
            blend_channel(s.blend_op, src.b, sf.b, dst.b, df.b), src.a};
}

// The stencil lives in the alpha bits of the target: 1 bit (5551), 4 (4444), 8 (8888).
inline int stencil_max(int psm) {
    switch (psm) {
        case gu::kPsm5551: return 1;
        case gu::kPsm4444: return 15;
        case gu::kPsm8888: return 255;
        // Zero means the format has no stencil bits; fragment_shaded() then leaves the stencil
        // test out.
        default: return 0;
    }
}

inline int stencil_of(int psm, uint32_t raw) {
    switch (psm) {
        case gu::kPsm5551: return (raw >> 15) & 1;
        case gu::kPsm4444: return (raw >> 12) & 0xF;
        case gu::kPsm8888: return raw >> 24;
        default: return 0;
    }
}

// Replaces the stencil bits and keeps the colour bits: 4444 word 0x3ABC with value 5 becomes
// 0x5ABC. The value must lie within stencil_max(), as stencil_op() ensures.
inline uint32_t with_stencil(int psm, uint32_t raw, int value) {
    switch (psm) {
        case gu::kPsm5551: return (raw & 0x7FFF) | (value ? 0x8000u : 0u);
        case gu::kPsm4444: return (raw & 0x0FFF) | uint32_t(value) << 12;
        case gu::kPsm8888: return (raw & 0xFFFFFF) | uint32_t(value) << 24;
        default: return raw;
    }
}

inline int stencil_op(int op, int value, int ref, int max) {
    switch (op) {
        case gu::kZero: return 0;
        // The reference is clamped, not masked: 0x80 on a 4-bit stencil stores 15.
        case gu::kReplace: return std::clamp(ref, 0, max);
        // The mask drops the high bits the complement sets: 5 with max 15 gives 10.
        case gu::kInvert: return ~value & max;
        // Saturates at the format's maximum instead of wrapping to 0.
        case gu::kIncr: return std::min(value + 1, max);
        case gu::kDecr: return std::max(value - 1, 0);
        default: return value;
    }
}

// memcpy avoids alignment and aliasing trouble; 16-bit pixels come back zero-extended.
inline uint32_t load(const uint8_t* p, int bpp) {
    if (bpp == 4) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

inline void store(uint8_t* p, int bpp, uint32_t v) {
    if (bpp == 4) {
        std::memcpy(p, &v, 4);
    } else {
        const uint16_t h = uint16_t(v);
        std::memcpy(p, &h, 2);
    }
}

// Runs a textured (or untextured) colour through the tests, blend and write.
GE_INLINE void fragment_shaded(const Raster& r, int x, int y, Color8 c, uint16_t z) {
    // x and y must already be clipped to the raster, since the target address below is not
    // range-checked.
    const State& s = *r.s;

    if (s.enabled[gu::kColorTest]) {
        const int rgb = int((uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16) & s.color_mask);
        if (!compare(s.color_func, rgb, int(s.color_ref & s.color_mask))) return;
    }
    // A pixel rejected by the colour or alpha test leaves colour, stencil and depth untouched.
    if (s.enabled[gu::kAlphaTest] && !compare(s.alpha_func, c.a & s.alpha_mask, s.alpha_ref & s.alpha_mask)) return;

    uint8_t* p = r.target + (size_t(y) * size_t(r.stride) + size_t(x)) * size_t(r.bpp);
    const uint32_t dst_raw = load(p, r.bpp);

    const bool stencil_on = s.enabled[gu::kStencilTest] && stencil_max(r.psm) > 0;
    int stencil = 0;
    const int smax = stencil_max(r.psm);
    if (stencil_on) {
        stencil = stencil_of(r.psm, dst_raw);
        // The reference is the left operand, so kLess passes when the reference is below the
        // stored value.
        if (!compare(s.stencil_func, s.stencil_ref & s.stencil_mask, stencil & s.stencil_mask)) {
            // A failed test still writes: the stencil changes while the colour bits of dst_raw go
            // back as they were.
            store(p, r.bpp, with_stencil(r.psm, dst_raw, stencil_op(s.stencil_fail, stencil, s.stencil_ref, smax)));
            return;
        }
    }

    // The depth buffer has its own stride and row count. A pixel beyond them passes untested and
    // writes no depth.
    if (s.enabled[gu::kDepthTest] && r.depth != nullptr && x < r.depth_stride && y < r.depth_rows) {
        uint8_t* zp = r.depth + (size_t(y) * size_t(r.depth_stride) + size_t(x)) * 2;
        uint16_t zbuf;
        std::memcpy(&zbuf, zp, 2);
        if (!compare(s.depth_func, z, zbuf)) {
            if (stencil_on)
                store(p, r.bpp,
                      with_stencil(r.psm, dst_raw, stencil_op(s.stencil_zfail, stencil, s.stencil_ref, smax)));
            return;
        }
        // Depth is written only inside this branch, so with the test disabled the buffer stays
        // unchanged even if depth_write is set.
        if (s.depth_write) std::memcpy(zp, &z, 2);
    }

    if (s.enabled[gu::kBlend]) c = blend(s, c, decode_color(r.psm, dst_raw));
    uint32_t out = encode_color(r.psm, c);
    // Must follow encoding, because the stencil shares the alpha bits and has to override what the
    // colour put there.
    if (stencil_on) out = with_stencil(r.psm, out, stencil_op(s.stencil_zpass, stencil, s.stencil_ref, smax));
    store(p, r.bpp, out);
}

// Runs one fragment through texture, tests, blend and write.
GE_INLINE void fragment(const Raster& r, int x, int y, float u, float v, Color8 vc, uint16_t z) {
    Color8 c = vc;
    // With texturing off or an unusable sampler the vertex colour goes on unchanged.
    if (r.texturing && r.sampler.usable) c = texture_function(*r.s, sample(r.sampler, u, v, r.linear), vc);
    fragment_shaded(r, x, y, c, z);
}

}  // namespace console::ge
