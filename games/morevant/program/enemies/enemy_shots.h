// The enemy shots: 0x89 (aimed once at the player, then straight), 0x9B
// (spirals out of its firing point, circles it three times, then flies at
// the player), 0x97 (along x only) and 0xB0 (the segmented creature's head's
// aimed shot). 0x89 and 0x9B halve the 32-direction aim with rounding,
// ((a + 1) AND 0x1F) >> 1, for their 16-direction steps; 0xB0 keeps it.
// 0x89 and 0x9B are removed at their stage's scroll limit.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kAimedShotType = 0x89, kOrbitShotType = 0x9B, kLevelShotType = 0x97, kHeadShotType = 0xB0;
// ROM bank 00 tables.
constexpr uint32_t kShotLimitIndex = 0xD217, kShotLimits = 0xCF08, kShotGraphics = 0xD219, kOrbitStartAngles = 0xD222;
constexpr uint8_t kOrbitShotScore = 7;

// The 32-direction aim halved with rounding for a 16-direction step set.
constexpr uint8_t halved_aim(uint16_t aim) { return static_cast<uint8_t>(((aim + 1) & 0x1F) >> 1); }

void xr_obj_set_scroll_limit_index();
[[noreturn]] void xr_obj_aimed_shot_start();
void xr_obj_aimed_shot_hook();
[[noreturn]] void xr_obj_shot_death_clear();
[[noreturn]] void xr_obj_orbit_shot_start();
void xr_obj_orbit_shot_init();
// A = a direction (entry non-zero), or +0x2E (entry 0): placed at the orbit
// centre plus the radius +0x0F times the step of that direction in set 6.
void xr_obj_orbit_place(uint32_t entry);
void xr_obj_orbit_shot_hook();
[[noreturn]] void xr_obj_orbit_shot_death();
[[noreturn]] void xr_obj_horizontal_shot_start();
void xr_obj_horizontal_shot_hook();
[[noreturn]] void xr_obj_head_shot_start();
void xr_obj_head_shot_hook();

}  // namespace morevant
