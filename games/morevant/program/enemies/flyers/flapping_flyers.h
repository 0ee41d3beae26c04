// Flapping flyers (type 120) and their wave generator (type 36, variant 10).
// A flyer enters at a fixed height under the view from the start x of its
// member number, flies in until it is in view (deleted if it leaves the area
// round the view first), then beats up and down in cycles of 104 frames
// (sound 0x46 each), carrying a linked child at its side; out of view it is
// freed with its child, destroyed it lets the child go and scores. The
// generator, while no flyer lives ($1B12, type 120's count), waits a random
// time by the difficulty and releases a wave of n (pick list 0x70) when at
// least four slots are free; it ends when the scroll reaches 0x0540.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kFlapperType = 120;
// ROM bank 00 tables.
constexpr uint32_t kFlapperWaits = 0xC161, kFlapperWaitByLevel = 0xC171, kFlapperStartX = 0xC175;
constexpr uint32_t kFlappersLive = 0x1A9A + kFlapperType;  // $1B12
constexpr uint8_t kFlapperWaveList = 0x70;

[[noreturn]] void xr_flapper_generator();
[[noreturn]] void xr_flapper_entry();
// C set when the flyer lies outside the area round the view.
void xr_flapper_out_of_area();
void xr_flapper_beat();
void xr_flapper_frame();
[[noreturn]] void xr_flapper_end();

}  // namespace morevant
