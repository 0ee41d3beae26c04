// The solid block (type 39) and the solid platform (type 71): still objects
// that every frame push the player out of their solid box (on top, under or
// aside), destroy the player's shots of their hit class that touch them and
// end once the scroll has left them behind. The block's size is one of four
// (+0x07's low two bits, box 5-8) and it pushes only while the player is
// within its range (entry 4 of the range table); the platform's +0x07 is its
// box itself, it pushes at any distance and counts $14CA up in every frame
// the player is within range entry 8.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSolidBlockType = 39, kSolidPlatformType = 71;
constexpr uint32_t kPlatformNearCount = 0x14CA;
constexpr uint16_t kSolidBlockProbes = 0x3FD5;
constexpr uint32_t kSolidBox = 0x2D;  // field: the box size index

[[noreturn]] void xr_solid_block_entry();
void xr_solid_block_setup();
[[noreturn]] void xr_solid_platform_entry();

}  // namespace morevant
