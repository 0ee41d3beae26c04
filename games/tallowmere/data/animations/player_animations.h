// The players' animation sets and the chain's letters: tables the program
// reads that no file gives, a small set of our own.
//
// A sequence table is a run of 8-byte animation records (+0 long the frame
// descriptor's address, +4 ticks, +5 control code, +6 word the frame number
// the handlers read at +48); sequence n starts at record n. A sequence goes on
// into the records after it (control 0) up to its end code (0xFE), or loops
// back (control 1, the record's address in the 4 bytes after it), so the
// sequences of one table that run several frames share their tail.
#pragma once
#include <cstdint>

namespace tallowmere {

struct AnimRecord {
    uint32_t frame;
    uint8_t ticks;
    uint8_t control;
    uint16_t number;
};
static_assert(sizeof(AnimRecord) == 8);

constexpr uint8_t kAnimNext = 0x00;
constexpr uint8_t kAnimLoop = 0x01;
constexpr uint8_t kAnimEnd = 0xFE;

enum PlayerAnimSet : int {
    kAnimStand,      // sequence 0
    kAnimWalk,       // 0, a loop
    kAnimWalkBack,   // 0, a loop (PUSH2 held)
    kAnimJump,       // 0-5 by the jump's sub-state
    kAnimReady,      // 0, frames numbered 0-29
    kAnimAppear,     // 0 and 2, frames numbered 0-29
    kAnimDrop,       // 0
    kAnimExit,       // 0, a loop
    kAnimPose,       // 0
    kAnimTrapped,    // 0, a loop
    kAnimTrapBreak,  // 0
    kAnimStagger,    // 0
    kAnimHeldClass,  // 0
    kAnimHeld,       // 2
    kAnimKnockback,  // 0 and 2, one tail
    kAnimFall,       // 0-3 by the knock-down's sub-state, 4 getting up
    kAnimFall2,      // 0 and 4
    kAnimLifeLost,   // 3
    kAnimAttack,     // 0-7: the attack's steps, the airborne ones after them
    kPlayerAnimSets
};

constexpr int kAnimClasses = 5;
constexpr int kAnimLevels = 8;

// The host address of set s's sequence table for class c (0-4) and weapon
// level w (0-7); a class or level outside those ranges takes class 0 or
// level 7.
uint32_t player_anim_table(int s, int c, int w);
// The chain's letter animations: one single-frame sequence per letter.
constexpr int kChainLetterAnims = 26;
uint32_t chain_letter_anim_table();

// The chain letters: 4 rows of 8 bytes, each row a list of letters that ends
// with a negative byte, the bytes before a row's list negative too.
constexpr int kChainLetterRows = 4;
extern const int8_t kChainLetters[kChainLetterRows][8];

}  // namespace tallowmere
