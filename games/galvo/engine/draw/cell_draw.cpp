/*
 * Draws an object's current sprite cell as a chain of 16x16 hardware sprites. cell_draw_cached
 * finds the bank and cell, makes sure the tiles are in the texture cache, and places the object;
 * sprite_walk then builds the chain and links it into an ordering table slot. The steps pass their
 * results through the shared DrawState, so the order matters: the cell, flip and screen position
 * must be set before sprite_walk, and tile_rotate reads the same screen position as its pivot.
 */
#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "shell/platform/psx/prim.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

// 16 directions, then six fine steps.
constexpr RotationEntry kRotation[22] = {
    {256, 0},    {236, 97},    {180, 180},   {97, 236},    {0, 256},     {-97, 236},
    {-180, 180}, {-236, 97},   {-256, 0},    {-236, -97},  {-180, -180}, {-97, -236},
    {0, -256},   {97, -236},   {180, -180},  {236, -97},   {248, -61},   {231, -109},
    {212, -142}, {197, -162},  {189, -171},  {189, -171},
};

constexpr uint16_t kCellPaletteBase = 768;

}  // namespace

// A full turn is 256, and the cosine and sine are scaled so that 256 is 1. Angle 0x20 gives entry
// 2, 0x23 gives entry 18 whatever its high nibble, and 0x27 falls back to entry 2.
RotationEntry rotation_entry(uint32_t angle) {
    const uint32_t a = angle & 255;
    const uint32_t fine = a & 15;
    // Fine steps 7 to 15 have no entry: they take the direction below them.
    if (fine == 0 || fine + 15 >= 22) return kRotation[a >> 4];
    return kRotation[fine + 15];
}

// Object coordinates are 16.16 fixed point with y pointing up, while screen y points down from
// 256. `h` stands in for the object's height on scrolled layers; the fixed-screen branch uses
// neither `h` nor `quake`.
void object_screen_position(const ObjectHead& obj, int32_t h, uint8_t quake) {
    DrawState& ds = draw_state();
    const int32_t x = obj.x >> 16;
    if (obj.scroll_layer >= 3) {  // 0xff: fixed to the screen
        ds.screen_x = int16_t(x);
        ds.screen_y = int16_t(256 - (obj.y >> 16));
        return;
    }
    const ScrollRecord& layer = *scroll_layer_record(obj.scroll_layer);
    ds.screen_x = int16_t(obj.row != 0 ? stage_overlay_x(x, obj.row) : x - layer.x_px());
    // With h 100 and a layer scroll of 20, y is 256 - 80 = 176.
    int32_t y = 256 - (h - layer.y_px());
    if (quake != 0) y -= quake_offset;
    ds.screen_y = int16_t(y);
}

void tile_rotate(const ObjectHead& obj, int32_t tx, int32_t ty) {
    DrawState& ds = draw_state();
    uint32_t a = obj.angle & 255;
    // A mirrored object turns the other way: 64 becomes 192, and the mask keeps 0 at 0.
    if (obj.facing == 1) a = (256 - a) & 255;
    const RotationEntry r = rotation_entry(a);
    const int32_t dx = tx - ds.screen_x, dy = ty - ds.screen_y;
    // Works on the tile's centre, 8 pixels in, and adds zoom sixteenths of its distance from the
    // pivot. With dx 8 and zoom 8 this is 8 + 8 + 8 = 24, which is 1.5 times 16. Only the spacing
    // grows; the tiles stay 16x16.
    const int32_t mx = dx + (((dx + 8) * obj.zoom) >> 4) + 8;
    const int32_t my = dy + (((dy + 8) * obj.zoom) >> 4) + 8;
    // The shifts take out the factor 256 of the table, and the final 8 goes from the centre back
    // to the corner.
    ds.rot_x = int16_t(ds.screen_x + ((mx * r.c) >> 8) + ((my * r.s) >> 8) - 8);
    ds.rot_y = int16_t(ds.screen_y - ((mx * r.s) >> 8) + ((my * r.c) >> 8) - 8);
}

// Fighters are recognised by address. Other objects take their owner's side, and side 0 when they
// have no owner.
int32_t object_side(const ObjectHead& obj) {
    if (&obj == &fighters[0]) return 0;
    if (&obj == &fighters[1]) return 1;
    const FighterRecord* owner = obj.owner.get();
    return owner != nullptr ? (owner->side & 1) : 0;
}

const SpriteBank* object_sprite_bank(const ObjectHead& obj) {
    if (obj.bank != 0) {
        // Only the low seven bits select the bank, and numbers from kCommonFighterBank up give no
        // bank, so nothing is drawn.
        const int i = obj.bank & 0x7F;
        return i < kCommonFighterBank ? &sprite_banks[i] : nullptr;
    }
    if (obj.draw_class != 4 && obj.draw_class != 16) return nullptr;
    return &sprite_banks[kEffectBankSide0 + object_side(obj)];
}

void sprite_walk(const ObjectHead& obj) {
    DrawState& ds = draw_state();
    const SpriteCell* cell = ds.draw_cell.get();
    DrawBuffer* buffer = ds.draw_buffer.get();
    if (cell == nullptr || buffer == nullptr || buffer->modes_used >= kDrawModePrims) return;
    ds.mask_ptr = cell->mask;
    ds.cell_cols = cell->cols;
    const bool hflip = (ds.draw_flip & 1) != 0, vflip = (ds.draw_flip & 2) != 0;
    // Corner of the first tile before the draw offsets, which every
    // coordinate receives after any rotation.
    const int32_t cx = ds.screen_x + (hflip ? -cell->x_offset - 16 : cell->x_offset);
    // A flipped axis negates the offset and takes off one tile: offset -24 gives 24 - 16 = 8, so a
    // tile covering -24 to -8 covers 8 to 24.
    const int32_t cy = ds.screen_y + (vflip ? -cell->y_offset - 16 : cell->y_offset);
    const int32_t ofs_x = ds.draw_ofs_x, ofs_y = ds.draw_ofs_y + ds.draw_ofs_y2;
    ds.origin_x = int16_t(cx + ofs_x);
    ds.origin_y = int16_t(cy + ofs_y);
    const int32_t col_step = hflip ? -16 : 16, row_step = vflip ? -16 : 16;

    // The draw mode heads the chain because 16x16 sprites carry no texture page of their own; it
    // must reach the hardware before them.
    PsxTPagePrim* mode = &buffer->modes[buffer->modes_used++];
    psx_prim_init_draw_mode(mode, 0, 0, page_word_of(ds.cache_page));
    ds.chain_first = reinterpret_cast<PsxPrim*>(mode);
    void* last = mode;
    const uint16_t clut = palette_clut_id(kCellPaletteBase, obj.palette);
    const bool rotate = obj.draw_class == 8 && (obj.zoom != 0 || obj.angle != 0);
    // Counts present tiles only, since absent ones take no room in the cache. Tile 18 is at u 32
    // and 16 lines below cache_row.
    int32_t k = 0;
    for (int32_t r = 0; r < cell->rows; ++r) {
        for (int32_t c = 0; c < cell->cols; ++c) {
            if (!cell_tile_present(cell->mask, r * cell->cols + c)) continue;
            // When the sprites run out, the tiles chained so far are still linked and drawn.
            if (buffer->sprites_used >= kDrawSprites) goto done;
            PsxSprite16* s = &buffer->sprites[buffer->sprites_used++];
            int32_t x = cx + c * col_step, y = cy + r * row_step;
            if (rotate) {
                tile_rotate(obj, x, y);
                x = ds.rot_x, y = ds.rot_y;
            }
            s->x = int16_t(x + ofs_x);
            s->y = int16_t(y + ofs_y);
            s->u = uint8_t(16 * (k % 16));
            s->v = uint8_t(ds.cache_row + 16 * (k / 16));
            s->clut = clut;
            psx_prim_set_next(last, s);
            last = s;
            ++k;
        }
    }
done:
    // An object with a fixed slot goes there, whatever its layer's slot.
    draw_chain_link(obj.ot_slot != 0 ? obj.ot_slot : ds.ot_layer, mode, last);
}

void cell_draw_cached(ObjectHead* obj, uint8_t flip, bool forced, int16_t shake, uint8_t quake) {
    if (obj == nullptr || obj->in_use == 0 || obj->visible == 0) return;
    const SpriteBank* bank = object_sprite_bank(*obj);
    if (bank == nullptr) return;
    const SpriteCell* cell = sprite_cell(*bank, obj->image & 0xFFF);
    if (cell == nullptr) return;
    DrawState& ds = draw_state();
    ds.draw_obj = obj;
    ds.draw_bank = bank;
    ds.draw_cell = cell;
    // Bit 0 flips horizontally and bit 1 vertically. The three sources are combined by exclusive
    // or, so a cell stored flipped and drawn with facing 1 comes out unflipped.
    ds.draw_flip = uint8_t(((cell->offset_flip >> 24) ^ obj->facing) ^ flip);
    const bool cached = cell_cache_lookup(cell);
    if (!cached) {
        // A cell that is not in the cache is unpacked into a slot of its own
        // whether or not a new frame announced it: drawn from the slot last
        // selected it would show another image. When no slot or upload is
        // free this frame it is not drawn and waits for a later frame.
        if (!cell_cache_alloc(cell)) return;
        // The slot is given up when the upload fails; otherwise the next lookup would find the
        // cell and draw a slot without its image.
        if (!cell_upload(obj)) {
            cell_cache_forget(cell);
            return;
        }
    } else if (forced && obj->new_image != 0) {
        // The result is not checked: a cached cell is drawn either way.
        cell_upload(obj);
    }
    object_screen_position(*obj, obj->y >> 16, quake);
    // Must follow object_screen_position, which overwrites screen_x. A positive shake moves the
    // image left.
    ds.screen_x = int16_t(ds.screen_x - shake);
    sprite_walk(*obj);
}

}  // namespace galvo
