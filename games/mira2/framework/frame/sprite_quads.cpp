#include "games/mira2/framework/frame/sprite_quads.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

namespace {

struct Block {
    int32_t x, y;        // the entry's position
    int32_t palette;
    bool x_flip, y_flip;
};

// Where a tile's quad goes and how its texture runs, by display mode.
using PlaceQuad = void (*)(PsxPolyFT4& q, const Block& b, int32_t k, int32_t m, int32_t u, int32_t v);

void corners(PsxPolyFT4& q, int32_t x, int32_t y, int32_t w, int32_t h) {
    q.x0 = q.x2 = static_cast<int16_t>(x - 192);
    q.x1 = q.x3 = static_cast<int16_t>(x - 192 + w);
    q.y0 = q.y1 = static_cast<int16_t>(y - 120);
    q.y2 = q.y3 = static_cast<int16_t>(y - 120 + h);
}

// u runs along the quad's top edge, v down its left edge.
void texture(PsxPolyFT4& q, int32_t u0, int32_t u1, int32_t v0, int32_t v1) {
    q.u0 = q.u2 = static_cast<uint8_t>(u0);
    q.u1 = q.u3 = static_cast<uint8_t>(u1);
    q.v0 = q.v1 = static_cast<uint8_t>(v0);
    q.v2 = q.v3 = static_cast<uint8_t>(v1);
}

void place_mode2(PsxPolyFT4& q, const Block& b, int32_t k, int32_t m, int32_t u, int32_t v) {
    const int32_t x = b.x + frame_state.sprite_x + frame_state.picture_x - 64 + 16 * m;
    const int32_t y = b.y + frame_state.picture_y - frame_state.sprite_y + 16 * k;
    corners(q, x, y, 16, 16);
    texture(q, b.x_flip ? u + 16 : u, b.x_flip ? u : u + 16, b.y_flip ? v + 16 : v, b.y_flip ? v : v + 16);
}

void place_rotated(PsxPolyFT4& q, const Block& b, int32_t k, int32_t m, int32_t u, int32_t v) {
    const bool mode1 = display_mode() == 1;
    const int32_t s = mode1 ? 12 : 10;
    const int32_t d = game_state.display.rotated_shift;
    const int32_t yo = frame_state.picture_y;
    const int32_t o = b.x - 464 + (mode1 ? 64 : frame_state.plane_a_x);
    const int32_t r = mode1 ? 3 * o / 4 - 3 * yo / 4 - d : 5 * o / 8 - 5 * yo / 8 - d;
    const int32_t t = frame_state.picture_x + (mode1 ? 11 : 63) + b.y;
    corners(q, t + 16 * k, -(r + s * m), 16, s);
    // The block's Y flip runs along u and its X flip along v.
    texture(q, b.y_flip ? u + 16 : u, b.y_flip ? u : u + 16, b.x_flip ? v + s : v, b.x_flip ? v : v + s);
}

void quads_build(PlaceQuad place) {
    PrimBuffer& prims = current_prims();
    int32_t q = 0;
    const SpriteEntry* list = game_state.display.sprite_list;
    for (int32_t n = 0; list != nullptr && n < kSpriteListEntries && q < kSpriteQuads; ++n) {
        const SpriteEntry& e = list[n];
        int32_t t = e.tile;
        if (t == 0) continue;
        if (t > kObjectTileCount - 1) t -= kObjectTileCount;
        const uint16_t a = e.attributes;
        const Block b{e.x, e.y, a & 31, (a & 0x20) != 0, (a & 0x40) != 0};
        const int32_t columns = ((a >> 8) & 15) + 1, rows = (a >> 12) + 1;
        for (int32_t k = 0; k < rows && q < kSpriteQuads; ++k)
            for (int32_t m = 0; m < columns && q < kSpriteQuads; ++m) {
                const int32_t kk = b.y_flip ? rows - 1 - k : k;
                const int32_t mm = b.x_flip ? columns - 1 - m : m;
                const int32_t tile = t + 16 * kk + mm;
                // Folded once, tile numbers from 19456 on (or a block running
                // past the table's end) still lie past the 9728-entry table:
                // they are left out as tiles without an entry are, and a cache
                // slot outside 0-899 draws nothing.
                if (tile >= kObjectTileCount || tile_table_entry(static_cast<uint32_t>(tile)) == 0) continue;
                const int32_t slot = tpage_cache_lookup(static_cast<uint16_t>(tile));
                if (slot < 0 || slot >= kTpageSlots) continue;
                PsxPolyFT4& quad = prims.sprites[q++];
                quad.tpage = frame_state.page_bytes[slot / 225];
                quad.clut = psx_clut_id(48, 480 + b.palette);
                place(quad, b, k, m, 16 * (slot % 15) + 8, 16 * ((slot % 225) / 15) + 8);
            }
    }
    for (; q < kSpriteQuads; ++q) {
        PsxPolyFT4& p = prims.sprites[q];
        p.x0 = p.y0 = p.x1 = p.y1 = p.x2 = p.y2 = p.x3 = p.y3 = kParked;
    }
}

}  // namespace

void sprite_quads_build() { quads_build(place_mode2); }
void sprite_quads_build_rotated() { quads_build(place_rotated); }

}  // namespace mira2
