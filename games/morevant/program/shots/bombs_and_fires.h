// Bombs (types 9 and 10) and the ground fires they light (42 and 43): a bomb
// falls with gravity (motion entry 13) until the probe finds ground (never
// while $1F91 is set), lights a fire there and keeps its slot for 63 more
// frames with its flags cleared. A fire burns on the floor, spreads once to
// the next place beside it (at most four in a row, each later one searching
// the floor below within the frame), rises and goes out. Fires pierce and
// raise their last-hit marker every fourth frame, so a target standing in
// one is hit again.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint16_t kBombProbes = 0x3BF8;  // ROM 00:$BBF8
constexpr uint8_t kFireType = 42, kLongFireType = 43;
// Fields of a fire.
constexpr uint32_t kFireDrop = 0x2D, kFireSteps = 0x2F, kFireRising = 0x3C;

[[noreturn]] void xr_bomb_entry();
void xr_bomb_init();
[[noreturn]] void xr_fire_entry_a();
[[noreturn]] void xr_fire_entry_b();
void xr_fire_light_a();
void xr_fire_light_b();
void xr_fire_frame();

}  // namespace morevant
