/*
 * Builds two full sets of primitives once, then links the current set into its ordering table each
 * frame. Fixed fields and the plane A and sprite links are written by prims_build_all and stay;
 * the text and plane B chains hold only the cells in use. ordering_table_build has to run after
 * the drawers have filled the current set and before frame_update draws it and flips the buffer.
 */
#include "games/mira2/framework/frame/prims.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "shell/platform/psx/ot.h"

namespace mira2 {

PrimBuffer prim_buffers[2];

namespace {

void tile_init(PsxTile& t, int16_t x, int16_t y, int16_t w, int16_t h) {
    // Clears the colour and the link too, so a tile starts black and has to be linked again
    // afterwards.
    std::memset(&t, 0, sizeof t);
    psx_prim_init_tile(&t);
    t.x = x, t.y = y, t.w = w, t.h = h;
}

void page_init(PsxTPagePrim& p, uint16_t word) {
    std::memset(&p, 0, sizeof p);
    psx_prim_init_tpage(&p, 0, 0, word);
}

template <typename Sprite>
void cell_colour(Sprite& s) {
    // 128 is the neutral level at which the console draws a texture in its own colours.
    s.r = s.g = s.b = 128;
}

// The chains have no empty head and tail records: an empty text or plane-B
// chain leaves its entry as it is.
void add_chain(uint32_t* entry, const Chain& chain) {
    if (chain.first != nullptr) psx_ot_add_prims(entry, chain.first, chain.last);
}

void add_pair(uint32_t* entry, PsxTile* pair) {
    // Adding to the table ties only the two ends, so the pair must be joined first.
    psx_prim_set_next(&pair[0], &pair[1]);
    psx_ot_add_prims(entry, &pair[0], &pair[1]);
}

}  // namespace

PrimBuffer& current_prims() { return prim_buffers[frame_state.buffer & 1]; }

// The last cell's own link is left alone; it is set when the chain is added to the table.
void chain_append(Chain& chain, void* page, void* cell) {
    psx_prim_set_next(page, cell);
    if (chain.first == nullptr)
        chain.first = page;
    else
        psx_prim_set_next(chain.last, page);
    chain.last = cell;
}

// Runs for both buffers at start and again on each mode change, because text_y differs between
// modes. Columns start at x -192 and end at 184, filling the 384-pixel width. Emptying the chains
// keeps cells of the former mode from being drawn.
void text_prims_init() {
    for (PrimBuffer& b : prim_buffers) {
        for (int j = 0; j < kTextColumns; ++j)
            for (int k = 0; k < kTextRows; ++k) {
                TextCell& c = b.text[j * kTextRows + k];
                page_init(c.page, 25);
                std::memset(&c.cell, 0, sizeof c.cell);
                psx_prim_init_sprite8(&c.cell);
                cell_colour(c.cell);
                c.cell.x = static_cast<int16_t>(8 * j - 192);
                c.cell.y = static_cast<int16_t>(8 * k + frame_state.text_y - 113);
                psx_prim_set_next(&c.page, &c.cell);
            }
        b.text_chain = {};
    }
}

void prims_build_all() {
    text_prims_init();
    for (PrimBuffer& b : prim_buffers) {
        std::memset(b.ot, 0, sizeof b.ot);
        tile_init(b.backdrop[0], -192, -120, 192, 240);
        tile_init(b.backdrop[1], 0, -120, 192, 240);
        for (auto& pair : b.masks)
            for (PsxTile& t : pair) tile_init(t, 0, 0, 0, 0);
        for (int i = 0; i < kPlaneACells; ++i) {
            PlaneACell& c = b.plane_a[i];
            page_init(c.page, 6);
            std::memset(&c.cell, 0, sizeof c.cell);
            psx_prim_init_sprite16(&c.cell);
            cell_colour(c.cell);
        }
        // Plane A links every cell, the last column first.
        Chain a{};
        // This order fixes the ends that plane_a_chain returns: the page at index 24 * 16 = 384
        // first, the cell at index 15 last. Change both together.
        for (int i = kPlaneAColumns - 1; i >= 0; --i)
            for (int j = 0; j < kPlaneARows; ++j) {
                PlaneACell& c = b.plane_a[i * kPlaneARows + j];
                chain_append(a, &c.page, &c.cell);
            }
        for (PlaneBCell& c : b.plane_b) {
            page_init(c.page, 22);
            std::memset(&c.cell, 0, sizeof c.cell);
            psx_prim_init_sprite(&c.cell);
            cell_colour(c.cell);
            c.cell.w = c.cell.h = 32;
            psx_prim_set_next(&c.page, &c.cell);
        }
        b.plane_b_chain = {};
        for (int q = 0; q < kSpriteQuads; ++q) {
            PsxPolyFT4& p = b.sprites[q];
            std::memset(&p, 0, sizeof p);
            psx_prim_init_poly_ft4(&p);
            p.r = p.g = p.b = 128;
            p.x0 = p.y0 = p.x1 = p.y1 = p.x2 = p.y2 = p.x3 = p.y3 = kParked;
            // The first sprite's quad is drawn last, on top.
            if (q > 0) psx_prim_set_next(&p, &b.sprites[q - 1]);
        }
    }
}

// The quads stay linked whether used or not, so an unused one is hidden by moving all four corners
// to 1000, outside the picture. Both buffers are parked, or the old sprites would return on the
// next frame.
void sprite_quads_park() {
    for (PrimBuffer& b : prim_buffers)
        for (PsxPolyFT4& p : b.sprites) p.x0 = p.y0 = p.x1 = p.y1 = p.x2 = p.y2 = p.x3 = p.y3 = kParked;
}

// The plane-A chain: every cell, from the last column's first cell.
static Chain plane_a_chain(PrimBuffer& b) {
    return {&b.plane_a[(kPlaneAColumns - 1) * kPlaneARows].page, &b.plane_a[kPlaneARows - 1].cell};
}

void ordering_table_build() {
    PrimBuffer& b = current_prims();
    // Drops last frame's links before anything is added, and the entries are then drawn from 0
    // upwards.
    psx_ot_clear(b.ot, kOtEntries);
    add_pair(&b.ot[0], b.backdrop);
    const uint16_t flags = game_state.game_flags;
    const int16_t xo = frame_state.picture_x;
    int e = 1;
    bool placed[4] = {};
    for (int slot = 0; slot < 4; ++slot) {
        // Bits 6-13 name four layers, two bits each, bottom first: 0 sprites, 1 text, 2 plane A, 3
        // plane B. With flags 0x12CE the slots read 3, 2, 0, 1, so plane B takes entry 1, plane A
        // 2, sprites 3 and text 4. Bits 1-3 switch on text, plane A and plane B; sprites have no
        // switch here. Even with both mask pairs the last entry used is 6, within the table's
        // eight.
        const int layer = (flags >> (6 + 2 * slot)) & 3;
        // A layer named twice is drawn once: linking a chain twice would loop.
        if (placed[layer]) continue;
        placed[layer] = true;
        switch (layer) {
            case 0:
                psx_ot_add_prims(&b.ot[e++], &b.sprites[kSpriteQuads - 1], &b.sprites[0]);
                break;
            case 1:
                if (!(flags & 2)) break;
                // The masks take the entry before the text, so the text shows over them. With
                // picture_x 0 the second tile covers x 59 to past the right edge, while the first
                // is one pixel at -200, outside the picture.
                if (game_state.display.side_mask_width != 0) {
                    tile_init(b.masks[1][0], static_cast<int16_t>(xo - 200), 0, 1, 1);
                    tile_init(b.masks[1][1], static_cast<int16_t>(frame_state.side_mask_x[1] + xo), -120, 182, 240);
                    add_pair(&b.ot[e++], b.masks[1]);
                }
                add_chain(&b.ot[e++], b.text_chain);
                break;
            case 2:
                if (flags & 4) add_chain(&b.ot[e++], plane_a_chain(b));
                break;
            default:
                if (flags & 8) add_chain(&b.ot[e++], b.plane_b_chain);
                break;
        }
    }
    // Added last, so these cover every layer. With picture_x 0 they span x -209 to -114 and 111 to
    // 206, leaving 224 pixels between them.
    if (display_mode() == 0) {
        tile_init(b.masks[0][0], static_cast<int16_t>(frame_state.side_mask_x[0] + xo), -120, 96, 240);
        tile_init(b.masks[0][1], static_cast<int16_t>(frame_state.side_mask_x[0] + xo + 320), -120, 96, 240);
        add_pair(&b.ot[e++], b.masks[0]);
    }
}

}  // namespace mira2
