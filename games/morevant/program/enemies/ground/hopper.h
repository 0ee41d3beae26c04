// The hopper (type 0x94) and its spawner (type 36, variant 7). A hopper
// drops into the screen, lands, hops, lands again, turns to the player and
// walks; at an edge of the ground, or out of the middle of the screen, it
// jumps and starts over with the fall. It carries a linked child. A hit with
// points left plays the hurt animation and resumes its state. The spawner
// brings hoppers in above the camera while the camera crosses 0x1200-0x12EF
// and 0x1540-0x16FF, at most two alive ($1B2E).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kHopperType = 0x94;
// ROM bank 00 tables.
constexpr uint32_t kHopperWord = 0xED5C, kHopperSpawnX = 0xD205, kHopperPauses = 0xD1F1, kHopperPauseByLevel = 0xD201;
constexpr uint16_t kHopperProbeList = 0x5215;
constexpr uint32_t kHoppersLive = 0x1A9A + kHopperType;  // $1B2E

[[noreturn]] void xr_obj_hopper_start();
void xr_obj_hopper_hook();
void xr_obj_hopper_death();
[[noreturn]] void xr_obj_hopper_spawner();
// C set when the hopper lies outside the 192 pixels from camera x + 0x20.
void xr_obj_hopper_outside_band();
void xr_obj_hopper_remove();

}  // namespace morevant
