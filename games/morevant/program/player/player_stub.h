// The player object (type 0) until its subject lands: a scripted stand-in
// that walks slot 0 along x by a fixed step a frame (the camera's target),
// and in an attract demo ends the demo after its frames as the player's
// death ends one (player_stub_seam.cpp).
#pragma once
#include <cstdint>

namespace morevant {

// Pixels a frame the stand-in adds to slot 0's x (2 unless a test sets it).
extern int32_t stub_player_step;

// Type 0's start routine: the walk, a frame at a time; never returns.
[[noreturn]] void xr_player_start();

}  // namespace morevant
