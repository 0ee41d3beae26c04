// The player's shots with the simplest flights, each created by the fire
// routine in a slot of the second free list: type 1 (plain: straight along x
// at velocity entry 0x4B), type 2 (trailing: leaves a puff, type 17, every
// third frame), type 3 (counted: the x speed of motion entry 10, raising the
// stagger counters $14C8 / $14C9), type 5 (spread: a direction by its +0x07,
// none for 1 and 4), type 6 (homing: searches its third of the slots one a
// frame from ROM 00:$BB2E and steers toward a locked target every second
// frame, one step of 32 directions, for at most 128 steps). Types 1, 2, 3 and
// 5 check walls and the view after each move; type 6 from its per-frame
// handler. Type 17, the trail puff, bobs for 20 frames and goes.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kShotStaggerTimer = 0x14C8, kShotStagger = 0x14C9;
// ROM bank 00.
constexpr uint32_t kSpreadScripts = 0xBB22, kSpreadFacings = 0xBB28, kHomingSearchStarts = 0xBB2E,
                   kNeverTargets = 0xBB30, kHomingDirections = 0xBB3A, kHomingFacings = 0xBB40,
                   kPuffBobSteps = 0xBC00;
constexpr uint16_t kHomingSearchEnd = 0x10EE;  // slot 50
constexpr uint8_t kTrailPuffType = 17;

[[noreturn]] void xr_shot_plain_entry();
[[noreturn]] void xr_shot_trail_entry();
void xr_shot_trail_init();
void xr_shot_trail_puff();
[[noreturn]] void xr_shot_counted_entry();
void xr_shot_counted_init();
[[noreturn]] void xr_shot_spread_entry();
void xr_shot_spread_init();
[[noreturn]] void xr_shot_homing_entry();
// A = the frames the entry first waits (+0x07 + 2).
void xr_shot_homing_init();
void xr_shot_homing_steer();
void xr_shot_homing_frame();
[[noreturn]] void xr_trail_puff_entry();
void xr_trail_puff_frame();

}  // namespace morevant
