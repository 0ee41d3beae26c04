// The proximity-staged enemy (type 0x85): standing at its place, it steps
// through eleven pose states as the player walks past it (tested on the
// frames the screen has scrolled, $19ED): hidden in states 0 and 10, armed
// (contact and hit tests) in the three middle steps. Its last hit point
// gone, it falls away with score entry 15.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kStagerType = 0x85;
constexpr uint32_t kScreenMoved = 0x19ED;
constexpr uint8_t kStagerScore = 15;

[[noreturn]] void xr_obj_stager_start();
// The state loop; returns only for state 11.
void xr_obj_stager_dispatch();
// One frame's step of the state +0x0F AND 0x7F (0-10).
void xr_obj_stager_step();
void xr_obj_restore_saved_y();
void xr_obj_stager_hook();
void xr_obj_stager_death();
[[noreturn]] void xr_obj_fall_24_and_delete();

}  // namespace morevant
