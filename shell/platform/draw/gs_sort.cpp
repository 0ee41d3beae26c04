// The Gs packet area and the sorts that build primitives in it and link them
// into Gs ordering tables.
#include <cstring>
#include <utility>

#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/replaceable.h"

namespace {

// Tables of more entries than this are not built (2^length must stay a count).
constexpr uint32_t kMaxLength = 24;

// The area belongs to whoever sets the base. The offset counts bytes and is shared by all the
// sorts and psx_gs_packet_take; setting a new base does not rewind it, clearing a table does.
uint8_t* g_packet_base = nullptr;
uint32_t g_packet_offset = 0;

// Takes the next sizeof(T) bytes without initialising them, so each caller must run the matching
// psx_prim_init function or fill the record itself.
template <typename T>
T* next_packet() {
    T* p = reinterpret_cast<T*>(g_packet_base + g_packet_offset);
    g_packet_offset += sizeof(T);
    return p;
}

// The entry of a priority: 2^length - priority, kept inside the table.
uint32_t* entry_of(PsxGsOt* table, int32_t priority) {
    // A length above the limit counts as a single entry, so every priority lands on entry 0.
    const int64_t count = int64_t{1} << (table->length <= kMaxLength ? table->length : 0);
    // With length 4 there are 16 entries: priority 1 gives entry 15 and 16 gives entry 0, while 0
    // and 20 are pulled in to 15 and 0. The 64-bit type keeps the subtraction from overflowing for
    // extreme priorities.
    int64_t i = count - priority;
    if (i < 0) i = 0;
    if (i > count - 1) i = count - 1;
    return static_cast<uint32_t*>(psx_link_target(table->tag)) + i;
}

// Corners run top left, top right, bottom left, bottom right. Texture coordinates, page and CLUT
// are left to the caller.
PsxPolyFT4* textured_quad(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    PsxPolyFT4* q = next_packet<PsxPolyFT4>();
    psx_prim_init_poly_ft4(q);
    q->r = r;
    q->g = g;
    q->b = b;
    q->x0 = q->x2 = static_cast<int16_t>(x);
    q->x1 = q->x3 = static_cast<int16_t>(x + w);
    q->y0 = q->y1 = static_cast<int16_t>(y);
    q->y2 = q->y3 = static_cast<int16_t>(y + h);
    return q;
}

// Coordinates keep only their low 8 bits, so an end of 256 would become 0.
void set_uv(PsxPolyFT4* q, int u0, int v0, int u1, int v1) {
    q->u0 = q->u2 = static_cast<uint8_t>(u0);
    q->u1 = q->u3 = static_cast<uint8_t>(u1);
    q->v0 = q->v1 = static_cast<uint8_t>(v0);
    q->v2 = q->v3 = static_cast<uint8_t>(v1);
}

// The texture extent is separate from the sprite's size, so a caller can trim the texels read
// without changing the size on screen.
PsxPolyFT4* sprite_quad(const PsxGsSprite* s, int w_tex, int h_tex) {
    PsxPolyFT4* q = textured_quad(s->x, s->y, s->w, s->h, s->r, s->g, s->b);
    set_uv(q, s->u, s->v, s->u + w_tex, s->v + h_tex);
    q->tpage = s->tpage;
    q->clut = psx_clut_id(s->clut_x, s->clut_y);
    return q;
}

}  // namespace

extern "C" {

void* psx_gs_packet_take(uint32_t bytes) {
    void* p = g_packet_base + g_packet_offset;
    g_packet_offset += bytes;
    return p;
}
uint32_t* psx_gs_ot_entry(PsxGsOt* table, int32_t priority) { return entry_of(table, priority); }

void* psx_gs_packet_base() { return g_packet_base; }
void psx_gs_set_packet_base(void* address) {
    g_packet_base = static_cast<uint8_t*>(address);
}
uint32_t psx_gs_packet_offset() { return g_packet_offset; }

// Also rewinds the packet area: later sorts overwrite packets built before this call, so a table
// still to be drawn from the same area must be drawn first.
void psx_gs_clear_ot(int32_t, int32_t, PsxGsOt* table) {
    table->tag = table->org;
    if (table->length <= kMaxLength)
        psx_ot_clear(static_cast<uint32_t*>(psx_link_target(table->org)), int32_t{1} << table->length);
    g_packet_offset = 0;
}

void psx_gs_sort_box(const PsxGsBox* box, PsxGsOt* table, int32_t priority) {
    uint32_t* entry = entry_of(table, priority);
    PsxPolyF4* q = next_packet<PsxPolyF4>();
    psx_prim_init_poly_f4(q);
    q->x0 = q->x2 = box->x;
    q->x1 = q->x3 = static_cast<int16_t>(box->x + box->w);
    q->y0 = q->y1 = box->y;
    q->y2 = q->y3 = static_cast<int16_t>(box->y + box->h);
    q->r = box->r;
    q->g = box->g;
    q->b = box->b;
    // Bit 30 asks for blending and bits 28 and 29 choose the mode: 0x60000000 gives semi with
    // blend 2.
    const bool semi = (box->attribute >> 30 & 1) != 0;
    const uint32_t blend = box->attribute >> 28 & 3;
    if (semi && blend == 0) psx_prim_set_semi_trans(q, 1);
    psx_ot_add_prim(entry, q);
    if (semi) {
        // Linked after the quad, so drawn before it: the quad takes its blend.
        PsxTPagePrim* mode = next_packet<PsxTPagePrim>();
        // The blend sits in bits 5 and 6 of the page word, so mode 2 becomes 0x40.
        psx_prim_init_draw_mode(mode, 0, 0, blend << 5);
        psx_ot_add_prim(entry, mode);
    }
}

SHELL_REPLACEABLE void psx_gs_sort_sprite(const PsxGsSprite* sprite, PsxGsOt* table, int32_t priority) {
    uint32_t* entry = entry_of(table, priority);
    // Keeps the end coordinate within a byte: u 240 with width 16 would end at 256 and wrap to 0,
    // so 15 texels are used and the end is 255. The quad is still drawn 16 wide.
    const int w = sprite->u + sprite->w >= 256 ? sprite->w - 1 : sprite->w;
    const int h = sprite->v + sprite->h >= 256 ? sprite->h - 1 : sprite->h;
    psx_ot_add_prim(entry, sprite_quad(sprite, w, h));
}

SHELL_REPLACEABLE void psx_gs_sort_sprite_flip(const PsxGsSprite* sprite, PsxGsOt* table, int32_t priority) {
    uint32_t* entry = entry_of(table, priority);
    PsxPolyFT4* q = sprite_quad(sprite, sprite->w, sprite->h);
    // Only texture coordinates are exchanged, so the picture mirrors in place: bit 23 swaps left
    // and right, bit 22 top and bottom.
    if (sprite->attribute >> 23 & 1) {
        std::swap(q->u0, q->u1);
        std::swap(q->u2, q->u3);
    }
    if (sprite->attribute >> 22 & 1) {
        std::swap(q->v0, q->v2);
        std::swap(q->v1, q->v3);
    }
    psx_ot_add_prim(entry, q);
}

// Cells whose index is negative name no cell and are left out.
SHELL_REPLACEABLE void psx_gs_sort_tiled_bg(const PsxGsTiledBg* bg, PsxGsOt* table, int32_t priority) {
    if (bg->map == 0) return;
    uint32_t* entry = entry_of(table, priority);
    const auto* map = static_cast<const PsxGsMap*>(psx_link_target(bg->map));
    const auto* cells = static_cast<const PsxGsCell*>(psx_link_target(map->cells));
    const auto* index = static_cast<const int16_t*>(psx_link_target(map->index));
    const int cw = map->cell_w, ch = map->cell_h;
    const int across = map->across & 0xFF, down = map->down & 0xFF;
    // The background's x and y mark the centre of its window: x 160, width 320 and no scroll put
    // column 0 at 0.
    const int sx = bg->x - bg->scroll_x - bg->w / 2;
    const int sy = bg->y - bg->scroll_y - bg->h / 2;
    for (int i = 0; i < down; ++i) {
        const int top = i * ch;
        if (top < bg->scroll_y || top > bg->scroll_y + bg->h) continue;
        for (int j = 0; j < across; ++j) {
            // Columns that touch the window are kept whole, not cut: with 16-wide cells and scroll
            // 8, column 0 is drawn starting 8 left of the window's edge.
            if (j * cw > bg->scroll_x + bg->w || (j + 1) * cw < bg->scroll_x) continue;
            // The index runs row by row: with 20 cells across, row 2, column 3 is element 43.
            const int16_t k = index[i * across + j];
            if (k < 0) continue;
            const PsxGsCell& cell = cells[k];
            PsxPolyFT4* q = textured_quad(sx + j * cw, sy + i * ch, cw, ch, bg->r, bg->g, bg->b);
            set_uv(q, cell.u, cell.v, cell.u + cw, cell.v + ch);
            // The low six bits are x in steps of 16, the rest is y: 1923 gives x 48, y 480.
            q->clut = psx_clut_id((cell.clut & 63) * 16, cell.clut >> 6);
            const int t = cell.tpage;
            // Unpacks the page word: bits 7-8 depth, 5-6 blend, 0-3 x in steps of 64, bit 4 adds
            // 256 to y and bit 11 adds 512. So 0x81 gives depth 1, blend 0, x 64, y 0.
            q->tpage = psx_tpage_id(t >> 7 & 3, t >> 5 & 3, (t & 15) * 64, (t & 0x10) * 16 + (t & 0x800) / 4);
            psx_ot_add_prim(entry, q);
        }
    }
}

int32_t psx_gs_tim_info(const void* flag_word, PsxGsImageInfo* info) {
    *info = {};
    const auto* f = static_cast<const uint8_t*>(flag_word);
    uint32_t flag, clut_length;
    std::memcpy(&flag, f, 4);
    std::memcpy(&clut_length, f + 4, 4);
    // The length counts its own word and the rectangle, 12 bytes in all. Anything shorter fails,
    // with info left zeroed.
    if (clut_length < 12) return -1;
    info->mode = static_cast<int32_t>(flag & 0x0F);
    PsxRect r;
    std::memcpy(&r, f + 8, sizeof r);
    info->clut_x = r.x, info->clut_y = r.y, info->clut_w = r.w, info->clut_h = r.h;
    info->clut_data = psx_link_to(f + 16);
    // The image block follows the CLUT block at its length rounded down to a
    // whole word, as the platform layer's reader and size check place it: a
    // TIM that passes the check is read inside it, and a word-aligned TIM
    // gives word-aligned image data.
    const uint8_t* image = f + 4 + (clut_length & ~3u);
    // The image block has the same layout: length word, rectangle, then pixels. A CLUT length of
    // 44 puts the block at byte 48, its rectangle at 52 and its pixels at 60.
    std::memcpy(&r, image + 4, sizeof r);
    info->image_x = r.x, info->image_y = r.y, info->image_w = r.w, info->image_h = r.h;
    info->image_data = psx_link_to(image + 12);
    return 0;
}

}  // extern "C"
