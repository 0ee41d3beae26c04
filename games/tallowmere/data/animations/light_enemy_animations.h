// The light enemies' animation sets: the lobbers, the distance-keeping enemy,
// the releasing container, the hovering hazard, the latching creature and its
// splash fragments; a small set of our own in the records of
// player_animations.h (8-byte records; sequence n starts at record n).
//
// The extra word of a record (+48 of the object) marks what the handlers
// test: the distance-keeping enemy's strike has an armoured hitting frame
// (0x0100) and its death during a strike a burst mark (0x0100); the creature's
// stand frames carry 0x0001 and its walk frames 0x0002, its latch frames
// 0x0100 (X follows the player); a splash fragment's flight frames carry the
// splash sequence (0 or 1) it lands with.
#pragma once
#include <cstdint>

namespace tallowmere {

enum LightAnimSet : int {
    kAnimLobberWalk,          // 0: a loop of two frames of 8 ticks
    kAnimLobberThrow,         // 0 and 4: one still frame (the timer ends the throw)
    kAnimLobberFall,          // 0 launch, 1 falling, 2 lying: still frames
    kAnimSpacerWalk,          // 0: a loop of two frames of 8 ticks
    kAnimSpacerRun,           // 0: three frames of 6 ticks, then the end
    kAnimSpacerRoar,          // 0: two frames of 12 ticks
    kAnimSpacerStrike,        // 0: wind-up 8, the armoured hit 6, recovery 8
    kAnimSpacerCaught,        // 0: a still frame
    kAnimSpacerHit,           // 0: two frames of 6 ticks
    kAnimSpacerDeath,         // 0: three frames of 6 ticks
    kAnimSpacerStrikeDeath,   // 0: 8 ticks, then the burst mark for 6, 6 more
    kAnimContainer,           // 0 standing (two frames of 10 ticks), 8 broken (still)
    kAnimHazard,              // 0: a loop of two frames of 8 ticks
    kAnimCreatureStand,       // 0: a loop
    kAnimCreatureCling,       // 0: a loop
    kAnimCreatureAir,         // 0: a loop
    kAnimCreatureWalk,        // 0 and 7: loops
    kAnimCreatureCrouch,      // 0: 8 ticks
    kAnimCreatureLanding,     // 0: 8 ticks
    kAnimCreatureLatch,       // 0: two frames of 6 ticks, X following the player
    kAnimCreatureHold,        // 0 and 4: 16 ticks each
    kAnimCreatureHurt,        // 0: two frames of 8 ticks
    kAnimSplashFlight0,       // 0: a loop, lands with splash sequence 0
    kAnimSplashFlight1,       // 0: a loop, lands with splash sequence 1
    kAnimSplashFlight2,       // 0: a loop, lands with splash sequence 0
    kAnimSplashLand,          // 0 and 1: 6 ticks each
    kLightAnimSets
};

constexpr uint16_t kLightSignalMark = 0x0100;
constexpr uint16_t kCreatureStandMark = 0x0001, kCreatureWalkMark = 0x0002;

// The host address of table s (a number outside the sets takes table 0).
uint32_t light_anim_table(int s);

}  // namespace tallowmere
