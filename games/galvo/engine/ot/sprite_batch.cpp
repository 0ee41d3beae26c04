// Textured sprites batched per page slot and CLUT in the current buffer's
// vertex area, drawn from the engine's page and CLUT stores; the sprite
// primitives' conversion and the drawing-area primitive.
#include <algorithm>
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/modules.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/psx/texture_cache.h"

namespace gu = console::gu;
using psx_draw_internal::batch_buffer;
using psx_draw_internal::doubled;
using psx_draw_internal::rgba;

namespace galvo {
namespace {

SpriteBatch g_batch;

// The colour-mode value and texture width of a page word's mode bits.
struct PageMode {
    int32_t value;
    int32_t width;
};
constexpr PageMode kPageModes[4] = {{4, 256}, {8, 128}, {-1, 64}, {-1, 0}};
PageMode page_mode(uint16_t word) { return kPageModes[(word >> 7) & 3]; }

int16_t mod240(int16_t y) { return static_cast<int16_t>(((y % 240) + 240) % 240); }

// The page's texels as the graphics engine samples them: its texture-cache
// copy when there is one, else its slot of the page store.
const void* texture_page_data(int32_t slot) {
    if (const uint8_t* copy = psx_texture_cache_find(slot)) return copy;
    return vram_page(slot);
}

}  // namespace

SpriteBatch& sprite_batch() { return g_batch; }

int32_t sprite_prim_draw(const PsxSprite& s, int32_t index, int32_t flags) {
    uint16_t word = psx_current_draw_env().tpage;
    const int32_t width = page_mode(word).width;
    int32_t u = s.u;
    if (u >= width) {
        word = static_cast<uint16_t>(word + 1);
        u -= width;
    }
    if (!(flags & kPsxFlagSemiTrans)) word = static_cast<uint16_t>(word & ~0x60);
    const int32_t u1 = std::min(u + s.w, 255), v1 = std::min(s.v + s.h, 255);
    PsxPolyFT4 q{};
    q.code = s.code;
    q.r = q.g = q.b = 128;
    if (!(flags & kPsxFlagRawTexture)) q.r = s.r, q.g = s.g, q.b = s.b;
    q.x0 = q.x2 = s.x;
    q.x1 = q.x3 = static_cast<int16_t>(s.x + s.w);
    q.y0 = q.y1 = s.y;
    q.y2 = q.y3 = static_cast<int16_t>(s.y + s.h);
    q.u0 = q.u2 = static_cast<uint8_t>(u);
    q.u1 = q.u3 = static_cast<uint8_t>(u1);
    q.v0 = q.v1 = s.v;
    q.v2 = q.v3 = static_cast<uint8_t>(v1);
    q.clut = s.clut;
    q.tpage = word;
    return sprite_batch_add(&q, index, flags);
}

int32_t sprite_batch_add(const PsxPolyFT4* q, int32_t index, int32_t flags) {
    if (q->clut >= kClutSlots) return index;
    // A full vertex area is drawn before it is written again.
    if (index >= kBatchPieces) {
        sprite_batch_flush(index);
        index = 0;
        g_batch.start = 0;
    }
    const PsxDrawState& st = psx_draw_state();
    const uint32_t colour = rgba(doubled(q->r), doubled(q->g), doubled(q->b), (flags & kPsxFlagSemiTrans) ? 0x80 : 0xFF);
    const int16_t xs[4] = {q->x0, q->x1, q->x2, q->x3}, ys[4] = {q->y0, q->y1, q->y2, q->y3};
    const uint8_t us[4] = {q->u0, q->u1, q->u2, q->u3}, vs[4] = {q->v0, q->v1, q->v2, q->v3};
    gu::VertexTexColor16* v = batch_buffer() + index * 4;
    for (int i = 0; i < 4; ++i) {
        v[i].u = us[i];
        v[i].v = vs[i];
        v[i].color = colour;
        v[i].x = static_cast<int16_t>(xs[i] + st.offset_x);
        v[i].y = static_cast<int16_t>(ys[i] + st.offset_y);
        v[i].z = -1;
        v[i].pad = 0;
    }
    // Only a page word that is its bare slot (4-bit, no blend bits) and the
    // same CLUT continue a batch.
    const bool set = g_batch.page != -1 && g_batch.clut != -1;
    if (!set || q->tpage != g_batch.page || q->clut != g_batch.clut) sprite_batch_flush(index);
    g_batch.page = q->tpage & 0x1F;
    g_batch.clut = q->clut;
    g_batch.mode = page_mode(q->tpage).value;
    return index + 1;
}

int32_t sprite_batch_flush(int32_t end) {
    SpriteBatch& b = g_batch;
    if (end <= b.start) return end;
    const int32_t first = b.start, count = end - first;
    b.start = end;
    if (b.page == -1 || b.clut == -1 || b.mode == -1) return end;
    const bool four = b.mode == 4;
    const int32_t slots = four ? 1 : 16;
    // A 256-colour table needs 16 slots inside the store.
    if (b.clut + slots > kClutSlots) return end;
    const void* texels = texture_page_data(b.page);
    if (texels == nullptr) return end;
    // The engine holds a CLUT and a page at one colour depth: either changing
    // loads again.
    const int32_t clut_key = b.clut | b.mode << 16, page_key = b.page | b.mode << 16;
    if (clut_key != b.loaded_clut) {
        const uint16_t* colours = clut_slot(b.clut);
        console::DcacheWritebackRange(colours, static_cast<uint32_t>(slots * 32));
        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
        gu::ClutLoad(slots, colours);
        b.loaded_clut = clut_key;
    }
    if (page_key != b.bound_page) {
        console::DcacheWritebackRange(texels, kPageBytes);
        const int32_t texel_width = four ? 256 : 128;
        gu::TexMode(four ? gu::kPsmT4 : gu::kPsmT8, 0, 0, 1);
        gu::TexImage(0, texel_width, 256, texel_width, texels);
        gu::TexFlush();
        b.bound_page = page_key;
    }
    const gu::VertexTexColor16* v = batch_buffer() + first * 4;
    console::DcacheWritebackRange(v, static_cast<uint32_t>(count * 64));
    gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, count, nullptr, v);
    return end;
}

int32_t draw_area_prim(const void* prim, int32_t count) {
    count = psx_draw_border_bands(count);
    PsxDrawAreaPrim area;
    std::memcpy(&area, prim, sizeof area);
    area.area.y = mod240(area.area.y);
    psx_current_draw_env().clip = area.area;
    return count;
}

}  // namespace galvo

int32_t psx_draw_sprite_batched(const PsxPolyFT4* quad, int32_t index, int32_t flags) {
    return galvo::sprite_batch_add(quad, index, flags);
}

int32_t psx_draw_area(const void* prim, int32_t index, int32_t) { return galvo::draw_area_prim(prim, index); }
