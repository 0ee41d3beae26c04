// The helpers of later subjects that the stage start-up, the stage set-ups
// and the play frame call: the shared helpers of the program's fourth block
// that no file has yet (the blank tile map, the text and picture draws, the
// VRAM block and strip uploads, the mode-7 map, the grid at $7F:9E00; the
// palette animators, the weapon icon and the charge meter are ../events/'s
// and ../screens/'s). The blank map is built here; stage_services_seam.cpp
// holds checked stand-ins for the rest until their own files land (each
// notes its name in the seam log).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint16_t kBlankTile = 32;

// VRAM words 0-1023 = the blank tile 32 ($2115 = 0x80).
void xr_clear_vram_map_0();

// Stand-ins.
void xr_grid_9e00_init();
void xr_draw_map_picture();   // A = picture
void xr_text_draw();          // Y = text entry
void xr_vram_block_at();      // A = block table offset
void xr_stage_name_graphics();
void xr_draw_stage_texts();
void xr_mode7_map_build();    // X = block list
void xr_vram_strip_upload();  // A = strip group

}  // namespace morevant
