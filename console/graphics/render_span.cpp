// Span routines: one per target format, blend (off, the usual alpha blend,
// any other) and alpha test (off, "greater", any other), chosen once per draw,
// and one for the depth test at a span's one depth in front of them.
#include "console/graphics/render_span.h"

#include <cstring>

namespace console::ge {

namespace {

enum BlendKind { kBlendOff, kBlendAlpha, kBlendAny };
enum AlphaTestKind { kTestOff, kTestGreater, kTestAny };

template <int TPSM, int BLEND, int ATEST>
void write_span(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t) {
    const State& s = *r.s;
    constexpr int bpp = TPSM == gu::kPsm8888 ? 4 : 2;
    uint8_t* p = r.target + (size_t(y) * size_t(r.stride) + size_t(x)) * size_t(bpp);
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

// Colour, stencil or depth test on: the per-fragment pipeline.
void write_span_per_fragment(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z) {
    for (int i = 0; i < n; ++i) fragment_shaded(r, x + i, y, unpack8888(colors[i]), z);
}

template <int TPSM, int BLEND>
SpanWriteFn for_test(int test) {
    switch (test) {
        case kTestOff: return write_span<TPSM, BLEND, kTestOff>;
        case kTestGreater: return write_span<TPSM, BLEND, kTestGreater>;
        default: return write_span<TPSM, BLEND, kTestAny>;
    }
}

template <int TPSM>
SpanWriteFn for_blend(int blend, int test) {
    switch (blend) {
        case kBlendOff: return for_test<TPSM, kBlendOff>(test);
        case kBlendAlpha: return for_test<TPSM, kBlendAlpha>(test);
        default: return for_test<TPSM, kBlendAny>(test);
    }
}

}  // namespace


uint32_t* span_colors() {
    static uint32_t colors[kMaxRow];
    return colors;
}

namespace {

// The routine for the draw's blend and alpha test, tests of the depth aside.
SpanWriteFn colour_write_for(const Raster& r) {
    const State& s = *r.s;
    int blend = kBlendOff;
    if (s.enabled[gu::kBlend])
        blend = s.blend_op == gu::kAdd && s.blend_src == gu::kSrcAlpha && s.blend_dst == gu::kOneMinusSrcAlpha
                    ? kBlendAlpha
                    : kBlendAny;
    int test = kTestOff;
    if (s.enabled[gu::kAlphaTest]) test = s.alpha_func == gu::kGreater ? kTestGreater : kTestAny;
    switch (r.psm) {
        case gu::kPsm5650: return for_blend<gu::kPsm5650>(blend, test);
        case gu::kPsm5551: return for_blend<gu::kPsm5551>(blend, test);
        case gu::kPsm4444: return for_blend<gu::kPsm4444>(blend, test);
        default: return for_blend<gu::kPsm8888>(blend, test);
    }
}

// The depth test without the colour or stencil test, at the span's one depth:
// each fragment's alpha test and then its depth test, as fragment_shaded()
// takes them (the depth is written where both pass); then each run of
// fragments that passed through the routine for the draw's blend.
void write_span_depth(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z) {
    const State& s = *r.s;
    const SpanWriteFn write = colour_write_for(r);
    const bool atest = s.enabled[gu::kAlphaTest];
    const int amask = s.alpha_mask, aref = s.alpha_ref & amask;
    uint8_t* zrow = y < r.depth_rows ? r.depth + size_t(y) * size_t(r.depth_stride) * 2 : nullptr;
    int run = -1;
    for (int i = 0; i <= n; ++i) {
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
        } else if (run >= 0) {
            write(r, x + run, y, colors + run, i - run, z);
            run = -1;
        }
    }
}

}  // namespace

SpanWriteFn span_write_for(const Raster& r) {
    const State& s = *r.s;
    const bool stencil = s.enabled[gu::kStencilTest] && stencil_max(r.psm) > 0;
    if (s.enabled[gu::kColorTest] || stencil) return write_span_per_fragment;
    if (s.enabled[gu::kDepthTest] && r.depth != nullptr) return write_span_depth;
    return colour_write_for(r);
}

bool span_is_per_fragment(SpanWriteFn fn) { return fn == write_span_per_fragment || fn == write_span_depth; }

void texture_function_span(const State& s, Color8 v, uint32_t* texels, int n) {
    const bool rgba = s.tex_comp == gu::kTccRgba;
    if (s.tex_func == gu::kTfxModulate && (v.r & v.g & v.b) == 255) {
        // White modulates to the texel itself; only the alpha may change.
        if (v.a == 255 && rgba) return;
        for (int i = 0; i < n; ++i) {
            const uint32_t a = rgba ? uint32_t(mul8(int(texels[i] >> 24), v.a)) : uint32_t(v.a);
            texels[i] = (texels[i] & 0xFFFFFF) | a << 24;
        }
        return;
    }
    for (int i = 0; i < n; ++i) texels[i] = pack8888(texture_function(s, unpack8888(texels[i]), v));
}

}  // namespace console::ge
