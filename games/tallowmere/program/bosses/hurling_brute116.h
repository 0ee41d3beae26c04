// List-A type 116, the hurling brute: a boss with the vitality gauge that
// comes down from above carrying a rider (list-F type 56), lands, and then
// walks, pauses and attacks by a table of its distance to its target in x
// and depth: two swings, a close attack, a rush that seizes its target,
// carries and throws him, a leap out of the top of the view that crashes down
// on a player, a backward hop. Blows make it flinch; a third flinch without
// an attack between answers with a counter-attack. At no vitality it walks
// to the middle of the view, falls, an object comes down to it, it leaves an
// item group, smokes, blinks and is removed, sending its rider off to the
// stage's next message. `spawn_a_type120` and `spawn_a_type120_pair` make
// the boss grabbers (list-A type 120) of the boss drawn by the background
// layers.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void hurling_brute116_update();

// A0 = the caller, D0 = byte +54: a list-A slot of the lower half, else of
// the upper half, with active byte 1, type 120, +54 = D0, long +96 = the
// caller and the caller's words +64 and +68; A1 = the slot and C clear, or C
// set and nothing made when both halves are full. A0 kept.
void spawn_a_type120();
// The two: +54 = 0, then +54 = 1 (the second only when the first was made).
void spawn_a_type120_pair();

namespace brute116 {
constexpr uint16_t kType = 116;
constexpr uint32_t step = 5;             // byte: the step of the state or the action
constexpr uint32_t step6 = 6;            // byte: the flinch's and the defeat's step (word +6)
constexpr uint32_t defeat_hitter = 90;   // word: the hit result of the blow that defeated it
constexpr uint32_t spark_dx = 92;        // word: the glancing spark's x offset
constexpr uint32_t spark_dy = 94;        // word: its height offset
constexpr uint32_t timer = 96;           // byte: the step countdown
constexpr uint32_t flash = 97;           // byte: the flash after a hit (no hit test meanwhile)
constexpr uint32_t action = 98;          // byte 0-8
constexpr uint32_t standing = 99;        // byte: 1 while the standing sequence already shows
constexpr uint32_t seized = 100;         // byte: the rush holds its target
constexpr uint32_t flinches = 101;       // byte: flinches since the last attack began
constexpr uint32_t smoke = 102;          // byte: the smoke puffs' index (4 a puff)
constexpr uint32_t target = 104;         // long: the target player record
constexpr uint32_t last_hitter = 108;    // long: the player record that hit it last
constexpr uint32_t effect = 116;         // long: the attached effect (list-B type 32), or 0
constexpr uint32_t rider = 120;          // long: the rider (list-F type 56), or 0
constexpr uint32_t overlay = 124;        // long: the rush's overlay (list-B 36) or the defeat's drop (list-F 116), or 0

constexpr uint16_t kEffectType = 32, kOverlayType = 36, kSwingType = 40;  // list B
constexpr uint16_t kRiderType = 56, kDropType = 116, kSparkType = 148;    // list F
constexpr uint16_t kVitality = 18;
constexpr uint16_t kFirstSwingAttack = 17, kSecondSwingAttack = 18, kCloseAttack = 19, kLeapAttack = 20,
                   kRushAttack = 21;
enum Action : uint8_t { kWalk, kFirstSwing, kSecondSwing, kClose, kRush, kLeap, kHop, kPause, kNoPlayer };
constexpr uint8_t kGuardedFrame = 2;  // byte +48 of a frame on which it neither flinches nor starts its defeat

// 9 sub-tables (x class near, middle, far x depth class greater, level,
// smaller) of 16 (timer, code) pairs.
extern const std::array<kit::DecisionRow, 9> kDecisions;
extern const std::array<uint8_t, 16> kFlinchDirections, kCounterAttacks;
struct Offset {
    int16_t x, height;
};
extern const std::array<Offset, 8> kSmokeOffsets;
extern const std::array<int16_t, 5> kCarryHeights, kHoldHeights;  // by class 0-4
extern const std::array<int16_t, 24> kFallFromRight, kFallFromLeft;
extern const std::array<int16_t, 3> kCrashSpread;
extern const std::array<int16_t, 4> kLandingSpread;
}  // namespace brute116

}  // namespace tallowmere
