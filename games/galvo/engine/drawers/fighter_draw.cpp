/*
 * Draws a fighter as parts, body cell and overlay tiles, steered by bytes of its current animation
 * frame. The parts go through the cached-cell drawer before and after the body, while the body is
 * set up here, uploaded when its image is new and walked as sprites. All of them share one draw
 * state, so the body's fields are filled in only after the first parts are done. Palettes changed
 * for a drawing are put back afterwards.
 */
#include "games/galvo/engine/drawers/fighter_draw.h"

#include <cstring>

#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

DrawOffset fighter_draw_offsets[kDrawOffsets];

namespace {

constexpr int kOverlaySlot = 2;
constexpr int32_t kCommonPalettes[7] = {15, 15, 15, 9, 24, 24, 24};
constexpr int32_t kGroundLine = 40;
constexpr uint8_t kPartBank = 0x85;
constexpr uint8_t kRollCallType = 80;

// Byte `i` of the object's current frame, and its image word (0 without one).
uint8_t frame_byte(const ObjectHead& o, int i) {
    const uint8_t* frame = o.anim.get();
    return frame != nullptr ? frame[i] : 0;
}
// The word is stored low byte first: bytes 0x34 and 0x92 give 0x9234.
uint16_t frame_image(const ObjectHead& o) {
    const uint8_t* frame = o.anim.get();
    return frame != nullptr ? uint16_t(frame[4] | frame[5] << 8) : 0;
}

// One drawing of a part: the owner's place, the body bank of its side.
void part_drawing(ObjectHead* part, ObjectHead* owner, uint16_t image, int16_t palette, uint8_t bank,
                  int8_t new_image) {
    DrawState& ds = draw_state();
    const int16_t saved_palette = part->palette;
    part->facing = owner->facing;
    part->x = owner->x;
    part->y = owner->y;
    part->bank = bank;
    part->new_image = new_image;
    part->image = image;
    part->palette = palette;
    // An owner of draw class 16 is not treated as an `EffectObject`, so its parts get no shake.
    const int16_t shake = owner->draw_class == 16 ? 0 : static_cast<EffectObject*>(owner)->shake_x;
    cell_draw_cached(part, frame_byte(*owner, 19), false, shake, 0);
    part->palette = saved_palette;
    ds.draw_obj = owner;
}

}  // namespace

// A palette of -1 means the object keeps its own. Image 0x803 is cell 3 of the common bank with
// palette 9, and 0x405 is cell 5 of the side's body bank with palette 15. The `palette9_first`
// pair is tested last and overrides the 15.
FighterImage fighter_image_with(uint16_t image, int32_t side, uint16_t palette9_first) {
    if (image >= 0x800 && image < 0x1000) {
        const uint32_t cell = image & 0xFF;
        return {kCommonFighterBank, cell, cell < 7 ? kCommonPalettes[cell] : -1};
    }
    int32_t palette = -1;
    if (image < 0x800 && (image & 0x400) != 0) palette = 15;
    if (image == palette9_first || image == palette9_first + 1) palette = 9;
    return {kBodyBankSide0 + (side & 1), uint32_t(image & 0xFF), palette};
}

void draw_part(ObjectHead* part, ObjectHead* owner) {
    if (part == nullptr || owner == nullptr) return;
    part->visible = 1;
    const uint16_t f = frame_image(*owner);
    const int32_t side = object_side(*owner);
    const int16_t s = side == 0 ? 1 : 16;
    // The low seven bits give 5 or 6, the body bank of the owner's side; bit 7 stays set.
    const uint8_t bank = uint8_t(kPartBank + side);
    const int8_t latch = int8_t(draw_state().part_latch);
    const uint16_t base = f & 0xFF;
    // With bit 15 set the word carries palettes. 0xA912 on side 0 draws image 0x13 with palette 2
    // + 1 = 3 and then, as bit 11 is set, image 0x14 with palette 1 + 1 = 2. Side 1 adds 16
    // instead of 1.
    if ((f & 0x8000) != 0) {
        if (owner->type == kRollCallType)
            part_drawing(part, owner, uint16_t(base + 1), 4, kPartBank, 1);
        else
            part_drawing(part, owner, uint16_t(base + 1), int16_t(((f >> 12) & 7) + s), bank, latch);
        if ((f & 0x0800) != 0) part_drawing(part, owner, uint16_t(base + 2), int16_t(((f >> 8) & 7) + s), bank, latch);
        return;
    }
    // Without bit 15 the word carries an image step: 0x3205 draws image 5 + 3 = 8 with palette 24
    // and, through bit 9, image 9 with palette 21.
    const uint16_t step = (f >> 12) & 7;
    if (step != 0) part_drawing(part, owner, uint16_t(base + step), 24, bank, latch);
    if ((f & 0x0200) != 0) part_drawing(part, owner, uint16_t(base + step + 1), 21, bank, latch);
}

// Builds one chain of textured quads from the table entry that frame byte 14 selects. Entry 0
// means no overlay. It overwrites `screen_x` and `screen_y`, so it has to run after the body's
// sprites are placed.
void draw_overlay_tiles(FighterRecord* f) {
    DrawState& ds = draw_state();
    const uint8_t k = frame_byte(*f, 14);
    const uint8_t* table = ds.overlay_table.get();
    if (k == 0 || k >= kOverlayEntries || f->overlay_off != 0 || table == nullptr) return;
    // An entry is four bytes: x and y offset, a size byte with columns in the low and rows in the
    // high nibble, and the number of its tile list.
    const uint8_t* entry = table + 4 * k;
    const int32_t dx = int8_t(entry[0]), dy = int8_t(entry[1]);
    const int32_t cols = entry[2] & 15, rows = entry[2] >> 4;
    const int32_t list_at = kOverlayTableBytes + kOverlayListBytes * entry[3];
    // The whole list must lie within the loaded length, or the reads below would run past the
    // table.
    if (list_at + kOverlayListBytes > ds.overlay_bytes) return;
    const uint8_t* list = table + list_at;
    const bool mirrored = f->facing == 1;
    // Placed at a fixed height instead of the fighter's y, so the tiles do not follow a jump.
    object_screen_position(*f, kGroundLine, f->quake);
    // The sum wraps as a signed byte, so offsets from 88 up land on the other side: 100 becomes
    // 140, then -116, and ends as -156.
    const int32_t shift = int32_t(int8_t(uint8_t(dx + 40))) - 40;
    const int32_t bx = ds.screen_x + (mirrored ? -shift : shift) + ds.draw_ofs_x;
    const int32_t by = ds.screen_y + dy + ds.draw_ofs_y + ds.draw_ofs_y2;
    const uint16_t page = tpage_id(0, 0, 704, 256);
    const uint16_t clut = clut_id(160, 496);
    void* first = nullptr;
    void* last = nullptr;
    int32_t n = 0;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols && n < kOverlayListBytes; ++c, ++n) {
            auto* q = static_cast<PsxPolyFT4*>(prim_take(sizeof(PsxPolyFT4)));
            // When the primitive area runs out, the quads already built are still linked.
            if (q == nullptr) goto done;
            psx_prim_init_poly_ft4(q);
            psx_prim_set_shade_tex(q, 1);
            const uint8_t tile = list[n];
            const uint8_t u = uint8_t((tile & 15) * 16), v = uint8_t((tile >> 4) * 16);
            // Mirrored columns run leftwards from the base, the first at `bx - 16` and the next at
            // `bx - 32`.
            const int32_t x = mirrored ? bx - 16 - 16 * c : bx + 16 * c, y = by + 16 * r;
            // The far edge is u + 15, so the last tile column ends at 255 and still fits a byte;
            // swapping the edges mirrors the picture.
            const uint8_t left = mirrored ? uint8_t(u + 15) : u, right = mirrored ? u : uint8_t(u + 15);
            q->x0 = int16_t(x), q->y0 = int16_t(y), q->x1 = int16_t(x + 16), q->y1 = int16_t(y);
            q->x2 = int16_t(x), q->y2 = int16_t(y + 16), q->x3 = int16_t(x + 16), q->y3 = int16_t(y + 16);
            q->u0 = left, q->v0 = v, q->u1 = right, q->v1 = v;
            q->u2 = left, q->v2 = uint8_t(v + 15), q->u3 = right, q->v3 = uint8_t(v + 15);
            q->tpage = page;
            q->clut = clut;
            if (first == nullptr)
                first = q;
            else
                psx_prim_set_next(last, q);
            last = q;
        }
    }
done:
    if (first != nullptr) draw_chain_link(kOverlaySlot, first, last);
}

void draw_fighter(FighterRecord* f) {
    if (f == nullptr || f->in_use == 0 || f->visible == 0) return;
    DrawState& ds = draw_state();
    const int16_t saved_palette = f->palette;
    const int32_t side = f->side & 1;
    draw_part(f->parts[0].get(), f);
    draw_part(f->parts[1].get(), f);
    const FighterImage img = fighter_image(f->image, side);
    const SpriteBank& bank = sprite_banks[img.bank];
    const SpriteCell* cell = sprite_cell(bank, img.cell);
    // Without a cell the body and overlay are skipped, but the closing parts are still drawn and
    // the palette restored.
    if (cell != nullptr) {
        if (img.palette >= 0) f->palette = int16_t(img.palette);
        ds.draw_obj = f;
        ds.draw_bank = &bank;
        ds.draw_cell = cell;
        // Combined by exclusive or, so a cell stored flipped and a fighter facing 1 cancel out
        // horizontally.
        ds.draw_flip = uint8_t((cell->offset_flip >> 24) ^ f->facing);
        if (f->bank == 0) {
            ds.cache_page = kFighterPage;
            ds.cache_row = kFighterSlotRow[side];
        }
        const uint8_t b19 = frame_byte(*f, 19);
        ds.draw_flip ^= b19;
        // The upload reads the cell, bank, flip and slot from the draw state, so all must be set
        // by now. If it fails, `new_image` stays set and the next draw tries again.
        if (f->new_image != 0) cell_upload(f);
        f->quake = uint8_t(f->airborne);
        object_screen_position(*f, f->y >> 16, f->quake);
        ds.screen_x = int16_t(ds.screen_x - f->shake_x);
        if ((b19 & 3) != 0) ds.screen_y = int16_t(ds.screen_y - frame_byte(*f, 20));
        const uint8_t b11 = frame_byte(*f, 11);
        // Bit 7 enables an extra offset and the low bits choose it: 0x83 takes entry 3. Its x is
        // negated when `facing` is 1.
        if ((b11 & 0x80) != 0) {
            const DrawOffset d = fighter_draw_offsets[b11 & 0x7F];
            ds.screen_x = int16_t(ds.screen_x + (f->facing == 1 ? -d.dx : d.dx));
            ds.screen_y = int16_t(ds.screen_y + d.dy);
        }
        sprite_walk(*f);
        draw_overlay_tiles(f);
    }
    draw_part(f->parts[1].get(), f);
    draw_part(f->parts[0].get(), f);
    f->palette = saved_palette;
}

}  // namespace galvo
