// The ordering-table walk: each primitive of the game's table becomes engine
// commands that paint the emulated frame image. Flat kinds are drawn at once;
// textured kinds wait in the batch until a flush.
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/util/singleton.h"

namespace gu = console::gu;
using namespace psx_draw_internal;

namespace {

// Shared by the whole walk and, through psx_draw_state(), by other files: psx_border_rect reads
// the drawing offset from it. The walk puts -1 in the texture fields to mean that nothing is
// remembered.
PsxDrawState g_state;

// Copies the packet out of the table, so its alignment does not matter and a drawer may alter its
// copy without changing the game's data. T must be trivially copyable.
template <typename T>
T read_prim(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// `at` is a byte offset, not an index of 16-bit words.
uint16_t read16(const void* p, int at) {
    uint16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + at, 2);
    return v;
}

// Wraps a row into 0..239. The remainder keeps the sign of y in C++, hence the added 240: -10
// gives 230, 250 gives 10.
int16_t mod240(int16_t y) { return static_cast<int16_t>(((y % 240) + 240) % 240); }

}  // namespace

PsxDrawState& psx_draw_state() { return g_state; }

void psx_draw_offset_set(int32_t x, int32_t y) {
    g_state.offset_x = x;
    g_state.offset_y = y;
}

// The table the draw last drew for the current display-list buffer.
uint32_t* psx_ot_current_table() { return static_cast<uint32_t*>(const_cast<void*>(g_flags.last_table[g_flags.list_index])); }

// Opens the display list before any engine command is issued, then brings engine and remembered
// state to a known start, since neither can be relied on after the shell has drawn.
void psx_draw_begin() {
    g_state.page = g_state.clut = g_state.colour_mode = -1;
    g_state.batch_start = 0;
    psx_gpu_list_begin();
    // The shell's own drawing changes blend, tests and filters between
    // tables; every table starts from the layer's fixed set-up.
    fixed_setup();
    gu::Enable(gu::kBlend);
    gu::Enable(gu::kAlphaTest);
    gu::Enable(gu::kTexture2D);
    // The walk sets the engine's texture and CLUT itself: the texture
    // manager's next bind must set its slot again.
    if (CTextureMng* tm = CSharedInstance<CTextureMng>::Existing()) tm->Unbind();
    psx_draw_to_frame_image();
    psx_screen_clear();
}

// The table is remembered under the list index in force before psx_draw_begin runs;
// psx_ot_current_table reads it back by that index.
void psx_ot_draw_start(const void* table) {
    g_flags.last_table[g_flags.list_index] = table;
    psx_draw_begin();
    g_state.engine_page = g_state.engine_clut = g_state.engine_mode = -1;
}

namespace {

// Bytes a drawer reads of a packet of this code (8: the head alone).
uint32_t packet_bytes(uint8_t code) {
    // Must stay in step with the switch in psx_ot_walk_draw: a checked walk tests this many bytes
    // before the drawer reads them. A code missing here is tested for its head only. The 0x7C
    // kinds share PsxSprite8 because neither fixed-size sprite stores its size.
    switch (code) {
        case 0x28: case 0x29: case 0x2A: return sizeof(PsxPolyF4);
        case 0x2C: case 0x2D: return sizeof(PsxPolyFT4);
        case 0x60: case 0x61: case 0x62: return sizeof(PsxTile);
        case 0x64: case 0x65: case 0x66: return sizeof(PsxSprite);
        case 0x74: case 0x75: case 0x7C: case 0x7D: return sizeof(PsxSprite8);
        case 0x80: return sizeof(PsxDrawAreaPrim);
        case 0x84: case 0x88: return sizeof(PsxTPagePrim);
        case 0x90: return sizeof(PsxEnvPrim);
        default: return sizeof(PsxPrim);
    }
}

bool readable(const void* p, uint32_t bytes) { return console::is_readable(reinterpret_cast<uintptr_t>(p), bytes); }

}  // namespace

// Follows the links from first_node and hands each packet to the drawer for its code. The walk
// ends at a null node, at rules.limit nodes, which also ends a table that links back on itself,
// or, when checked, at an unreadable packet. Every one of these ends still reaches
// psx_ot_draw_finish, so an empty table completes a frame too.
void psx_ot_walk_draw(const void* first_node, const PsxOtWalkRules& rules) {
    psx_ot_draw_start(first_node);
    // Textured packets count through the batch, flat ones through the
    // shell's flat records.
    int32_t batch = 0, flat = 0;
    const auto* node = static_cast<const PsxPrim*>(first_node);
    if (rules.checked && node != nullptr && !readable(node, sizeof(PsxPrim))) node = nullptr;
    for (uint32_t visited = 0; node != nullptr && visited < rules.limit; ++visited) {
        const uint8_t code = psx_ot_node_code(node, rules.checked ? first_node : nullptr);
        if (rules.checked && !readable(node, packet_bytes(code))) break;
        // The low two bits of the code are the drawing flags, which is why neighbouring codes
        // share a drawer: 0x2C and 0x2D both go to psx_draw_poly_ft4, with flags 0 and 1.
        const int32_t flags = code & 3;
        switch (code) {
            case 0x28: case 0x29: case 0x2A: flat = psx_draw_poly_f4(node, flat, flags); break;
            case 0x2C: case 0x2D: batch = psx_draw_poly_ft4(node, batch, flags); break;
            case 0x60: case 0x61: case 0x62: flat = psx_draw_tile(node, flat, flags); break;
            case 0x64: case 0x65: case 0x66: batch = psx_draw_sprite(node, batch, flags); break;
            case 0x74: case 0x75: batch = rules.sprite8(node, batch, flags); break;
            case 0x7C: case 0x7D: batch = rules.sprite16(node, batch, flags); break;
            // This returns the flat count, not the batch count, because closing the old drawing
            // area paints its border bands as flat records.
            case 0x80: flat = psx_draw_area(node, flat, flags); break;
            case 0x83: break;
            // The result can be dropped here and for 0x88: both only store the page word and
            // return the index unchanged.
            case 0x84: psx_prim_apply_tpage(node, batch, flags); break;
            case 0x88: psx_prim_apply_draw_mode(node, batch, flags); break;
            case 0x90: batch = psx_prim_apply_env(node, batch, flags); break;
            default:
                // An unknown code first draws the textured pieces still waiting, then forgets the
                // remembered texture, so the next textured piece starts afresh.
                batch = psx_batch_flush(batch);
                g_state.page = g_state.clut = g_state.colour_mode = -1;
                break;
        }
        node = psx_ot_walk_next(node);
    }
    psx_ot_draw_finish(batch, flat);
}

// Walks without readability tests, so every linked packet must be readable. The rules name the
// 8-pixel drawer first and the 16-pixel one second.
SHELL_REPLACEABLE void psx_ot_draw(const void* first_node) {
    static constexpr PsxOtWalkRules kShellWalk{psx_draw_sprite8, psx_draw_sprite16, kPsxOtWalkLimit, false};
    psx_ot_walk_draw(first_node, kShellWalk);
}

// The bands come before the composition because they belong to the emulated frame image.
// psx_draw_area paints bands only when a new area replaces an old one, so the last area of the
// table gets its bands here.
void psx_ot_draw_close(int32_t textured_count, int32_t flat_count) {
    psx_draw_border_bands(flat_count);
    psx_frame_compose(textured_count, psx_display_width(), psx_display_height());
    scene_manager_update();
    psx_pad_update();
    gu::Enable(gu::kTexture2D);
    gu::Disable(gu::kDepthTest);
}

// The flush is evaluated as an argument, before the close begins. Waiting textured pieces are
// therefore drawn first, and the border bands then cover whatever ran past the drawing area.
void psx_ot_draw_finish(int32_t batch_index, int32_t flat_count) {
    psx_ot_draw_close(psx_batch_flush(batch_index), flat_count);
    psx_frame_finish();
}

// The environment goes first because sprites take their page, and the bands their area, from the
// current one. A null env leaves the current one in force.
void psx_ot_draw_env(const void* table, PsxDrawEnv* env) {
    psx_draw_env_put(env);
    psx_ot_draw(table);
}

// Unlike tiles, the colour channels go in unchanged; only alpha depends on the flags.
SHELL_REPLACEABLE int32_t psx_draw_poly_f4(const void* prim, int32_t index, int32_t flags) {
    const auto p = read_prim<PsxPolyF4>(prim);
    const int32_t xs[4] = {p.x0, p.x1, p.x2, p.x3}, ys[4] = {p.y0, p.y1, p.y2, p.y3};
    draw_flat(xs, ys, rgba(p.r, p.g, p.b, (flags & kPsxFlagSemiTrans) ? 0x80 : 0xFF));
    return index + 1;
}

// Corners run top left, top right, bottom left, bottom right. Channels are doubled and capped: 100
// becomes 200, and 128 or more becomes 255.
int32_t psx_draw_tile(const void* prim, int32_t index, int32_t flags) {
    const auto t = read_prim<PsxTile>(prim);
    const int32_t xs[4] = {t.x, t.x + t.w, t.x, t.x + t.w}, ys[4] = {t.y, t.y, t.y + t.h, t.y + t.h};
    draw_flat(xs, ys, rgba(doubled(t.r), doubled(t.g), doubled(t.b), (flags & kPsxFlagSemiTrans) ? 0x80 : 0xFF));
    return index + 1;
}

// Bits 7-8 of the page word give the colour mode. A page is 64 words of 16 bits wide, which makes
// 256 texels at 4 bits, 128 at 8 bits and 64 at 16 bits. Mode 3 yields 0, which callers must not
// divide by.
int32_t psx_page_texel_width(uint16_t tpage) {
    switch ((tpage >> 7) & 3) {
        case 0: return 256;
        case 1: return 128;
        case 2: return 64;
        default: return 0;
    }
}

// Splits a quad whose texture runs past its page into side-by-side pieces, one page each. With
// 128-texel pages, x 0..200 and u 0..200 become x 0..128 with u 0..128, then x 128..200 with u
// 0..72 on the next page. Screen x is cut by the same count as u, so one texel is taken as one
// pixel.
int32_t psx_poly_ft4_page_pieces(PsxPolyFT4 q, int32_t index, int32_t flags, bool stop_when_whole) {
    const int32_t w = psx_page_texel_width(q.tpage);
    if (w == 0) return index;
    const int32_t pieces = 256 / w;
    // 128 is the neutral colour: doubled() turns it into 255, full brightness.
    if (flags & kPsxFlagRawTexture) q.r = q.g = q.b = 128;
    int32_t excess = 0, drawn = 0;
    for (int32_t i = 0; i < pieces; ++i) {
        const bool cut = q.u1 > w;
        if (cut) {
            excess = q.u1 - w;
            drawn = w - q.u0;
            q.u1 = q.u3 = static_cast<uint8_t>(w);
            q.x1 = static_cast<int16_t>(q.x1 - excess);
            q.x3 = static_cast<int16_t>(q.x3 - excess);
        }
        index = psx_draw_sprite_batched(&q, index, flags);
        if (!cut && stop_when_whole) break;
        q.tpage = static_cast<uint16_t>(q.tpage + 1);
        // The left corners must move first, since the right ones are rebuilt from them as left
        // plus excess.
        q.x0 = static_cast<int16_t>(q.x0 + drawn);
        q.x2 = static_cast<int16_t>(q.x2 + drawn);
        q.x1 = static_cast<int16_t>(q.x0 + excess);
        q.x3 = static_cast<int16_t>(q.x2 + excess);
        q.u0 = q.u2 = 0;
        q.u1 = q.u3 = static_cast<uint8_t>(excess);
    }
    return index;
}

SHELL_REPLACEABLE int32_t psx_draw_poly_ft4(const void* prim, int32_t index, int32_t flags) {
    return psx_poly_ft4_page_pieces(read_prim<PsxPolyFT4>(prim), index, flags, false);
}

namespace {

// Sprite packets carry no page word, so the page comes from the current environment, as last set
// by a page, mode or environment packet. The sprite is then turned into an upright textured quad
// for the batch.
int32_t sprite_common(PsxSprite s, int32_t index, int32_t flags) {
    uint16_t tpage = psx_current_draw_env().tpage;
    const int32_t page_w = psx_page_texel_width(tpage);
    int32_t u = s.u, v = s.v, w = s.w, h = s.h;
    // A start column past the page's edge belongs to the next page: on a 128-texel page, u 150
    // becomes u 22 one page on.
    if (u >= page_w) {
        tpage = static_cast<uint16_t>(tpage + 1);
        u -= page_w;
    }
    // Bits 5-6 hold the blend mode, which means nothing to an opaque sprite.
    if (!(flags & kPsxFlagSemiTrans)) tpage = static_cast<uint16_t>(tpage & ~0x60);
    // The far edge must fit in a byte, or it would wrap to 0. With u 250 and w 16 the width
    // becomes 5 and the edge 255. The corners below use the reduced size, so the sprite shrinks on
    // screen rather than stretching.
    if (u + w >= 256) w = 255 - u;
    if (v + h >= 256) h = 255 - v;
    if (flags & kPsxFlagRawTexture) s.r = s.g = s.b = 128;
    PsxPolyFT4 q{};
    q.r = s.r, q.g = s.g, q.b = s.b, q.code = s.code;
    q.x0 = s.x, q.y0 = s.y;
    q.x1 = static_cast<int16_t>(s.x + w), q.y1 = s.y;
    q.x2 = s.x, q.y2 = static_cast<int16_t>(s.y + h);
    q.x3 = q.x1, q.y3 = q.y2;
    q.u0 = q.u2 = static_cast<uint8_t>(u);
    q.u1 = q.u3 = static_cast<uint8_t>(u + w);
    q.v0 = q.v1 = static_cast<uint8_t>(v);
    q.v2 = q.v3 = static_cast<uint8_t>(v + h);
    q.clut = s.clut;
    q.tpage = tpage;
    return psx_draw_sprite_batched(&q, index, flags);
}

// Widens a fixed-size sprite packet to the general record, so that all sprite kinds share
// sprite_common.
PsxSprite sized(const void* prim, int16_t size) {
    const auto s8 = read_prim<PsxSprite8>(prim);
    PsxSprite s{};
    s.r = s8.r, s.g = s8.g, s.b = s8.b, s.code = s8.code;
    s.x = s8.x, s.y = s8.y, s.u = s8.u, s.v = s8.v, s.clut = s8.clut;
    s.w = s.h = size;
    return s;
}

}  // namespace

SHELL_REPLACEABLE int32_t psx_draw_sprite(const void* prim, int32_t index, int32_t flags) {
    return sprite_common(read_prim<PsxSprite>(prim), index, flags);
}
int32_t psx_draw_sprite8(const void* prim, int32_t index, int32_t flags) {
    return sprite_common(sized(prim, 8), index, flags);
}
int32_t psx_draw_sprite16(const void* prim, int32_t index, int32_t flags) {
    return sprite_common(sized(prim, 16), index, flags);
}

// The bands must be drawn before the clip changes, because psx_border_rect reads the current one.
// The new area's y wraps, so an area at row 240 lands on row 0 of the frame image.
SHELL_REPLACEABLE int32_t psx_draw_area(const void* prim, int32_t index, int32_t) {
    index = psx_draw_border_bands(index);
    PsxRect r = read_prim<PsxDrawAreaPrim>(prim).area;
    r.y = mod240(r.y);
    psx_current_draw_env().clip = r;
    return index;
}

// Only stores the word that follows the 8-byte head. It affects later sprites; textured polygons
// carry their own page word.
int32_t psx_prim_apply_tpage(const void* prim, int32_t index, int32_t) {
    psx_current_draw_env().tpage = read16(prim, 8);
    return index;
}

int32_t psx_prim_apply_draw_mode(const void* prim, int32_t index, int32_t) {
    psx_current_draw_env().tpage = read16(prim, 8);
    return index;
}

// Replaces page and drawing area together from consecutive halfwords: page at byte 8, then x, y, w
// and h from byte 10. It paints no border bands for the area it replaces.
SHELL_REPLACEABLE int32_t psx_prim_apply_env(const void* prim, int32_t index, int32_t) {
    PsxDrawEnv& env = psx_current_draw_env();
    env.tpage = read16(prim, 8);
    env.clip = {static_cast<int16_t>(read16(prim, 10)), mod240(static_cast<int16_t>(read16(prim, 12))),
                static_cast<int16_t>(read16(prim, 14)), static_cast<int16_t>(read16(prim, 16))};
    return index;
}

void psx_draw_state_reset() { g_state = PsxDrawState{}; }
