// The ordering-table walk that MIRA2 and the later modules share: each packet
// of the game's table becomes engine drawing into the emulated frame image,
// textured kinds through the batch (textured.cpp; the four-corner packet, the
// batch's flush and the environment packet are each module's own forms),
// flat kinds through the shell's flat records; then the frame is composed and
// the frame's list closed. The walk is bounded:
// it stops at a link that names no readable record, at a packet whose bytes do
// not all lie in readable console memory, and after kOtWalkLimit packets, so a
// damaged or looping chain ends the frame instead of hanging it.
#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/platform/draw.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"

namespace {

// Bytes a drawer reads of a packet of this code (8: the head alone).
uint32_t packet_bytes(uint8_t code) {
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

void psx_ot_draw(const void* first_node) {
    psx_ot_draw_start(first_node);
    PsxDrawState& st = psx_draw_state();
    int32_t batch = 0, flat = 0;
    const auto* node = static_cast<const PsxPrim*>(first_node);
    if (node != nullptr && !readable(node, sizeof(PsxPrim))) node = nullptr;
    for (uint32_t visited = 0; node != nullptr && visited < mira2::kOtWalkLimit; ++visited) {
        const uint8_t code = psx_ot_node_code(node, first_node);
        if (!readable(node, packet_bytes(code))) break;
        const int32_t flags = code & 3;
        switch (code) {
            case 0x28: case 0x29: case 0x2A: flat = psx_draw_poly_f4(node, flat, flags); break;
            case 0x2C: case 0x2D: batch = psx_draw_poly_ft4(node, batch, flags); break;
            case 0x60: case 0x61: case 0x62: flat = psx_draw_tile(node, flat, flags); break;
            case 0x64: case 0x65: case 0x66: batch = psx_draw_sprite(node, batch, flags); break;
            case 0x74: case 0x75: batch = mira2::draw_sprite_sized(node, 8, batch, flags); break;
            case 0x7C: case 0x7D: batch = mira2::draw_sprite_sized(node, 16, batch, flags); break;
            case 0x80: flat = psx_draw_area(node, flat, flags); break;
            case 0x83: break;
            case 0x84: psx_prim_apply_tpage(node, batch, flags); break;
            case 0x88: psx_prim_apply_draw_mode(node, batch, flags); break;
            case 0x90: batch = psx_prim_apply_env(node, batch, flags); break;
            default:
                batch = psx_batch_flush(batch);
                st.page = st.clut = st.colour_mode = -1;
                break;
        }
        node = psx_ot_walk_next(node);
    }
    psx_ot_draw_finish(batch, flat);
}

// The bands around the old drawing area, then the packet's rectangle (y taken
// modulo 256, its sign kept) becomes the drawing area. The bands are drawn
// from the layer's own records, not written into the packet's bytes 16-79 (a
// drawing-area packet may be 16 bytes long), and they always mask (black,
// opaque, the normal blend) whatever the current page word's blend bits.
int32_t psx_draw_area(const void* prim, int32_t index, int32_t) {
    index = psx_draw_border_bands(index);
    PsxRect r;
    std::memcpy(&r, static_cast<const uint8_t*>(prim) + 8, sizeof r);
    r.y = static_cast<int16_t>(r.y % 256);
    psx_current_draw_env().clip = r;
    return index;
}
