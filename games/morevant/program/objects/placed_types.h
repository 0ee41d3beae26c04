// Object types 36 and 180-183. Type 36 is a placed object whose list
// parameter (+7) picks its behaviour: 0 the generator that keeps releasing
// type-75 objects along the top of the screen (at most as many alive as the
// limit table allows for the player's screen, a cycle of five with at most
// one from the second chain), 1-5 none, 6-15 the behaviours of other
// subjects (placed_behaviours.h); its per-frame routine releases it once the
// camera reaches 0x880. Types 180-183 act out the demo's last scene: a
// walker that walks 40 frames and signals $1EC7, a prop, a flyer thrown up
// in an arc with its part (type 183) following it.
//
// The flyer takes its part's slot only when one is free (without one it
// flies alone).
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint8_t kPlacedType = 36, kGeneratedType = 75;
constexpr uint32_t kGeneratedLive = 0x1AE5, kLastGeneratedX = 0x1ED8, kWalkerSignal = 0x1EC7;
constexpr uint32_t kGeneratorDelays = 0xDA6E, kGeneratorRows = 0xDA8A, kGeneratorLimits = 0xDA8E,
                   kGeneratorOffsets = 0xDA76, kWalkerAnimation = 0xED02;  // ROM bank 00

// These types' routines by role (null for the others).
TranslatedRoutine placed_type_routine(int type, TypeRole role);

// Type 36.
void xr_obj_placed_start();
void xr_obj_delete_at_camera_880();
[[noreturn]] void xr_obj_generator();
// A = 1 not now, 0 go (the chains stepped).
void xr_obj_generator_ready();
// X = the new slot.
void xr_obj_generator_spawn();
// Types 180-183.
[[noreturn]] void xr_obj_demo_walker();
void xr_obj_demo_setup();
[[noreturn]] void xr_obj_demo_prop();
[[noreturn]] void xr_obj_demo_flyer();
void xr_obj_demo_flyer_move();
void xr_obj_demo_flyer_frame();
void xr_obj_child_follow();
[[noreturn]] void xr_obj_demo_flyer_part();

}  // namespace morevant
