/*
 * Turns an object's tile bank item into a chain of primitives and links it into the drawing layer
 * in one step. Upright, unmirrored tiles become a draw mode and a 16-pixel sprite; mirrored or
 * rotated ones become textured quads. Running out of data or primitive memory ends the walk, and
 * the tiles chained up to then are still drawn.
 */
#include "games/galvo/engine/drawers/tile_draw.h"

#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

constexpr uint16_t kTilePaletteBase = 768;

// Window of the clipped type: columns 48 to 176, rows above 144; a tile
// outside it is moved below the visible picture.
constexpr int32_t kClipLeft = 48, kClipRight = 176, kClipBottom = 144, kBelowPicture = 512;

// Top left, top right, bottom left, bottom right, the vertex order of the quad.
struct Corners {
    int32_t x[4], y[4];
};

// The four corners of a rotated tile whose unrotated corner is (x, y).
Corners rotated_corners(const ObjectHead& obj, int32_t x, int32_t y) {
    DrawState& ds = draw_state();
    tile_rotate(obj, x, y);
    uint32_t a = obj.angle & 255;
    // A mirrored object turns the other way: 64 becomes 192, and the mask brings 256 back to 0.
    if (obj.facing == 1) a = (256 - a) & 255;
    const RotationEntry r = rotation_entry(a);
    const int32_t cx = ds.rot_x + 8, cy = ds.rot_y + 8;
    // Half the tile's side, grown about its centre: zoom 8 gives 12, a tile 24 pixels wide.
    const int32_t e = 8 + obj.zoom / 2;
    const int32_t ox[4] = {-e, e, -e, e}, oy[4] = {-e, -e, e, e};
    Corners k{};
    for (int i = 0; i < 4; ++i) {
        k.x[i] = cx + ((ox[i] * r.c) >> 8) + ((oy[i] * r.s) >> 8);
        k.y[i] = cy - ((ox[i] * r.s) >> 8) + ((oy[i] * r.c) >> 8);
    }
    return k;
}

}  // namespace

void cell_draw_tiles(EffectObject* obj) {
    if (obj == nullptr || obj->in_use == 0 || obj->visible == 0) return;
    const TileBank* bank = tile_bank_of(obj->bank);
    if (bank == nullptr) return;
    TileItem* item = tile_item(*bank, obj->image);
    if (item == nullptr) return;
    // This writes to the bank's own item, so later draws of it see palette 1 too. It has to come
    // before the palette is chosen below.
    if (obj->type == kPaletteFixType && obj->sub_type == kPaletteFixSubType && obj->flag == 1 &&
        item->palette == 16) {
        item->palette = 1;
        obj->flag = 0;
    }
    DrawState& ds = draw_state();
    ds.draw_obj = obj;
    const uint16_t clut = palette_clut_id(kTilePaletteBase, obj->own_palette != 0 ? obj->palette : item->palette);
    object_screen_position(*obj, obj->y >> 16, obj->quake);
    const bool mirrored = obj->facing == 1;
    // The offset is reflected about screen_x, less one tile width because x is a tile's left edge.
    // With screen_x 100 and offset 24 the first tile covers 76 to 92, or 108 to 124 when mirrored,
    // and the columns then run leftwards.
    const int32_t x0 = mirrored ? ds.screen_x + item->x_offset - 16 : ds.screen_x - item->x_offset;
    const int32_t y0 = ds.screen_y - item->y_offset;
    const int32_t col_step = mirrored ? -16 : 16;
    ds.draw_rotate = obj->draw_class == 8 && (obj->zoom != 0 || obj->angle != 0) ? 1 : 0;
    const int32_t ofs_x = ds.draw_ofs_x, ofs_y = ds.draw_ofs_y + ds.draw_ofs_y2;

    TileWalk walk(*bank, *item);
    void* first = nullptr;
    void* last = nullptr;
    // Head and tail differ for a sprite, which brings its draw mode along; for a quad they are the
    // same primitive.
    auto append = [&](void* head, void* tail) {
        if (first == nullptr)
            first = head;
        else
            psx_prim_set_next(last, head);
        last = tail;
    };
    for (int32_t r = 0; r < item->rows; ++r) {
        for (int32_t c = 0; c < item->cols; ++c) {
            const int bit = walk.present(r * item->cols + c);
            if (bit < 0) goto done;
            if (bit == 0) continue;
            uint8_t page = 0, tile = 0;
            // Must run for every present tile, as the walk finds a pair only by counting those
            // before it.
            if (!walk.next_pair(&page, &tile)) goto done;
            const uint8_t u = uint8_t((tile & 15) * 16), v = uint8_t((tile >> 4) * 16);
            const int32_t x = x0 + c * col_step, y = y0 + r * 16;
            if (!mirrored && ds.draw_rotate == 0) {
                // A sprite primitive has no texture page field, so the draw mode that sets the
                // page is chained just ahead of it.
                auto* mode = static_cast<PsxTPagePrim*>(prim_take(sizeof(PsxTPagePrim)));
                auto* s = mode != nullptr ? static_cast<PsxSprite16*>(prim_take(sizeof(PsxSprite16))) : nullptr;
                // Nothing of this tile is chained yet, so the chain still ends on a complete
                // primitive.
                if (s == nullptr) goto done;
                psx_prim_init_draw_mode(mode, 0, 0, page_word_of(page));
                psx_prim_init_sprite16(s);
                psx_prim_set_shade_tex(s, 1);
                s->x = int16_t(x + ofs_x);
                s->y = int16_t(y + ofs_y);
                s->u = u;
                s->v = v;
                s->clut = clut;
                psx_prim_set_next(mode, s);
                append(mode, s);
                continue;
            }
            auto* q = static_cast<PsxPolyFT4*>(prim_take(sizeof(PsxPolyFT4)));
            if (q == nullptr) goto done;
            psx_prim_init_poly_ft4(q);
            psx_prim_set_shade_tex(q, 1);
            Corners k{{x, x + 16, x, x + 16}, {y, y, y + 16, y + 16}};
            if (ds.draw_rotate != 0) k = rotated_corners(*obj, x, y);
            // Tested before the drawing offsets are added. A tile at x 48, y 128 just fits; at y
            // 130 its bottom is 146 and all four corners move down.
            if (obj->type == kClippedTileType &&
                (k.x[0] < kClipLeft || k.x[1] > kClipRight || k.y[2] > kClipBottom))
                for (int32_t& ky : k.y) ky += kBelowPicture;
            // Mirroring swaps the left and right texels. The far edge is u + 15 because u + 16
            // would wrap to 0 in a byte for the page's last column, where u is 240.
            const uint8_t left = mirrored ? uint8_t(u + 15) : u, right = mirrored ? u : uint8_t(u + 15);
            q->x0 = int16_t(k.x[0] + ofs_x), q->y0 = int16_t(k.y[0] + ofs_y);
            q->x1 = int16_t(k.x[1] + ofs_x), q->y1 = int16_t(k.y[1] + ofs_y);
            q->x2 = int16_t(k.x[2] + ofs_x), q->y2 = int16_t(k.y[2] + ofs_y);
            q->x3 = int16_t(k.x[3] + ofs_x), q->y3 = int16_t(k.y[3] + ofs_y);
            q->u0 = left, q->v0 = v, q->u1 = right, q->v1 = v;
            q->u2 = left, q->v2 = uint8_t(v + 15), q->u3 = right, q->v3 = uint8_t(v + 15);
            q->clut = clut;
            q->tpage = page_word_of(page);
            append(q, q);
        }
    }
done:
    // An item without present tiles leaves the layer untouched.
    if (first != nullptr) draw_chain_link(ds.ot_layer, first, last);
}

}  // namespace galvo
