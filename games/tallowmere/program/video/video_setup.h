// The video set-up helpers the screens and stages call between screens:
// layers switched on and off through the program's copy of `layer_control`,
// the sprite tables and tile maps cleared, and the four palette banks and the
// priority masks loaded for a stage. Translated routines on M68kRegs.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// A word of the palette memory's tail each palette load clears (image offset).
constexpr uint32_t kImagePaletteTail = 0x357FE;

void layer_enable();   // D0 word = bits
void layer_disable();  // D0 word = bits; leaves D0's low word inverted
void sprite_tables_clear();
void long_fill();  // A0 = start, D0 = long, D1 = n - 1: 2 x n longs
void text_planes_clear();
void scroll2_map_clear();
void scroll3_map_clear();
void palette_load_stage();  // the stage number at A5+0x8F31
void palette_load_base();
void palette_bank0_load();  // D0 = set
void palette_bank1_load();
void palette_bank2_load();
void palette_bank3_load();
void palette_bank0_load_stage();
void palette_bank2_load_stage();
void palette_bank3_load_stage();
void priority_masks_load_stage();
void palette_bank1_load_base();
// D0 = set: its four masks into the board's priority masks, the tile groups
// 0-3 that bits 7-8 of a tile's attribute choose (the objects' tile-group load
// is this routine); a set past the table loads nothing.
void priority_masks_load();

// The priority mask table: four pen masks for each of the sets 0-18.
constexpr int32_t kPrioritySets = 19;
extern const uint16_t kPriorityMaskSets[kPrioritySets][4];

}  // namespace tallowmere
