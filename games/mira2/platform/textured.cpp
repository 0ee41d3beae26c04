// Textured drawing of the walk that MIRA2 and the later modules share: sprites
// of every size as quads, and the quads batched per page, colour depth and
// palette in the engine-memory vertex batch of the frame. The batch's flush
// and the four-corner packet are each module's own (MIRA2's in
// ../display/quads.cpp); the batch calls the flush by the shell's name.
#include <algorithm>
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "games/mira2/platform/draw.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"

namespace gu = console::gu;

namespace {

// Texels across one page and colour depth, by the page word's colour mode
// (16: direct colour, which only a module's own flush draws); -1 marks the
// mode that does not exist.
struct ModeInfo {
    int32_t width;
    int16_t depth;
};
ModeInfo mode_info(uint16_t tpage) {
    switch ((tpage >> 7) & 3) {
        case 0: return {256, 4};
        case 1: return {128, 8};
        case 2: return {64, 16};
        default: return {0, -1};
    }
}

uint32_t doubled(uint8_t c) { return c < 128 ? 2u * c : 255u; }

gu::VertexTexColor16* batch_buffer() {
    return reinterpret_cast<gu::VertexTexColor16*>(console::edram() +
                                                   (psx_gpu_list_index() == 0 ? kEdramBatch0 : kEdramBatch1));
}

int32_t sprite_common(const PsxSprite& s, int32_t index, int32_t flags) {
    uint16_t tpage = psx_current_draw_env().tpage;
    const int32_t page_w = psx_page_texel_width(tpage);
    int32_t u = s.u;
    if (u >= page_w) {
        tpage = static_cast<uint16_t>(tpage + 1);
        u -= page_w;
    }
    if (!(flags & kPsxFlagSemiTrans)) tpage = static_cast<uint16_t>(tpage & ~0x60);
    const auto clamp = [](int32_t t) { return static_cast<uint8_t>(std::clamp(t, 0, 255)); };
    PsxPolyFT4 q{};
    q.code = s.code;
    q.r = s.r, q.g = s.g, q.b = s.b;
    if (flags & kPsxFlagRawTexture) q.r = q.g = q.b = 128;
    q.x0 = q.x2 = s.x;
    q.x1 = q.x3 = static_cast<int16_t>(s.x + s.w);
    q.y0 = q.y1 = s.y;
    q.y2 = q.y3 = static_cast<int16_t>(s.y + s.h);
    q.u0 = q.u2 = static_cast<uint8_t>(u);
    q.u1 = q.u3 = clamp(u + s.w);
    q.v0 = q.v1 = s.v;
    q.v2 = q.v3 = clamp(s.v + s.h);
    q.clut = s.clut;
    q.tpage = tpage;
    return psx_draw_sprite_batched(&q, index, flags);
}

}  // namespace

namespace mira2 {

int32_t draw_sprite_sized(const void* prim, int16_t size, int32_t index, int32_t flags) {
    PsxSprite8 s8;
    std::memcpy(&s8, prim, sizeof s8);
    PsxSprite s{};
    s.r = s8.r, s.g = s8.g, s.b = s8.b, s.code = s8.code;
    s.x = s8.x, s.y = s8.y, s.u = s8.u, s.v = s8.v, s.clut = s8.clut;
    s.w = s.h = size;
    return sprite_common(s, index, flags);
}

// Colour per channel 2c below 128, else 255; alpha 0x80 for semi-transparent
// quads. Texture coordinates span the page: u' = u * S / (width - 1) and
// v' = v * 256 / 255, with S = 256 for 4-bit, 128 for 8-bit and 64 for
// 16-bit pages.
void quad_vertices(void* vertices, const PsxPolyFT4& q, int32_t width, int32_t depth, int32_t flags) {
    const PsxDrawState& st = psx_draw_state();
    const uint32_t colour = doubled(q.r) | doubled(q.g) << 8 | doubled(q.b) << 16 |
                            ((flags & kPsxFlagSemiTrans) ? 0x80u : 0xFFu) << 24;
    const int16_t xs[4] = {q.x0, q.x1, q.x2, q.x3}, ys[4] = {q.y0, q.y1, q.y2, q.y3};
    const uint8_t us[4] = {q.u0, q.u1, q.u2, q.u3}, vs[4] = {q.v0, q.v1, q.v2, q.v3};
    const bool drawable = (depth == 4 || depth == 8 || depth == 16) && width > 1;
    const int32_t scale = drawable ? 256 / (depth / 4) : 0;
    auto* v = static_cast<gu::VertexTexColor16*>(vertices);
    for (int i = 0; i < 4; ++i) {
        v[i].u = static_cast<uint16_t>(drawable ? us[i] * scale / (width - 1) : 0);
        v[i].v = static_cast<uint16_t>(drawable ? vs[i] * 256 / 255 : 0);
        v[i].color = colour;
        v[i].x = static_cast<int16_t>(xs[i] + st.offset_x);
        v[i].y = static_cast<int16_t>(ys[i] + st.offset_y);
        v[i].z = -1;
        v[i].pad = 0;
    }
}

}  // namespace mira2

int32_t psx_draw_sprite(const void* prim, int32_t index, int32_t flags) {
    PsxSprite s;
    std::memcpy(&s, prim, sizeof s);
    return sprite_common(s, index, flags);
}

// A quad whose palette id has bit 15 set is not drawn and takes no slot. A full
// batch is drawn before the next quad starts it again.
int32_t psx_draw_sprite_batched(const PsxPolyFT4* q, int32_t index, int32_t flags) {
    if (q->clut & 0x8000) return index;
    PsxDrawState& st = psx_draw_state();
    if (index >= mira2::kBatchQuads) {
        psx_batch_flush(index);
        index = 0;
        st.batch_start = 0;
    }
    const ModeInfo m = mode_info(q->tpage);
    mira2::quad_vertices(batch_buffer() + index * 4, *q, m.width, m.depth, flags);
    const int16_t page = static_cast<int16_t>(q->tpage & 0x1F), clut = static_cast<int16_t>(q->clut);
    if (st.page == -1 && st.clut == -1) {
        st.page = page, st.clut = clut, st.colour_mode = m.depth;
    } else if (page != st.page || m.depth != st.colour_mode || clut != st.clut) {
        // A new run when the colour depth changes too, not only the page or
        // the palette: the palette is loaded again (16 rows for 8-bit, 1 for
        // 4-bit).
        psx_batch_flush(index);
        st.page = page, st.clut = clut, st.colour_mode = m.depth;
    }
    return index + 1;
}
