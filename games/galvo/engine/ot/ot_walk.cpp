// The ordering-table walk: each primitive linked into the table becomes
// graphics-engine work on the frame image (flat kinds at once, textured kinds
// through the sprite batch), then the frame's end: borders, composition,
// the scene manager's and the pads' steps, the list closed.
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "games/galvo/engine/ot/ot.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"

namespace gu = console::gu;

namespace galvo {
namespace {

constexpr uint32_t kLowestLink = 0x08000000;
constexpr uint32_t kHighestLink = 0x0F000000;

template <typename T>
T read_prim(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

PsxSprite fixed_size(const void* prim, int16_t size) {
    const auto s8 = read_prim<PsxSprite8>(prim);
    PsxSprite s{};
    s.r = s8.r, s.g = s8.g, s.b = s8.b, s.code = s8.code;
    s.x = s8.x, s.y = s8.y, s.u = s8.u, s.v = s8.v, s.clut = s8.clut;
    s.w = s.h = size;
    return s;
}

// The link words of a walk: packet lengths in the top byte (2-7) become the
// segment byte, which follows the walk across a 16 MB boundary.
struct LinkWalk {
    uint32_t segment;
    uint32_t previous = 0;
    // The address `link` names, or 0 where the walk ends.
    uint32_t next(uint32_t link) {
        if ((previous & 0x08F00000u) == 0x08F00000u && (link & 0x09F00000u) == 0x09000000u)
            segment = (previous >> 24) + 1;
        const uint32_t top = link >> 24;
        if (top >= 2 && top <= 7) link = (link & 0x00FFFFFFu) | (segment & 0xFF) << 24;
        previous = link;
        if (static_cast<int32_t>(link) < static_cast<int32_t>(kLowestLink) || link > kHighestLink) return 0;
        // A link naming no readable record of console memory ends the walk.
        if ((link & 3u) != 0 || !console::is_readable(link, sizeof(PsxPrim))) return 0;
        return link;
    }
};

void walk(const uint32_t* table, int32_t& textured, int32_t& flats) {
    SpriteBatch& batch = sprite_batch();
    const uint32_t head = psx_link_to(table);
    LinkWalk links{head >> 24};
    uint32_t at = links.next(head);
    for (uint32_t visited = 0; at != 0 && visited < kPsxOtWalkLimit; ++visited) {
        const void* node = psx_link_target(at);
        const uint8_t code = psx_ot_node_code(node, table);
        const int32_t flags = code & 3;
        switch (code) {
            case 0x28: case 0x29: case 0x2A: flats = psx_draw_poly_f4(node, flats, flags); break;
            case 0x2C: case 0x2D:
                textured = psx_poly_ft4_page_pieces(read_prim<PsxPolyFT4>(node), textured, flags, false);
                break;
            case 0x60: case 0x61: case 0x62: flats = psx_draw_tile(node, flats, flags); break;
            case 0x64: case 0x65: case 0x66:
                textured = sprite_prim_draw(read_prim<PsxSprite>(node), textured, flags);
                break;
            case 0x74: case 0x75: textured = sprite_prim_draw(fixed_size(node, 8), textured, flags); break;
            case 0x7C: case 0x7D: textured = sprite_prim_draw(fixed_size(node, 16), textured, flags); break;
            case 0x80: flats = draw_area_prim(node, flats); break;
            case 0x83: break;
            case 0x84: case 0x88: psx_prim_apply_tpage(node, textured, flags); break;
            case 0x90: psx_prim_apply_env(node, textured, flags); break;
            default:
                // Every table entry lands here: primitives of different
                // entries never share a draw.
                textured = sprite_batch_flush(textured);
                batch.page = batch.clut = batch.mode = -1;
                break;
        }
        const uint32_t link = static_cast<const PsxPrim*>(node)->link;
        if (link == 0) break;
        at = links.next(link);
    }
}

}  // namespace

void ot_draw(const uint32_t* table) {
    psx_ot_draw_start(table);
    SpriteBatch& batch = sprite_batch();
    batch = SpriteBatch{};
    int32_t textured = 0, flats = 0;
    if (table != nullptr && (frame_swap_flag == 1 || settings_wallpaper_set() == 0)) {
        walk(table, textured, flats);
        textured = sprite_batch_flush(textured);
    }
    psx_ot_draw_close(textured, flats);
    psx_gpu_list_end();
}

}  // namespace galvo

void psx_ot_draw(const void* first_node) { galvo::ot_draw(static_cast<const uint32_t*>(first_node)); }
