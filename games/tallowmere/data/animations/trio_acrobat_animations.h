// The animation sets of the hovering trio and of the acrobat pair, and the
// colours of the arena event's palette line: tables the program reads that no
// file gives, a small set of our own in the 8-byte records of
// player_animations.h (sequence n starts at record n).
//
// The extra word of a record (+48 of the object) carries what the handlers
// read: the trio's shot, hop and fall mark their release and landing frames
// with a non-zero word; the acrobats' strike and leap frames carry 1 in the
// high byte (+49) where the blow is live and 2 where its sound comes, the
// throw's release frame 1 in the high byte, and the throw's wind-up 2 in the
// low byte (+48: a blow there is taken without a dodge).
#pragma once
#include <cstdint>

namespace tallowmere {

enum TrioAnimSet : int {
    kTrioHover,    // 0: a loop of two frames
    kTrioClimb,    // 0: a loop (the dive)
    kTrioLunge,    // 0: a loop
    kTrioShot,     // 0: 8 ticks, the release (6 ticks, marked), 12 ticks, the end
    kTrioGlide,    // 0: a loop (the entrance, the regroup, the hop's descent)
    kTrioArrival,  // 0: 24 ticks, the end
    kTrioHop,      // 0: 12 ticks, two marked frames of 1 tick 6 apart, 6 ticks, the end
    kTrioHurt,     // 0: a loop
    kTrioFall,     // 0: 2 ticks and 40 lying (marked), 60 ticks unmarked, the end
    kTrioAnimSets
};

enum AcrobatAnimSet : int {
    kAcrobatIntro,     // 0: held
    kAcrobatWalk,      // 0: a loop (walk, wait and idle)
    kAcrobatLeapA,     // appearance 1: 0 crouch (held); 1 rise (1), sound (1, +49 = 2), live (12, +49 = 1), held; 10 landing
    kAcrobatLeapB,     // appearance 0: the same frames of the other look
    kAcrobatStrike,    // 0: 6 ticks, sound (1, +49 = 2), live (8, +49 = 1), 10 ticks, the end
    kAcrobatHop,       // 0 crouch (held); 1 airborne (held); 6 landing (held)
    kAcrobatThrow,     // 0: wind-up (10, +48 = 2), the release (1, +49 = 1), 14 ticks, the end
    kAcrobatCharge,    // 0: a loop
    kAcrobatBackStep,  // 0: held
    kAcrobatHurt,      // 0 flying, 1 lying, 2 thrown off, 3 lying (each held)
    kAcrobatAnimSets
};

// The hit-box offsets the frames carry: the trio's bodies reach from their
// height down toward the floor (hit_tables.cpp), the acrobats stand on the
// body box and strike with the blow reaching toward decreasing X, which
// their hit tests mirror while they face +X.
constexpr uint16_t kTrioBodyBox = 1824, kAcrobatBodyBox = 12, kAcrobatBlowBox = 1800;

// The host address of table s of the set (a number outside the set takes
// table 0).
uint32_t trio_anim_table(int s);
uint32_t acrobat_pair_anim_table(int s);

// The arena event's palette line: its normal colours, the flash set of each
// of the trio's three members and the four steps of the fade (16 colour words
// each: brightness nibble, then 4-bit red, green and blue).
extern const uint16_t kArenaNormalColours[16];
extern const uint16_t kArenaFlashColours[3][16];
extern const uint16_t kArenaFadeColours[4][16];

}  // namespace tallowmere
