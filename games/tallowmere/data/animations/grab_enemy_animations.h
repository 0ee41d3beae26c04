// The grappler's and the acrobat's animation sets: tables the program reads
// that no file gives, a small set of our own in the 8-byte records of
// player_animations.h (sequence n starts at record n).
//
// The extra word of a record (+48 of the object): 0x0100 (the high byte, +49)
// marks the grappler's hitting frames of the punch and, in its lying
// sequence, the end of the fall; 0x0001 marks the acrobat's seize frames, on
// which its body catches a player it touches.
#pragma once
#include <cstdint>

namespace tallowmere {

enum GrapplerAnimSet : int {
    kGrapplerStandWalk,  // 0: a loop
    kGrapplerLeave,      // 0: a loop
    kGrapplerHurt,       // 0 hurt, 1 lying (its last frame marks the end of the fall)
    kGrapplerPunch,      // 0: wind-up, two hitting frames, recovery (also the grab's first wind-up)
    kGrapplerLunge,      // 0: a loop (the second wind-up, the lunge, the hold, the carried action)
    kGrapplerKnockedUp,  // 0 flight, 1 slide
    kGrapplerAnimSets
};

enum AcrobatAnimSet : int {
    kAcrobatWait,          // 0: a loop
    kAcrobatStrike,        // 0
    kAcrobatSeize,         // 0 reach (its second frame marked), 1 hold, 2 throw
    kAcrobatHop,           // 0
    kAcrobatHurt,          // 0
    kAcrobatLeap,          // 0
    kAcrobatLeapingAttack, // 0 wind-up, 1 fall
    kAcrobatArrival,       // 0 rise, 4 landing
    kAcrobatAnimSets
};

constexpr uint16_t kGrapplerSignalHitting = 0x0100;
constexpr uint16_t kAcrobatSignalSeize = 0x0001;

// The host address of a table (a number outside the sets takes the first).
uint32_t grappler_anim_table(int s);
uint32_t acrobat_anim_table(int s);

}  // namespace tallowmere
