// Per-draw set-up: the target and depth buffer clipped to video memory and
// the scissor, the bound texture, and the choice of filter.
#include <algorithm>
#include <cstring>

#include "console/kernel/memory.h"
#include "console/graphics/render.h"

namespace console::ge {

namespace {

// Buffers lie in video memory with rows of at most 4096 pixels.
bool fits(uint32_t offset, int stride, int bpp, int* rows) {
    if (offset >= kEdramSize || stride <= 0 || stride > 4096) return false;
    *rows = int((kEdramSize - offset) / (uint32_t(stride) * uint32_t(bpp)));
    return *rows > 0;
}

}  // namespace

uint32_t clut_color(const Clut& clut, int i) {
    if (clut.psm == gu::kPsm8888) {
        uint32_t c;
        std::memcpy(&c, clut.entries + (i & 0xFF) * 4, 4);
        return c;
    }
    uint16_t raw;
    std::memcpy(&raw, clut.entries + (i & 0x1FF) * 2, 2);
    return pack8888(decode_color(clut.psm, raw));
}

void decode_clut(const Clut& clut) {
    if (!clut.decoded_stale) return;
    for (int i = 0; i < 512; ++i) clut.decoded[i] = clut_color(clut, i);
    clut.decoded_stale = false;
}

void make_sampler(const State& s, Sampler* out) {
    Sampler& sm = *out;
    sm.limit = nullptr;
    sm.tex = &s.texture;
    sm.clut = &s.clut;
    sm.wrap_u = s.wrap_u;
    sm.wrap_v = s.wrap_v;
    sm.usable = s.texture.texels != nullptr && s.texture.width > 0 && s.texture.height > 0 && s.texture.stride > 0;
    switch (s.texture.psm) {
        case gu::kPsmT4: sm.bits = 4; break;
        case gu::kPsmT8: sm.bits = 8; break;
        case gu::kPsm8888:
        case gu::kPsmT32: sm.bits = 32; break;
        default: sm.bits = 16; break;
    }
    sm.bytes = sm.bits >= 8 ? size_t(sm.bits / 8) : 1;
    sm.row_bytes = size_t(s.texture.stride) * size_t(sm.bits) / 8;
    sm.blocks_per_row = sm.row_bytes / 16 ? sm.row_bytes / 16 : 1;
    // Texels in video memory are read up to its end; texels in main memory only
    // as far as the texture's own footprint reaches (its power-of-two size with
    // the buffer width as stride), so a block that holds less is never read past.
    const uintptr_t a = reinterpret_cast<uintptr_t>(s.texture.texels);
    sm.end = s.texture.texels;
    if (sm.usable) {
        const size_t w = size_t(s.texture.width), h = size_t(s.texture.height);
        const size_t last_x = (w - 1) * size_t(sm.bits) / 8;
        const size_t footprint =
            s.texture.swizzle ? (((h - 1) / 8) * sm.blocks_per_row + last_x / 16) * 128 + 7 * 16 + 16
                              : (h - 1) * sm.row_bytes + last_x + sm.bytes;
        sm.end = s.texture.texels + footprint;
    }
    if (a >= kEdramBase && a < kEdramBase + kEdramSize) {
        sm.limit = edram() + kEdramSize;
    } else if (sm.usable) {
        sm.limit = sm.end;
    }
    // 4-bit texels reach 16 entries of the table: those are decoded for the
    // draw; the other indexed formats read the whole table, decoded once a load.
    if (s.texture.psm == gu::kPsmT4) {
        const Clut& c = s.clut;
        const int mode = c.shift | c.mask << 5 | c.start << 13;
        if (c.palette4_mode != mode) {
            for (uint32_t i = 0; i < 16; ++i)
                c.palette4[i] =
                    clut_color(c, int((((i >> c.shift) & uint32_t(c.mask)) | (uint32_t(c.start & 0x1F) << 4)) & 0x1FF));
            c.palette4_mode = mode;
        }
        std::memcpy(sm.palette4, c.palette4, sizeof sm.palette4);
    } else {
        std::memset(sm.palette4, 0, sizeof sm.palette4);
        if (s.texture.psm > gu::kPsmT4) decode_clut(s.clut);
    }
}

bool make_raster(const State& s, Raster* r, bool always_scissor) {
    r->s = &s;
    r->psm = s.draw.psm;
    r->bpp = s.draw.psm == gu::kPsm8888 ? 4 : 2;
    r->stride = s.draw.stride;
    int rows = 0;
    if (!fits(s.draw.offset, r->stride, r->bpp, &rows)) return false;
    r->target = edram() + s.draw.offset;
    r->x0 = 0;
    r->y0 = 0;
    r->x1 = r->stride;
    r->y1 = rows;
    if (always_scissor || s.enabled[gu::kScissorTest]) {
        r->x0 = std::max(r->x0, s.scissor_x0);
        r->y0 = std::max(r->y0, s.scissor_y0);
        r->x1 = std::min(r->x1, s.scissor_x1);
        r->y1 = std::min(r->y1, s.scissor_y1);
    }
    r->depth = nullptr;
    r->depth_stride = s.depth.stride;
    if (fits(s.depth.offset, s.depth.stride, 2, &r->depth_rows)) r->depth = edram() + s.depth.offset;
    r->texturing = s.enabled[gu::kTexture2D];
    make_sampler(s, &r->sampler);
    r->linear = false;
    return r->x0 < r->x1 && r->y0 < r->y1;
}

bool filter_is_linear(const State& s, float texels_per_pixel) {
    const int filter = texels_per_pixel > 1.0001f ? s.min_filter : s.mag_filter;
    return (filter & 1) != 0;
}

void choose_filter(Raster* r, float texels_per_pixel) { r->linear = filter_is_linear(*r->s, texels_per_pixel); }

}  // namespace console::ge
