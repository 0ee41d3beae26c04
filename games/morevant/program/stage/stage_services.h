// The helpers of later subjects that the stage start-up, the stage set-ups
// and the play frame call: the blank tile map here, the text draw
// text_draw.h's (the stage's text list is stage_texts.h's; the map pictures,
// VRAM blocks and strips, the mode-7 map and the flash palettes are
// ../video/'s and ../objects/'s, the palette animators, the weapon icon and
// the charge meter ../events/'s and ../screens/'s).
#pragma once
#include <cstdint>

#include "games/morevant/program/stage/text_draw.h"

namespace morevant {

constexpr uint16_t kBlankTile = 32;

// VRAM words 0-1023 = the blank tile 32 ($2115 = 0x80).
void xr_clear_vram_map_0();

}  // namespace morevant
