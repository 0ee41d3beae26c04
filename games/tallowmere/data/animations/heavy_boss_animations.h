// The animation sets of three heavy bosses: the giant (both entrances), the
// floating arena boss and the stomping boss. Tables the program reads that no
// file gives, a small set of our own in the 8-byte records of
// player_animations.h (sequence n starts at record n, so "step n" of a script
// is sequence n).
//
// The extra word of a record (+48 of the object) carries what the handlers
// read. The giant: the low byte is 2 on armoured frames (a blow does not
// stagger it), the high byte (+49) its event marks: 1 the footfalls and the
// grab's stamp, 2 the reach, 4, 8, 12, 16 and 20 the jump's, lunge's and
// hold's poses (16 the slam and the moment a carried object leaves), 2 and 18
// the guarded blow's live frames, 18 the rush's. The arena boss: a non-zero
// word is an attack's release cue; the defeat landing's word is the height of
// its sparks. The stomping boss: the low byte 2 on frames a blow does not
// interrupt, the high byte (the pose its limbs follow) 16 while it is flung
// at its defeat, which sends the limbs flying off.
#pragma once
#include <cstdint>

namespace tallowmere {

enum HeavyBossAnimSet : int {
    // The giant.
    kGiantDropIn,    // 0 falling (255), 1 landing (18), 2 standing (8), end
    kGiantWalk,      // 0: eight steps of 1, 11, 10, 10, 1, 11, 10, 10, looping; footfalls on 0 and 4
    kGiantFall,      // 0, 1, 2 (8, 16, 16), end
    kGiantLie,       // 0: standing 8, end
    kGiantJump,      // 0-8 (the crouch, the take-off, the top, the landing poses 4-16, standing)
    kGiantCrash,     // 0-4
    kGiantLunge,     // 0-8
    kGiantBlow,      // 0 standing, 1 wind-up (both 255, end), 2-6 the blow
    kGiantHop,       // 0-4
    kGiantRush,      // 0-4
    kGiantGrab,      // 0-4: the stamp (1), the reach (2)
    kGiantHold,      // 0-8: two slams (16)
    kGiantRelease,   // 0: standing 8, end
    // The floating arena boss, tables 1 to 9 of its type.
    kArenaWalk,      // table 1: a loop
    kArenaAttack,    // table 2: the release cue on its third frame
    kArenaStrike,    // table 3: a loop
    kArenaSweepStart,// table 4: the release cue on its third frame, then a loop
    kArenaEnterFar,  // table 5: a loop
    kArenaEnterNear, // table 6: a loop
    kArenaRecoil,    // table 7: 24 frames, end
    kArenaLanding,   // table 8: 64 frames, end; the word is the sparks' height
    kArenaWindUp,    // table 9: a loop
    // The stomping boss.
    kStomperStand,     // 0: a loop
    kStomperJump,      // 0 crouch, 1 airborne
    kStomperLanding,   // 0
    kStomperOrderOne,  // 0 ready, 1 ordering
    kStomperOrderTwo,  // 0 ready, 1 ordering
    kStomperOrderBoth, // 0 ready, 1 ordering
    kStomperStagger,   // 0
    kStomperDefeat,    // 0 flung (pose 16), 1 lying
    kHeavyBossAnimSets
};

// The hit boxes the frames carry: the giant's body (the walk's two boxes are
// set by its hit test), the giant's live blows, the arena boss's and the
// stomping boss's bodies.
constexpr uint16_t kGiantFlinchBox = 864, kGiantBodyBox = 1548, kGiantBlowBox = 1800, kHeavyBodyBox = 1812;
// Extra-word marks.
constexpr uint16_t kGiantArmour = 0x0002, kGiantFootfall = 0x0100;
constexpr uint16_t kArenaCue = 0x0001;
constexpr uint16_t kArenaSparkHeight = 48;
constexpr uint16_t kStomperSteady = 0x0002, kStomperFlung = 0x1000;

// The host address of table s (a number outside the sets takes table 0).
uint32_t heavy_boss_anim_table(int s);

}  // namespace tallowmere
