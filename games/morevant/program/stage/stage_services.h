// The helpers of later subjects that the stage start-up, the stage set-ups
// and the play frame call: the shared helpers of the program's fourth block
// that no file has yet (the blank tile map and the text draw; the stage's
// text list is stage_texts.h's; the map pictures, VRAM blocks and strips, the
// mode-7 map and the flash palettes are ../video/'s and ../objects/'s, the
// palette animators, the weapon icon and the charge meter ../events/'s and
// ../screens/'s). The blank map is built here; stage_services_seam.cpp holds
// a checked stand-in for the text draw until its own file lands (it notes
// its name in the seam log).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint16_t kBlankTile = 32;

// VRAM words 0-1023 = the blank tile 32 ($2115 = 0x80).
void xr_clear_vram_map_0();

// Stand-in.
void xr_text_draw();          // Y = text entry

}  // namespace morevant
