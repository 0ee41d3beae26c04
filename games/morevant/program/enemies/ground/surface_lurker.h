// The surface lurker (type 85) and its shot (type 100). The lurker waits
// hidden at a height from $188D, drops out of sight, rises from below to the
// surface line ($009F - 8), waits there for the player within range, leaps
// out and falls back (a type-57 object at the take-off and the landing),
// waits and fires a fan of three shots, and waits for the player again. A hit
// with points left plays its hurt script and resumes its phase; with none,
// the type's score. The shot flies straight along its direction, drifting by
// $00A3 each frame.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLurkerType = 85, kLurkerShotType = 100, kLurkerSplashType = 57;
// ROM bank 00 tables.
constexpr uint32_t kLurkerLandWaits = 0xCD32, kLurkerFanWaits = 0xCD36, kLurkerShotDirections = 0xCD3A;
constexpr uint32_t kLurkerGraphics = 0xED2A;
constexpr uint32_t kSurfaceLine = 0x009F, kHiddenHeight = 0x188D, kShotDrift = 0x00A3;

// A = 0: the start; A = 1: the dying routine (a hit). A phase outside 0-5
// at a hit returns to the runner.
void xr_lurker_run();
void xr_lurker_init();
void xr_lurker_keep_on_surface();
// A = a direction: a type-100 shot started when a slot is free.
void xr_lurker_start_shot();
void xr_lurker_frame();
[[noreturn]] void xr_lurker_shot_run();
void xr_lurker_shot_frame();

}  // namespace morevant
