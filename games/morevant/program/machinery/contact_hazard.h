// The contact hazard (type 68): a still stage object set 4 pixels below its
// layout place. It plays its opening animation until its step timer reads
// 0x7E and then holds that picture; every frame of its life it makes the
// staggered player-contact test with its type's box (the player is hurt on a
// touch). It cannot be hit and has no per-frame handler; only after the
// opening does the scroll border delete it.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kHazardType = 68;
constexpr uint32_t kHazardFrameTableWord = 0xED1E;  // ROM bank 00: its sprite frame table
constexpr uint16_t kHazardTiles = 0x00BC;
constexpr uint8_t kHazardOpeningEnd = 0x7E;         // the step timer's value that ends the opening

[[noreturn]] void xr_hazard_entry();
void xr_hazard_setup();

}  // namespace morevant
