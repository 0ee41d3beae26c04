// List-A type 16, the acrobat: an agile enemy that a generator releases
// through `spawn_a_type16`. It arrives with a high leap and a burst of smoke,
// then decides between a close strike, a seize that catches a player it
// touches and throws him, a leaping attack, a hop back into the middle of the
// screen and leaps in eight directions from the target player's position. A
// hit knocks it back through the air; it lands, waits 42 frames and answers
// with a leap at the nearest player that turns into its leaping attack. A
// killing hit ends in a flickering body and its removal, which tells the
// generator.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// A0 = the generator, D0-D2 = X, Y, Z words: a list-A slot (upper half first)
// made active with type 16; the generator's +92 raised and its +96 lowered
// (not below 0). A1 = the slot; carry set and nothing changed when list A is
// full.
void spawn_a_type16();
// The type handler (A0 = the slot; A0 and D7 kept).
void acrobat_update();

namespace acrobat {
constexpr uint32_t generator_type = 72;  // word: the generator's type word (0 = none)
constexpr uint32_t generator = 88;       // long
constexpr uint32_t generator_count = 92; // word of the generator: its living children
constexpr uint32_t generator_wanted = 96;// word of the generator
constexpr uint32_t timer = 96;           // word: step timer
constexpr uint32_t reach = 98;           // byte: reach class of the last near decision
constexpr uint32_t seize_mark = 99;      // byte
constexpr uint32_t item_kind = 100;      // byte: item handed over (0 or 3)
constexpr uint32_t attack_copy = 106;    // word
constexpr uint32_t held = 108;           // long: record of the player held
constexpr uint32_t hold_still = 112;     // byte: frames to hold still
}  // namespace acrobat

enum AcrobatAction : uint8_t {
    kAcrobatWaits, kAcrobatStrikes, kAcrobatHops, kAcrobatLeaps, kAcrobatLeapingAttacks, kAcrobatSeizes, kAcrobatArrives
};

// The wait tables (the second on stage 19), the near decision tables (the
// second on stage 13; rows by reach class), the held player's offsets by
// class while holding and while throwing, the death launch.
extern const uint8_t kAcrobatWaitTables[2][16];
extern const uint8_t kAcrobatNear[2][3][16];
struct AcrobatOffset {
    int16_t x, y;
};
extern const AcrobatOffset kAcrobatHolding[5];
extern const AcrobatOffset kAcrobatThrowing[5];
extern const int16_t kAcrobatLaunchX[4];
extern const int16_t kAcrobatLaunchY[4];

}  // namespace tallowmere
