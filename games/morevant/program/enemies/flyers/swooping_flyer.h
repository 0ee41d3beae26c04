// The swooping flyer (type 0x93). With +7 = 0 it is a placer: it walks a list
// of eight positions, and as each of the first seven comes into view it
// spawns a flyer there (+7 = 1). A flyer waits for the player, wakes, hovers
// in random directions and now and then swoops (a dive planned to reach the
// player's height, then a climb) or simply rises. It carries a linked child.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSwoopingFlyerType = 0x93;
// ROM bank 00 tables.
constexpr uint32_t kSwoopPositions = 0xD24D, kSwoopFirstHovers = 0xD225, kSwoopHovers = 0xD23D, kSwoopMasks = 0xD235;

[[noreturn]] void xr_obj_swooper_start();
// The velocities of one swoop or rise (the y velocity negative for a rise).
void xr_obj_swooper_plan_swoop();
void xr_obj_swooper_hook();
[[noreturn]] void xr_obj_swooper_death();

}  // namespace morevant
