// The grappling boss's animation sets and its wall-break tiles: tables the
// program reads that no file gives, a small set of our own in the 8-byte
// records of player_animations.h (sequence n starts at record n). The record
// number word (+48) is the frame id the boss's states test: the rush's
// wind-up passes 13 (a dust cloud), the throw holds the player up to 17, lifts
// him on 18 and lets go after it, the breath's wind-up ends on 34 with the
// decision's script call, its flames run on 22 to 25 after 21, the fall
// tables land on 26, the death falls on 31.
#pragma once
#include <cstdint>

namespace tallowmere {

enum GrappleAnimSet : int {
    kGrapplePosture,  // 0 near the top of a jump, 1 airborne, 2 landed, 3 standing, 5 after the breath
    kGrappleWalk,     // 0: a loop
    kGrappleJump,     // 0: the crouch
    kGrappleRush,     // 0 and 2 wind-up, 11 the run (a loop)
    kGrappleThrow,    // 0
    kGrappleBreath,   // 0 wind-up and the call, 5 the flames
    kGrappleFallA,    // 0
    kGrappleFallB,    // 0
    kGrappleDeath,    // 0 hurt, 1 bounce, 2 lying
    kGrappleAnimSets
};

// The host address of a table (a number outside the sets takes the first).
uint32_t grapple_anim_table(int s);

// 24 columns x 5 rows of tile words, rows 48 bytes apart.
constexpr int kWallBreakColumns = 24, kWallBreakRows = 5;
extern const uint16_t kWallBreakTiles[kWallBreakRows][kWallBreakColumns];

}  // namespace tallowmere
