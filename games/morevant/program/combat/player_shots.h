// The player's shots. Once a frame the player's routine calls
// xr_player_fire (D = the player's slot), which runs the fire handler or,
// while an aerial shot is under way, one step of it. The handler starts the
// shooting pose on a new press of the shot button ($02C1), keeps each weapon
// code's limit of shots in play (ROM 00:$BA68) and the fire cool-down
// ($14EC), and spawns one shot, two alternating muzzles' or a spread of three
// by the weapon code $14D3 (bits 1-3 the kind, bit 0 the power). A shot of
// code n is a group A object of type n + 1; its spawn raises the live count
// $1A9B + n (= $1A9A + type), the release of its slot lowers it once.
//
// The spawn helpers serve every routine that puts an object into group A: a
// group A spawn counts its type up, so that the one decrement of its release
// leaves the count where it was.
#pragma once
#include <cstdint>

#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/player/player_cells.h"

namespace morevant {

// The pose, airborne and display-set cells are the player's (player_cells.h),
// the shot-pressed byte the input service's (pads_and_demo.h).
using player::kAirborne;
using player::kDisplaySet;
using player::kShootingPose;

constexpr uint32_t kShotsInPlay = 0x1A9B;       // + weapon code
constexpr uint32_t kWeaponNineExtra = 0x14CE;
constexpr uint32_t kPoseEndFrame = 0x14B9;
constexpr uint32_t kFireCooldown = 0x14EC, kJumpCount = 0x14BC;
constexpr uint32_t kAirShotStep = 0x14C6, kAirShotNotRising = 0x14C7, kShotRising = 0x14F1;
constexpr uint32_t kMuzzleAlternation = 0x14C9;
constexpr uint32_t kFireBlockedA = 0x14EE, kFireBlockedB = 0x14B7;
constexpr uint32_t kGroupAHeightAddendSource = 0x1F25;
constexpr uint8_t kCooldownFrames = 12;
constexpr uint8_t kAirHoldFrames = 9, kAirHoldAnimation = 15;
// ROM bank 00 tables.
constexpr uint32_t kShotLimits = 0xBA68, kShootAnimations = 0xBA7A, kShootEndFrames = 0xBA7C;
constexpr uint32_t kShotDamage = 0xEC1F, kShotRisingBits = 0xBA78, kSpreadFirstDirection = 0xBA66;
constexpr uint32_t kAlternatingBase = 0xBA7E, kDisplaySetRun = 0xBAD7, kDisplaySetDraw = 0xBADA;

// The per-frame entry: nothing while $14EE or $14B7 is set; the fire handler
// while $14C6 is 0, else the aerial shot's step.
void xr_player_fire();
// The fire handler.
void xr_player_fire_normal();
// A = $14C6: step A of the aerial shot (0 and 7 the fire handler, 1 its
// begin, 2 the wait for the pose's end, 3 the hold of animation 15, 5 its
// end, 4 and 6 nothing).
void xr_player_air_shot_step();
void xr_player_air_shot_begin();
void xr_player_air_shot_wait();
void xr_player_air_shot_hold();
void xr_player_air_shot_end();
// A shot of the weapon code into a group A slot: X = it, N clear; N set when
// the group has no free slot.
void xr_player_spawn_shot();
// A = type, Y = parameter, D = the parent: a group A object; X = it, N = bit
// 7 of the parameter (N set when none was free).
void xr_spawn_group_a_object();
// A = a slot: its +9 and +8 from the display set (the word at $14C4).
void xr_obj_set_display_set();
// The current object's priority bits (+9 bits 4-5) and draw list (+8 bits
// 0-2) from the display set (the byte $14C4).
void xr_obj_apply_display_set();
// $14EC = 12, then a shot at the muzzle.
void xr_player_shot_cooldown();
// A shot placed at the player's offset index +0x1D.
void xr_player_shot_at_muzzle();
// A shot placed at one of the alternating muzzles.
void xr_player_shot_alternating();
// X = a shot: placed at offset index ROM $BA7E[+0x1D >> 1] + 2 ($14C9 AND 3).
void xr_place_shot_alternating();
// Player +7 = ROM $BA66[+0x12], then three cool-down shots, +7 one more for
// each after the first.
void xr_player_shot_spread3();
// The spread while fewer than 4 shots of code 4 are in play, resp. none of
// code 5.
void xr_player_shot_spread_if_below4();
void xr_player_shot_spread_if_none();
// Player +7 = 0, then a cool-down shot.
void xr_player_shot_straight();

}  // namespace morevant
