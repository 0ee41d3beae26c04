// The fighter drawer: a fighter's body cell through its fixed cache slot, its
// part objects before and after it, and the stage's overlay tiles on it.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// A move of a fighter's picture (dx, dy), selected by byte 11 of its frame
// when bit 7 is set. Data of the program, set with the character data.
struct DrawOffset {
    int16_t dx, dy;
};
constexpr int kDrawOffsets = 128;
extern DrawOffset fighter_draw_offsets[kDrawOffsets];

// The overlay table: 48 entries of four bytes, then tile lists of 16 bytes.
constexpr int kOverlayEntries = 48;
constexpr int kOverlayListBytes = 16;
constexpr int32_t kOverlayTableBytes = kOverlayEntries * 4;

void draw_fighter(FighterRecord* f);
// Draws the part objects of `owner`'s current frame word through `part`
// (null: nothing).
void draw_part(ObjectHead* part, ObjectHead* owner);
void draw_overlay_tiles(FighterRecord* f);

// Bank index, cell index and palette (-1: the fighter's own) of a fighter
// image, by the edition's image codes: each edition's program gives it
// (GALVO's in games/galvo/program/draw/).
struct FighterImage {
    int bank;
    uint32_t cell;
    int32_t palette;
};
FighterImage fighter_image(uint16_t image, int32_t side);
// The body of it: the two codes from `palette9_first` draw the fighter's
// cells in palette 9 (GALVO's 0x805A and 0x805B).
FighterImage fighter_image_with(uint16_t image, int32_t side, uint16_t palette9_first);


}  // namespace galvo
