// The animation sets of the later stages' small enemies and of the ending's
// script actors: the bobbing flyer, the item thief, the leaping thrower, the
// edge thrower and the actor; a small set of our own in the records of
// player_animations.h (8-byte records; sequence n starts at record n).
//
// The extra word of a record (+48 of the object) marks what the handlers
// test: the thief's look-around frames hold 1 (its hold byte), the second
// pick-up frames 2 and the getting-up frames 4; the leaping thrower moves
// only on frames marked 1 and releases its missile on the frame marked 3 of
// its throw; the edge thrower releases on the one-tick frame marked 3.
#pragma once
#include <cstdint>

namespace tallowmere {

enum LaterAnimSet : int {
    kAnimFlyer,          // 0: a loop of two frames of 4 ticks
    kAnimThiefStand,     // 0, 1 look around (8 ticks, hold 1), 2 standing (8, 0), the end
    kAnimThiefWalk,      // 0: four frames of 4, looping
    kAnimThiefPickUp,    // 0 (8, 0) the end; 1 (8, 2), 2 and 3 (6, 2) the end
    kAnimThiefKnocked,   // 0: three frames of 8, a last of 255 that ends
    kAnimThiefGetUp,     // 0: four frames of 8 (hold 4), the standing frame of 8 that ends
    kAnimThiefRun,       // 0: four frames of 4, looping
    kAnimLeaperThrow,    // 0: 16 ticks, the release (1 tick, marked 3), 24 ticks, the end
    kAnimLeaperHop,      // 0: 36 ticks moving, 4 standing, the end
    kAnimLeaperLeap,     // 0: 52 ticks moving, 8 standing, the end
    kAnimLeaperFall,     // 0: 40 ticks moving (the blink's frames), 16 lying, the end
    kAnimEdgeWalk,       // 0: six frames of 8, looping
    kAnimEdgeThrow,      // 0: 16, 8, the release (1, marked 3), 8 and 48 ticks, the end
    kAnimEdgeKnocked,    // 0: six frames of 8, looping
    kAnimActorWalk,      // 0: two frames of 6, looping
    kAnimActorPose,      // 0: four frames of 10, the end
    kAnimActorLeap,      // 0: two frames of 4, looping
    kLaterAnimSets
};

constexpr uint16_t kThiefLookMark = 1, kThiefSecondItemMark = 2, kThiefGetUpMark = 4;
constexpr uint16_t kLeaperMoveMark = 1, kLeaperReleaseMark = 3;
constexpr uint16_t kEdgeReleaseMark = 3;
// The hit-box offsets the frames carry: the body over the feet, and the
// flyer's body, which reaches down to its height.
constexpr uint16_t kLaterBodyBox = 12, kFlyerBox = 168;

// The host address of table s (a number outside the sets takes table 0).
uint32_t later_anim_table(int s);

}  // namespace tallowmere
