// List-A type 44, the parrying boss. It comes into view flickering in place,
// brings its two type-80 companions into play and shows its vitality on the
// boss gauge, then fights on the ground plane: after each action it picks
// the next from a weighted row chosen by its distance to its target player
// (walks, strike, a jump toward the middle of the screen, three missiles, a
// jump at the player and strike, stand, parry, rush). Most hits that do not
// kill it are parried at random: the damage is undone, it slides back and
// counter-strikes. Some attacks push the hitting player away. At its death it
// is thrown off the screen, the stage-clear bonus panel runs, it falls back,
// bursts into debris and an item group, flickers out and hands over to a
// list-F type-60 object.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void parry_boss_run();

namespace parry {
constexpr uint16_t kType = 44;
constexpr uint32_t timer = 96;            // byte
constexpr uint32_t strike_now = 97;       // byte: 1 = the next strike skips the edge checks
constexpr uint32_t text_shown = 98;       // byte
constexpr uint32_t action = 99;           // byte 0-8
constexpr uint32_t stand_running = 100;   // byte
constexpr uint32_t flash = 101;           // byte
constexpr uint32_t vitality_before = 102; // word
constexpr uint32_t target = 104;          // long: a player record
constexpr uint32_t hitter = 108;          // long: a player record
constexpr uint32_t killing_hit = 112;     // word
constexpr uint32_t effect_dx = 120;       // word
constexpr uint32_t effect_dy = 122;       // word

enum Action : uint8_t { kWalk, kStrike, kCentreJump, kMissiles, kTargetJump, kStand, kParry, kNoPlayer, kRush };

struct Choice {
    uint8_t timer, code;
};
// 9 rows (3 x X band + depth band) of 16 (timer, code) pairs.
extern const std::array<std::array<Choice, 16>, 9> kChoices;
constexpr uint16_t kParryMask = 0xAF2B;
constexpr uint16_t kEdgeJumpMask = 0x003F;
extern const std::array<std::array<uint8_t, 8>, 2> kRushDirections;  // by facing 0 / non-zero
extern const std::array<std::array<uint8_t, 16>, 4> kRushSpeeds;     // by difficulty / 4
extern const std::array<uint16_t, 8> kCounterDelayMasks;             // by difficulty / 2
extern const std::array<uint8_t, 16> kKnockDirections;
extern const std::array<int16_t, 6> kDebrisOffsets;
}  // namespace parry

}  // namespace tallowmere
