// The foot enemies' animation sets: the brawler's nine tables and the hit-test
// dummy's sequences, a small set of our own in the records of
// player_animations.h (8-byte records; sequence n starts at record n).
//
// The extra word of a record (+48 of the object) marks the frames the
// handlers test: 0x0100 (high byte) a hitting frame, whose hit box reaches
// ahead, and in the brawler's lying sequence the end of the fall; 0x0002 a
// guarded frame; 0x0001 a frame that cannot be answered by a backstep.
#pragma once
#include <cstdint>

namespace tallowmere {

enum BrawlerAnimSet : int {
    kBrawlerStandWalk,    // 0: a loop
    kBrawlerAdvance,      // 0: a loop
    kBrawlerHurt,         // 0 stagger and thrown, 1 lying (its last frame marks the end of the fall)
    kBrawlerHop,          // 0
    kBrawlerCloseAttack,  // 0: kind-1 wind-up, hitting, guarded and plain recovery
    kBrawlerRush,         // 0 wind-up, 2 slide (hitting, a loop), 5 recovery
    kBrawlerAfterHit,     // 0
    kBrawlerEnragedRush,  // 0
    kBrawlerBackstep,     // 0
    kBrawlerAnimSets
};

constexpr uint16_t kSignalHitting = 0x0100;
constexpr uint16_t kSignalGuarded = 0x0002;
constexpr uint16_t kSignalNoBackstep = 0x0001;

// The host address of the brawler's table s (a number outside the sets takes
// the stand-and-walk table).
uint32_t brawler_anim_table(int s);

// The dummy's sequences: 0-2 the poses of hit modes 0-2 (2 also the
// knock-back), 3 the shake (one frame of 12 ticks), 4 the defeat (three
// frames, then the end).
constexpr int kDummyShakeTicks = 12;
uint32_t dummy_anim_table();

}  // namespace tallowmere
