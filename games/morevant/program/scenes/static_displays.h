// Four object types that mostly stand and show an animation: type 0x95, a
// timed display at one of eight x positions on row 0x78 (parameters 0-7 play
// one animation after a delay and vanish, 8 and up show a fixed animation
// for good); type 0x98, a stationary target with 5 hit points that awards
// its type's score when destroyed; type 0x99, whose y follows $00CE; type
// 0x9A, a marker with a frame by its parameter, removed once the play area's
// left edge limit ($1A7D) has passed it.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint8_t kTimedDisplayType = 0x95, kStillTargetType = 0x98, kLevelFollowerType = 0x99, kMarkerType = 0x9A;
// ROM bank 00: x low bytes (by parameter AND 7), the one-shot delays (by
// parameter 0-7), the fixed delays (from $D30A + parameter, 8 and up) and the
// fixed animations' sequence words (by parameter).
constexpr uint32_t kDisplayX = 0xD309, kDisplayOneShotDelay = 0xD311, kDisplayFixedDelay = 0xD30A,
                   kDisplayFixedAnimation = 0xD2E9;
constexpr uint32_t kFollowedLevel = 0x00CE, kLeftEdgeLimit = 0x1A7D;
constexpr uint8_t kDisplayRow = 0x78;

// These types' routines by role (null for other types and roles).
TranslatedRoutine static_display_routine(int type, TypeRole role);

[[noreturn]] void xr_obj_timed_display_start();
[[noreturn]] void xr_obj_still_target_start();
void xr_obj_still_target_hook();
[[noreturn]] void xr_obj_level_follower_start();
[[noreturn]] void xr_obj_marker_start();
[[noreturn]] void xr_obj_idle_until_behind();
// The object released when +9 bit 6 is clear and the scroll word $15DD has
// reached its x.
void xr_obj_release_if_scrolled_past();
// The task ended when the object's x is below $1A7D.
void xr_obj_exit_if_left_of_limit();

}  // namespace morevant
