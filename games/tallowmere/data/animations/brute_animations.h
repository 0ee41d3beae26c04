// The animation sets of three large foot enemies: the grabbing brute, the
// vanishing thrower (with its puffs) and the duelist; a small set of our own
// in the 8-byte records of player_animations.h (sequence n starts at record
// n). The extra word of a record (+48 of the object) marks the frames each
// handler tests, as named below.
#pragma once
#include <cstdint>

namespace tallowmere {

// The brute's tables. Turn and turn-alternate: the word is non-zero for the
// one tick on which the facing flips. Grab: sequence 0 the reach, whose
// non-zero word starts the lift; 1 the pause. Recoil: sequences 0 and 1 (by
// the behaviour toggle). Death: 0 the fall, 1 lying.
enum GrabberAnimSet : int {
    kGrabberDrop,
    kGrabberWalk,
    kGrabberChase,
    kGrabberStand,
    kGrabberTurn,
    kGrabberTurnAlternate,
    kGrabberGrab,
    kGrabberRecoil,
    kGrabberDeath,
    kGrabberAnimSets
};
uint32_t grabber_anim_table(int s);

// The thrower's tables. Appear: the word is non-zero on the frames it can be
// hit. Throw-A and throw-B: non-zero on the throwing frames, bits 8-15 also
// on those that sound. Display path: each sequence's last record carries
// the number of the sequence to start next. Death: the word is added to the
// sparks' height. Second puff: sequences chosen by the puff's word +72.
enum VanisherAnimSet : int {
    kVanisherAppear,
    kVanisherPuff,
    kVanisherSummon,
    kVanisherThrowA,
    kVanisherThrowB,
    kVanisherHurt,
    kVanisherDeath,
    kVanisherPath,
    kVanisherPuff2,
    kVanisherAnimSets
};
constexpr int kVanisherPathSequences = 2, kVanisherPuff2Sequences = 2;
constexpr uint16_t kVanisherThrowFrame = 0x0001, kVanisherSoundFrame = 0x0100;
uint32_t vanisher_anim_table(int s);

// The duelist's tables. Swing and lunge: the low byte of the word marks the
// hitting frames. Air: 0 take-off, 1 crouch or rise, 2 top of the high jump,
// 3 landing. Drop-in: 0 falling, 1 landing. Hurt: 0 knocked up, 1 bounce, 2
// lying.
enum DuelistAnimSet : int {
    kDuelistWalk,
    kDuelistSwing,
    kDuelistLunge,
    kDuelistAir,
    kDuelistDropIn,
    kDuelistHurt,
    kDuelistDeathRest,
    kDuelistDodge,
    kDuelistAnimSets
};
constexpr uint16_t kDuelistHittingFrame = 0x0001;
uint32_t duelist_anim_table(int s);

}  // namespace tallowmere
