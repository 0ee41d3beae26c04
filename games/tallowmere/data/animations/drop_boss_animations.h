// The dropping boss's animation sets, with those of the falling rocks, embers
// and bouncing debris it and the stage make, and of the message scene actors
// that follow a boss fight: tables the program reads that no file gives, a
// small set of our own in the 8-byte records of player_animations.h
// (sequence n starts at record n).
//
// The extra word of a record (+48 of the object): non-zero marks the dive's
// jaw frames, on which the boss can snatch a player; for the falling rocks it
// is the rock's lifetime in frames.
#pragma once
#include <cstdint>

namespace tallowmere {

enum DropBossAnimSet : int {
    kDropBossFall,     // 0 falling, 1 landed
    kDropBossDive,     // 0: wind-up, three jaw frames (marked), close
    kDropBossRelease,  // 0: a loop
    kDropBossDeath,    // 0
    kRockAnim,         // 0-2, one frame each, its lifetime in the extra word
    kEmberAnim,        // 0-19, one frame each
    kDebrisAnim,       // 0: a loop
    kTimedActorFirst,  // 0: a loop (type 52's first animation)
    kTimedActorSecond, // 0: a loop (type 52's second animation, while the message runs)
    kCarriedItemAnim,  // 0 carried, 1 falling, 2 lying (a loop)
    kStrollerAnim,     // 0 standing, 1 walking (a loop)
    kWaiterAnim,       // 0
    kFlasherAnim,      // 0
    kDropBossAnimSets
};

constexpr uint16_t kDropBossJawSignal = 1;
// The falling rocks' lifetimes, sequences 0-2.
constexpr uint16_t kRockLifetimes[3] = {96, 128, 160};

// The host address of a table (a number outside the sets takes the first).
uint32_t drop_boss_anim_table(int s);

}  // namespace tallowmere
