// The module's forms of the Gs sorts: each builds 48-byte quads (quads.h) at
// the packet cursor and links them at entry 2^length - priority.
#include <utility>

#include "games/fennimor/port/quads.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace {

using fennimor::FenPolyFT4;

FenPolyFT4* quad_at(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    auto* q = static_cast<FenPolyFT4*>(psx_gs_packet_take(sizeof(FenPolyFT4)));
    *q = {};
    psx_prim_init_poly_ft4(reinterpret_cast<PsxPolyFT4*>(q));
    q->r = r, q->g = g, q->b = b;
    q->p0.x = q->p2.x = static_cast<int16_t>(x);
    q->p1.x = q->p3.x = static_cast<int16_t>(x + w);
    q->p0.y = q->p1.y = static_cast<int16_t>(y);
    q->p2.y = q->p3.y = static_cast<int16_t>(y + h);
    return q;
}

void set_edges(FenPolyFT4* q, int left, int top, int right, int bottom) {
    q->p0.u = q->p2.u = static_cast<uint16_t>(left);
    q->p1.u = q->p3.u = static_cast<uint16_t>(right);
    q->p0.v = q->p1.v = static_cast<uint16_t>(top);
    q->p2.v = q->p3.v = static_cast<uint16_t>(bottom);
}

FenPolyFT4* sprite_quad(const PsxGsSprite* s) {
    FenPolyFT4* q = quad_at(s->x, s->y, s->w, s->h, s->r, s->g, s->b);
    q->clut = psx_clut_id(s->clut_x, s->clut_y);
    q->tpage = s->tpage;
    return q;
}

void link(PsxGsOt* table, int32_t priority, FenPolyFT4* q) { psx_ot_add_prim(psx_gs_ot_entry(table, priority), q); }

}  // namespace

extern "C" {

// An edge that reaches 256 stops one texel short of it.
void psx_gs_sort_sprite(const PsxGsSprite* s, PsxGsOt* table, int32_t priority) {
    FenPolyFT4* q = sprite_quad(s);
    const int right = s->u + s->w >= 256 ? s->u + s->w - 1 : s->u + s->w;
    const int bottom = s->v + s->h >= 256 ? s->v + s->h - 1 : s->v + s->h;
    set_edges(q, s->u, s->v, right, bottom);
    link(table, priority, q);
}

// The edges as they are (an edge at 256 stays 256), swapped by the mirror bits.
void psx_gs_sort_sprite_flip(const PsxGsSprite* s, PsxGsOt* table, int32_t priority) {
    FenPolyFT4* q = sprite_quad(s);
    int left = s->u, right = s->u + s->w, top = s->v, bottom = s->v + s->h;
    if ((s->attribute >> 23) & 1) std::swap(left, right);
    if ((s->attribute >> 22) & 1) std::swap(top, bottom);
    set_edges(q, left, top, right, bottom);
    link(table, priority, q);
}

// The map's cells that the scroll window touches, one quad each; an index
// outside the cell array names no cell.
void psx_gs_sort_tiled_bg(const PsxGsTiledBg* bg, PsxGsOt* table, int32_t priority) {
    if (bg->map == 0) return;
    const auto* map = static_cast<const PsxGsMap*>(psx_link_target(bg->map));
    const auto* cells = static_cast<const PsxGsCell*>(psx_link_target(map->cells));
    const auto* index = static_cast<const int16_t*>(psx_link_target(map->index));
    const int cw = map->cell_w, ch = map->cell_h;
    const int across = map->across & 0xFF, down = map->down & 0xFF;
    const int left = bg->x - bg->scroll_x - bg->w / 2;
    const int top = bg->y - bg->scroll_y - bg->h / 2;
    for (int i = 0; i < down; ++i) {
        if (i * ch < bg->scroll_y || i * ch > bg->scroll_y + bg->h) continue;
        for (int j = 0; j < across; ++j) {
            if (j * cw > bg->scroll_x + bg->w || (j + 1) * cw < bg->scroll_x) continue;
            const int16_t k = index[i * across + j];
            if (k < 0 || k >= across * down) continue;
            const PsxGsCell& cell = cells[k];
            FenPolyFT4* q = quad_at(left + j * cw, top + i * ch, cw, ch, bg->r, bg->g, bg->b);
            set_edges(q, cell.u, cell.v, cell.u + cw, cell.v + ch);
            q->clut = psx_clut_id((cell.clut & 63) * 16, cell.clut >> 6);
            const int t = cell.tpage;
            q->tpage = psx_tpage_id(t >> 7 & 3, t >> 5 & 3, (t & 15) * 64, (t & 0x10) * 16 + (t & 0x800) / 4);
            link(table, priority, q);
        }
    }
}

}  // extern "C"
