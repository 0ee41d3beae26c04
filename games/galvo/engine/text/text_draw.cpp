// The text layer's draw: each visible entry becomes primitives taken from the
// current draw buffer's primitive area, and the chain goes in at the head of
// slot 10, so the text is drawn after everything else in that slot.
#include <cstring>

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/platform/psx/prim.h"

namespace galvo {
namespace {

constexpr int kTextClutBase = 768;

// Texture edges stop at the page's last texel.
uint8_t texel_edge(int value) { return uint8_t(value > 255 ? 255 : value); }

// The next primitive of the area, or null when the area has no room for it.
template <typename Prim>
Prim* take_prim() {
    auto* prim = static_cast<Prim*>(prim_take(sizeof(Prim)));
    if (prim != nullptr) std::memset(prim, 0, sizeof(Prim));
    return prim;
}

struct Chain {
    void* first = nullptr;
    void* last = nullptr;
    void add(void* prim) {
        if (last)
            psx_prim_set_next(last, prim);
        else
            first = prim;
        last = prim;
    }
};

// A raw-textured quad from (x, y) of w x h pixels; the texture runs from
// u_left to u_right and from v to v_bottom.
bool quad(Chain& chain, const TextEntry& e, int x, int y, int w, int h, int u_left, int u_right, int v,
          int v_bottom) {
    auto* q = take_prim<PsxPolyFT4>();
    if (!q) return false;
    psx_prim_init_poly_ft4(q);
    psx_prim_set_shade_tex(q, 1);
    q->r = q->g = q->b = 0x80;
    q->x0 = q->x2 = int16_t(x);
    q->x1 = q->x3 = int16_t(x + w);
    q->y0 = q->y1 = int16_t(y);
    q->y2 = q->y3 = int16_t(y + h);
    q->u0 = q->u2 = texel_edge(u_left);
    q->u1 = q->u3 = texel_edge(u_right);
    q->v0 = q->v1 = texel_edge(v);
    q->v2 = q->v3 = texel_edge(v_bottom);
    q->tpage = uint16_t(int16_t(e.page));
    q->clut = palette_clut_id(kTextClutBase, e.attribute & 63);
    chain.add(q);
    return true;
}

// A texture-page primitive and a 16 x 16 sprite.
bool sprite(Chain& chain, const TextEntry& e, int x, int y, int u, int v) {
    DrawState& ds = draw_state();
    uint8_t* const mark = ds.prim_next.get();
    auto* page = take_prim<PsxTPagePrim>();
    auto* s = page ? take_prim<PsxSprite16>() : nullptr;
    if (!s) {
        ds.prim_next = mark;
        return false;
    }
    psx_prim_init_tpage(page, 0, 0, uint32_t(int32_t(e.page)));
    psx_prim_init_sprite16(s);
    psx_prim_set_shade_tex(s, 1);
    s->r = s->g = s->b = 0x80;
    s->x = int16_t(x);
    s->y = int16_t(y);
    s->u = uint8_t(u);
    s->v = uint8_t(v);
    s->clut = palette_clut_id(kTextClutBase, e.attribute & 63);
    chain.add(page);
    chain.add(s);
    return true;
}

}  // namespace

void text_layer_draw() {
    DrawState& ds = draw_state();
    ds.ot_layer = kTextOtSlot;
    ds.chain_first = reinterpret_cast<PsxPrim*>(ds.prim_next.get());
    if (!ds.draw_buffer) return;
    Chain chain;
    for (const TextEntry& e : text_entries) {
        if (e.page == 0) continue;
        const int u = (e.code & 15) * 16, v = e.code & 0xF0;
        const int x = e.x + ds.draw_ofs_x, y = e.y + ds.draw_ofs_y;
        bool made;
        if (e.attribute & 0x80) {
            const int scale = text_font_mode == 1 ? 1 : 16;
            const int w = e.extra1 * scale, h = e.extra2 * scale;
            if (e.attribute & 0x40)
                made = quad(chain, e, x, y, w, h, u + w - 1, u, v, v + h);
            else
                made = quad(chain, e, x, y, w, h, u, u + w, v, v + h);
        } else if (e.attribute & 0x40) {
            made = quad(chain, e, x, y, 16, 16, u + 15, u, v, v + 16);
        } else {
            made = sprite(chain, e, x, y, u, v);
        }
        if (!made) break;  // the primitive area is spent
    }
    if (chain.first) ot_chain_add(&ds.draw_buffer->ot[kTextOtSlot], chain.first, chain.last);
}

void frame_begin_text() {
    draw_buffer_select();
    text_layer_draw();
}

}  // namespace galvo
