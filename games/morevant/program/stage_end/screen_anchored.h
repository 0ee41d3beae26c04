// Objects placed by the visible screen rather than by the stage: the
// set-up of the screen panel (type 0x5A, the banner of goal_token.h), which
// raises the screen-display flag $1F9B and stands at the scroll position +
// (0x80, 0x60) with one of three animations by its variant (variant 0 first
// loads the row colours and four colour words into colours 0xD0-0xD3); and
// the edge sitter (type 0x83), which while $1F9B is set jumps every frame to
// its edge column (scroll x + 30 with +0x07 bit 0 set, else + 226) and stands
// on the ground found there, keeping its place over a column without ground.
// Its animation runs only while $031C is set; it is released once it falls 32
// pixels behind the play area's left edge $1A7D.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint8_t kEdgeSitterType = 0x83;
constexpr uint32_t kScreenDisplayFlag = 0x1F9B, kEdgeSitterAnimate = 0x031C;
// ROM bank 00: the panel's and the sitter's sprite set words; by the
// sitter's index i = (+0x07 without bit 4) >> 1, its script index and its
// probe entry; its probe list. Bank 04: the panel's four colour words.
constexpr uint32_t kPanelSprites = 0xED28, kEdgeSitterSprites = 0xED2E;
constexpr uint32_t kEdgeSitterScripts = 0xCEEA, kEdgeSitterProbeEntries = 0xCEED, kEdgeSitterProbes = 0xCEF0;
constexpr uint32_t kPanelColours = 0x987F, kPanelColourTarget = 0xF5A0;

// D = the panel (type 0x5A): placed, its graphics and animation set, $1F9B = 1.
void xr_obj_screen_panel_setup();
inline void xr_obj_init_centre_display() { xr_obj_screen_panel_setup(); }

[[noreturn]] void xr_obj_edge_sitter_start();
[[noreturn]] void xr_obj_edge_sitter_run();
void xr_obj_edge_sitter_step();
void xr_obj_edge_sitter_hook();

}  // namespace morevant
