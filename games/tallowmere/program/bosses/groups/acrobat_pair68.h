// List-A type 68 (0x44), the acrobat pair: two agile members fought together
// with one gauge, started by the twin column (list-F type 48, boss_entry.h)
// when it lands. Each blinks in place for two seconds and leaps into play;
// then it chooses its next action from its role's tables by its distance to
// the nearest player: walk, strike, leap, throw three shots, hop to the
// player and strike, wait or charge across the stage (a dodged blow answers
// with a back-step and a strike). The two roles swap every 961 frames while
// both are in play. A blow that lands throws the attacker back; a hit knocks
// the member back; at no vitality it flies off to the screen's edge, falls
// back with a burst of debris and an item group, blinks and ends; the last
// to end drops the reward crate (list-D type 32).
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void acrobat_pair68_update();

namespace acro68 {
constexpr uint16_t kType = 68;
constexpr uint32_t role = 54;             // byte 0 or 1
constexpr uint32_t defeat_hit = 90;       // word: the hit word of the defeating blow
constexpr uint32_t timer = 96;            // byte: the action's frames
constexpr uint32_t action = 97;           // byte 0-8
constexpr uint32_t keep_anim = 98;        // byte: the next walk or idle keeps the animation
constexpr uint32_t swapped = 99;          // byte: the roles have just been swapped
constexpr uint32_t flash = 100;           // byte: frames without hit tests after a reaction
constexpr uint32_t last_defeated = 101;   // byte
constexpr uint32_t vitality_before = 102; // word
constexpr uint32_t role_timer = 104;      // word, signed
constexpr uint32_t strike_now = 106;      // byte
constexpr uint32_t appearance = 108;      // byte: which leap table
constexpr uint32_t other = 112;           // long: the other member
constexpr uint32_t target = 116;          // long: the target player's record
constexpr uint32_t attacker = 120;        // long: the player record whose attack last hit it
constexpr uint32_t strike_dx = 124;       // word: the strike point's offset
constexpr uint32_t strike_dy = 126;       // word

enum Action : uint8_t {
    kWalk = 0, kStrike = 1, kLeap = 2, kThrow = 3, kHopStrike = 4, kWait = 5, kBackStep = 6, kIdle = 7, kCharge = 8
};

// Each role's nine tables (3 x X band + depth band) of 16 (frames, code):
// codes below 8 walk in that direction, 8 and more are action code - 7.
extern const std::array<std::array<kit::DecisionRow, 9>, 2> kActionTables;
// The charge's direction by three random bits (+8 facing +X), its speed row
// (difficulty / 4) by four; the back-step's pause mask by difficulty / 2.
extern const std::array<uint8_t, 16> kChargeDirections;
extern const std::array<std::array<uint8_t, 16>, 4> kChargeSpeeds;
extern const std::array<uint8_t, 8> kBackStepPauseMasks;
// The landing burst's X offsets.
extern const std::array<int16_t, 6> kBurstOffsets;
constexpr uint16_t kDodgeMask = 0x9AA5, kStrikeMask = 0x000F;
constexpr uint16_t kRoleFrames = 960;
}  // namespace acro68

}  // namespace tallowmere
