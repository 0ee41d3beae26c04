// The animation sets of the last stages' bosses: the ring's orbiting
// satellites, the hurling brute, the boss grabbers and the shadow of the boss
// drawn by the background layers. Tables the program reads that no file
// gives, a small set of our own in the 8-byte records of player_animations.h
// (sequence n starts at record n).
//
// The extra word of a record (+48 of the object) carries what the handlers
// read: the brute's guarded frames (on which a blow neither makes it flinch
// nor starts its defeat) carry 2 in the low byte and its active attack frames
// 1 in the high byte (+49); its first defeat sequence marks its thuds with a
// non-zero word; the grabbers' burst and swoop carry the step codes 256 to
// 261 (259 the volley), their reach-and-throw sequence a non-zero word and
// their carry 0.
#pragma once
#include <cstdint>

namespace tallowmere {

enum LateBossAnimSet : int {
    kSatelliteTurn,      // 0-31: one per direction code
    kSatelliteStruck,    // 0: struck and falling away
    kSatelliteBurst,     // 0: the burst (ends)
    kBruteStand,         // 0: standing and walking (a loop)
    kBruteEntrance,      // 1 carried down, 3 let go
    kBruteLanding,       // 0
    kBruteFlinch,        // 0
    kBruteDefeatFirst,   // 0: three thuds (non-zero words), then the end
    kBruteDefeatSecond,  // 0
    kBruteDefeatThird,   // 0
    kBruteFirstSwing,    // 0 the wind-up, 1 the swing (guarded, active frames)
    kBruteSecondSwing,   // 0
    kBruteCloseAttack,   // 0: two blows, then the end
    kBruteWindUp,        // 0, 1
    kBruteRun,           // 0: a loop
    kBruteCarry,         // 0 carry, 1 throw
    kBruteLeap,          // 0 crouch, 1 rising
    kBruteCrashDown,     // 0
    kBruteCrashLanding,  // 0
    kBruteFinalLanding,  // 0, 2, 3, 5: landing and the hop's poses
    kGrabberFirst,       // 0 side 0 still, lunge; 1 side 1 still, grab approach; 2 knocked, reach, throw; 3 carry; 4 withdraw
    kGrabberSecond,      // 0 burst and swoop start (codes 256-261), 4 drift, 5 closing
    kGrabberThird,       // 2: the ending descent
    kLayerBossShadow,    // 0-9: by height
    kLateBossAnimSets
};

// The step codes of the grabbers' burst and swoop.
constexpr uint16_t kGrabberVolleyCode = 259;
// Hit boxes: the game's body box, and the large body of the brute and the
// grabbers (hits/hit_tables.cpp).
constexpr uint16_t kSatelliteBox = 12, kLateBossBodyBox = 1812;

// The host address of table s (a number outside the sets takes table 0).
uint32_t late_boss_anim_table(int s);

}  // namespace tallowmere
