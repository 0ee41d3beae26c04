// The routines the player's shots, the special attacks and their small
// objects share: the attack pool's allocator (slots 11-18, counted in
// $1447), the common end routine that picks an ending by the hit-result code
// +0x0F, the two burst endings (the burst object, type 33, is the first of
// them), the wall and view checks of the simple flying objects, the
// per-frame handlers that only step, move or check, and the two flash
// palettes with the selectors the port layer reads ($0332).
//
// Every routine works on the current object (D = its slot).
#pragma once
#include <cstdint>

#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

// The cells.
constexpr uint32_t kAttackPoolFree = 0x1447;    // 8 minus the attack slots held
constexpr uint32_t kWallsOff = 0x1F91;          // non-zero: the wall checks do not probe
constexpr uint32_t kPaletteChanges = 0x0331;    // raised after every change of the shown palette
constexpr uint32_t kPaletteShown = 0x0332;      // 0 normal, 3 white, 6 the second flash palette
constexpr uint32_t kWhitePalette = 0x9E00;      // work RAM $7F: 16 palettes
constexpr uint32_t kFlashPalette = 0x9800;      // work RAM $7F: 8 palettes
constexpr uint32_t kProbeRangeCell = 0x3E;      // direct page: 0 after a probe of a solid cell
// ROM bank 04: the 15 colours of the flash palette's palettes 1-7 and of its palette 0.
constexpr uint32_t kFlashColours = 0xA0D7, kFlashColoursFirst = 0x9879;
constexpr uint8_t kPaletteNormal = 0, kPaletteWhite = 3, kPaletteFlash = 6;

constexpr uint8_t kEndState = 0x8C;
constexpr uint8_t kBurstType = 33;
// Hit-result codes as the shots' endings read them.
constexpr uint8_t kHitStopped = 0, kHitWall = 2, kHitVanish = 4;
// The frames a burst ending shows.
constexpr uint8_t kBurstFrames = 9;
constexpr uint8_t kBurstSound = 0x38, kBurstAltSound = 0x69;

// X = the first attack-pool slot whose state is 0 and N clear, $1447 one
// lower; N set when none is free or the count would go below 0 (the count is
// then left as it was).
inline void xr_attack_slot_alloc() { xr_alloc_group_b_slot(); }

// The end routine of the shots: the ending of entry +0x0F >> 1 (bursts for
// codes 0-3, vanishing for 4 and 5; codes 6 and up, which have no entry,
// vanish as code 4 does). Never returns.
[[noreturn]] void xr_obj_end_by_hit_code();
// Sound 0x38, then the ending animation (0x20, 0x44). Never returns.
[[noreturn]] void xr_obj_end_burst();
// Sound 0x69, then the ending animation (0x20, 0x46). Never returns.
[[noreturn]] void xr_obj_end_burst_alt();
// X, Y = the animation: +8 bit 5 cleared, 9 frames of it, the slot freed
// (second free list). Never returns.
[[noreturn]] void xr_obj_end_animation();
// After a move: with walls on, a solid cell bursts the object (no return);
// out of view it is freed (no return); otherwise returns.
void xr_obj_check_wall_or_hidden();
// The same for per-frame handlers, which must not wait: a solid cell puts the
// object into the end state with code 2 (handler off); out of view it is
// freed.
void xr_obj_mark_wall_or_free_hidden();

// The per-frame handlers that only step, move or check.
void xr_pf_tick();
void xr_pf_move_x_and_tick();
void xr_pf_wall_check_and_tick();
void xr_pf_wall_check();
void xr_pf_none();

// Builds the white palette (colour 0 of palette 0 white, colour 0 of the
// others 0, every other colour white) and the flash palette's 8 palettes.
void xr_flash_palettes_build();
// $0332 = 3 / 0 / 6, $0331 += 1, A = 4.
void xr_palette_select_white();
void xr_palette_select_normal();
void xr_palette_select_alt();

// The routines of these types and roles that the common routines are whole:
// type 33's start (the first burst) and the per-frame handlers of the special
// attacks' types 20 (none), 22, 25 and 170 (the timer); null for others (the
// shots' types take theirs from ../shots/).
TranslatedRoutine common_type_routine(int type, TypeRole role);

}  // namespace morevant
