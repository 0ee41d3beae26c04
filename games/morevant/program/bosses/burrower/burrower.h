// The burrowing creature: a spawner (type 0x87) that makes four linked
// segments (type 0x88) at once in four sorted free slots, the head lowest.
// Each cycle the head comes out of its hole in one of four ways (the phase
// from the global angle $1F2B and its parameter), the body segments
// following one after another with a wave; the head then circles on a
// spiral carrying a thrown shot (type 0x4F), which it lets go at the widest
// turn, until the hold flag $1F97 rises; then the segments draw back in
// order and the creature hides until the flag drops. Only the circling head
// can be hurt; its death takes the whole chain, sends in the goal token
// and counts the boss ($1ED7).
//
// Head fields: +0x0F 1 while vulnerable, +0x11 the wave sign (the spiral
// angle while circling), +0x13/+0x27 the spiral centre, +0x15 its radius,
// +0x31 hidden signal, +0x33 phase 0-3, +0x34 out signal, +0x35 the carried
// shot's slot, +0x37 frame count, +0x38 wave count. Body segments (+0x07 4,
// 5, 6) watch the segment in their +0x2F.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBurrowerSpawnerType = 0x87, kBurrowerType = 0x88, kBurrowerShotType = 0x4F;
constexpr uint32_t kGlobalAngle = 0x1F2B, kHoldFlag = 0x1F97;
// ROM bank 00.
constexpr uint32_t kBurrowerMoveFrames = 0xD0DB, kBurrowerOutVelocities = 0xD0E2, kBurrowerBackVelocities = 0xD0FA,
                   kBurrowerBodyStarts = 0xD102, kBurrowerDeathDelays = 0xD11E, kBurrowerHiddenFrames = 0xD125;
constexpr uint8_t kBurrowerScore = 0x17;

[[noreturn]] void xr_obj_burrower_spawner_start();
[[noreturn]] void xr_obj_burrower_start();
void xr_obj_burrower_hook();
[[noreturn]] void xr_obj_burrower_death();
[[noreturn]] void xr_obj_burrower_head_cycle();
[[noreturn]] void xr_obj_burrower_body_resume();
void xr_obj_set_home_position();
// +0x33 = ((($1F2B >> 5) + +0x07) & 3), returned.
uint8_t xr_obj_burrower_phase();
void xr_obj_burrower_move();
void xr_obj_burrower_move_axis();
void xr_obj_burrower_wiggle();
// A = the radius step.
void xr_obj_orbit_step();
void xr_obj_unlink_orbit_child();

}  // namespace morevant
