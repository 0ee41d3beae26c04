// The riding lift (type 0x8B), in variants v = +0x07 >> 1. Variants 0-2
// crumble: unseen until the player comes near, they hold a player standing
// on them for the difficulty's time, then close and vanish. Variants 3-7
// wait for the player to board, then follow their path (ROM 00:$D00D, our
// data: entries of a velocity record offset and a frame count, ended by the
// first entry whose offset byte has bit 7 set) carrying the player 23
// pixels above their y and driving the rotating layer's centre; 3-5 move
// mirrored in x, 6 and 7 shake at the path's end and fall away. In stage 2
// a lift off screen during its ride goes back home and starts again. The
// player is taken on only with y + 23 from 0 to 7 pixels below the lift's y
// and within its standing area (open on the left, closed on the right); a
// player moving up is never taken on while the lift waits. Variants 8 and
// up return from the start at once.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRidingLiftType = 0x8B;
// ROM bank 00 tables.
constexpr uint32_t kRidingLiftFlags = 0xD001, kRidingLiftHolds = 0xD009, kRidingLiftPaths = 0xD00D;
constexpr uint32_t kRidingLiftVelocities = 0xD07F, kRidingLiftWidths = 0xD0BB, kRidingLiftClosingWidths = 0xD0CB;
constexpr uint32_t kRidingLiftScripts = 0xD0CF;
constexpr uint32_t kRotationMode = 0x0087, kRidesDone = 0x0088, kLayerCentreX = 0x1F33, kLayerCentreY = 0x1F35;
// Fields.
constexpr uint32_t kLiftPath = 0x13, kLiftRider = 0x27, kLiftHalfWidth = 0x2D, kLiftWidth = 0x2F;
constexpr uint32_t kLiftRiderDx = 0x31, kLiftRiderDy = 0x33, kRidingHomeX = 0x35, kRidingHomeY = 0x37;
constexpr uint32_t kLiftFrames = 0x3B;

void xr_obj_lift_start();
[[noreturn]] void xr_obj_lift_crumble();
[[noreturn]] void xr_obj_lift_ride();
[[noreturn]] void xr_obj_lift_return_home();
void xr_obj_lift_check_rider();
void xr_obj_lift_carry_player();
void xr_obj_lift_next_path_step();
[[noreturn]] void xr_obj_lift_shake_and_fall();

}  // namespace morevant
