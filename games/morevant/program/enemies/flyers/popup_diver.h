// The pop-up diver (type 86): it waits until the player comes within a
// random distance (list 40), rises a pixel a frame for a random count (list
// 126), then dives along the direction toward the player taken once at the
// dive's start until it leaves the view, deleted with its linked child. Any
// hit destroys it (the child told, the type's score); it hurts on contact.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kDiverType = 86;
constexpr uint8_t kDiverDistanceList = 0x28, kDiverRiseList = 0x7E, kDiverStepSelector = 20, kDiverChildOffset = 0xDA;

[[noreturn]] void xr_diver_entry();
void xr_diver_init();
[[noreturn]] void xr_diver_remove();
void xr_diver_frame();
[[noreturn]] void xr_diver_end();

}  // namespace morevant
