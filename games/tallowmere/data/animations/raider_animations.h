// The animation sets of the later stages' raiders: the swooping grabber and
// its passing form, the type-100 brawler, the clinging leaper, the attached
// striker and the striding boss. Tables the program reads that no file gives,
// a small set of our own in the 8-byte records of player_animations.h
// (sequence n starts at record n).
//
// The extra word of a record (+48 of the object) carries what the handlers
// read: the grabber's flight, chase and dive loops number their sixteen
// phases in its low four bits (a change of table goes on at the same phase),
// the dive's frames mark the high byte (+49); the brawler's walk phases and
// the strider's stride frames carry their number (0-5); blows, throws and
// strikes mark their live frames with a non-zero low byte; the leaper's and
// the brawler's airborne poses carry 1, 2 and 3, their ground poses 0.
#pragma once
#include <cstdint>

namespace tallowmere {

enum RaiderAnimSet : int {
    kGrabberFlight,       // 0-15: the wing loop from phase n (1: the approach)
    kGrabberSwoop,        // 0: a loop
    kGrabberChase,        // 0-15: the wing loop from phase n
    kGrabberDive,         // 0-15: the dive loop from phase n, +49 = 1
    kGrabberHit,          // 0 hit (signal 0), 1 fall (signal 1)
    kBrawlerWalkEarly,    // 0-5: one walk phase each (0 also standing)
    kBrawlerWalkLate,     // 0-5: the same, quicker
    kBrawlerJump,         // 0 crouch or landing, 1 rising, 2 high, 3 diving attack
    kBrawlerStrike,       // 0: wind-up, three live frames, recovery
    kBrawlerGuard,        // 0
    kBrawlerKnockDown,    // 0 flying, 1 falling, 2 lying and rising
    kBrawlerRunIn,        // 0: a loop
    kBrawlerThrow,        // 0: wind-up, the release (one tick), follow-through
    kBrawlerRiseUp,       // 0
    kBrawlerRide,         // 0: a loop
    kLeaperRest,          // 0 resting, 3 struck
    kLeaperLeap,          // 0 take-off, 1 rising low, 2 high, 3 falling low, 4 landing, 5 last landing
    kLeaperCling,         // 0, 1: the two clinging poses
    kStrikerStrike,       // 0: the resting pose (no box), three live frames, recovery
    kStrikerHop,          // 0 hopping, 1 landed
    kStriderStride,       // 0-5: one stride frame each (0 also standing)
    kStriderFanAttack,    // 0: the first attack of role 2 (one live frame)
    kStriderFirstAttack,  // 5 x (difficulty / 2): by difficulty, one live frame, two from 8 on
    kStriderSecondAttack, // 0
    kStriderDefeatWalk,   // 0-5: one stride frame each
    kStriderLeap,         // 0: the leap and the lying after it
    kRaiderAnimSets
};

// The hit-box offsets the frames carry: the body over the feet, the
// brawler's blow reaching toward decreasing X (its hit test mirrors it when
// it faces the other way), the striker's backward reach, the strider's body.
constexpr uint16_t kRaiderBodyBox = 12, kRaiderStrikerBox = 36, kRaiderBlowBox = 1800, kStriderBodyBox = 1812;
constexpr uint16_t kGrabberDiveMark = 0x0100;

// The host address of table s (a number outside the sets takes table 0).
uint32_t raider_anim_table(int s);

}  // namespace tallowmere
