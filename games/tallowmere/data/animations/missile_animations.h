// The enemy missiles' animation tables (list C and list B's rising emitter):
// tables the program reads that no file gives, a small set of our own in the
// 8-byte records of player_animations.h (sequence n starts at record n).
//
// Frames are 4 x 4 sprites on page 10 with the small body box (hit-box offset
// 12), except where a table says otherwise. The extra word (+48 of the object)
// marks what the handlers read: 0x0100 (the signal byte +49) a harmful frame
// of a lying hazard or a fire bomb, 0x0001 (the low byte +48) a frame that
// raises flame puffs; in the chained blast's table 0x0001 is the frame that
// starts the next member; in the swing's table the low nibble is the offset
// row (one frame carries nibble 13, past the offset table's 12 rows), and its
// last frame carries the signal byte 2; in the eruption's table the word is
// the height its particles rise from.
#pragma once
#include <cstdint>

namespace tallowmere {

enum MissileAnim : int {
    kMissileHazard,         // 0 flying (one frame), 1 lying (4 + 4 x 8 + 8 ticks, frames 2-5 harmful)
    kMissileHorizontal,     // 0 flying, a loop
    kMissileAimed,          // 0 flying, a loop
    kMissileLanding,        // 0 the shared landing: 4 frames of 6 ticks
    kMissileSnare,          // 0 flying, a loop
    kMissileBomb,           // 0 flying, a loop
    kMissileBombLanding,    // 0: 3 frames of 6 ticks
    kMissileSlideFlight0,   // 0: 4 frames of 12 ticks, then the end; one table per variant 0-3
    kMissileSlideHit0 = kMissileSlideFlight0 + 4,  // 0: 3 frames of 4 ticks; per variant
    kMissileFast = kMissileSlideHit0 + 4,          // 0 flying, a loop
    kMissileFastContact,    // 0: 3 frames of 4 ticks
    kMissileEmitter,        // 0 a loop (the rising emitter and the orbiting guard)
    kMissileFollowerOuter,  // 0 a loop
    kMissileFollowerInner,  // 0 a loop
    kMissileShard,          // 0 a loop
    kMissileShardVanish,    // 0: 3 frames of 4 ticks, no box
    kMissileTrail,          // 0 a loop
    kMissileTrailBurst,     // 0: 3 frames of 4 ticks, no box
    kMissileTrailBurst2,    // 0: 3 frames of 4 ticks, no box
    kMissileBlast,          // 0: 6, 1, 6, 6 ticks, the second (one tick) marked 0x0001
    kMissileBlastFlight,    // 0 a loop (also the homing shot's flight)
    kMissileSkimmer,        // 0 skimming (one frame), 1 bouncing (one frame)
    kMissileMortarLaunch,   // 0: 2 frames of 4 ticks
    kMissileMortarFlight,   // 0 a loop
    kMissileMortarDrop,     // 0 a loop
    kMissileSharedEffect,   // 3: 3 frames of 4 ticks; 48: 4 frames of 4 ticks; no box
    kMissileEruption,       // 0: 6 frames of 4 ticks, signals 8, 16, 24, 24, 16, 8
    kMissileSwing,          // 0: nibbles 0-11, 13, then signal byte 2; 4 ticks each, a loop
    kMissileSwingRelease,   // 0: 4 frames of 6 ticks
    kMissileHomingBurst,    // 0: 3 frames of 4 ticks, no box
    kMissileThrowable,      // 0 a loop
    kMissileCritter,        // 0 a loop
    kMissileShell,          // 0 a loop
    kMissileFollowUpShell,  // 0 a loop
    kMissileFireBomb,       // 0 flying, a loop
    kMissileFire,           // 0 the fire: 4 frames of 8 ticks, the last two harmful
    kMissileDart,           // 0: 4 frames of 10 ticks
    kMissileRock,           // 0 a loop
    kMissilePellet,         // 0: 3 frames of 40 ticks; 6: the burst, 3 frames of 4 ticks
    kMissileAnims
};

// The host address of table `id` (its record 0); an id outside the tables
// gives the hazard's.
uint32_t missile_anim_table(int id);

}  // namespace tallowmere
