// List-A type 8, the brawler: the common foot enemy in three variants (+54 =
// 0, 2, 4). It picks its next action from a table by how far it stands from
// its target player in X and depth (walks, a hop back, a sliding rush,
// standing, an advance, a close attack in reach), answers some hits with a
// backstep and a rush, staggers on most, hands over an item to the two
// special attack kinds, and dies thrown across the floor, awarding points to
// the player who struck last.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void brawler8_update();

// The brawler's own fields.
namespace brawler {
constexpr uint32_t variant = 54;          // byte 0, 2, 4
constexpr uint32_t spawner = 88;          // long: the object that counts this one (or 0)
constexpr uint32_t spawner_count = 92;    // word of that object
constexpr uint32_t timer = 96;            // byte: frames of the action
constexpr uint32_t action = 97;           // byte 0-6
constexpr uint32_t walking = 98;          // byte: the walk animation already runs
constexpr uint32_t item_kind = 99;        // byte: the item handed over (0 or 3)
constexpr uint32_t flash = 100;           // byte: frames of the hit flash
constexpr uint32_t enraged = 101;         // byte
constexpr uint32_t vitality_before = 102; // word: before the hit test
constexpr uint32_t target = 104;          // long: the target player's record
constexpr uint32_t striker = 108;         // long: the record of the player who struck last
constexpr uint32_t points = 112;          // word: the award's points entry
constexpr uint32_t window_closed = 114;   // byte: 1 = no backstep offered
constexpr uint32_t window_timer = 115;    // byte: frames until it opens
constexpr uint32_t touched = 116;         // byte: the attack reached a player
constexpr uint32_t leg_frames = 118;      // word: frames left in the death flight's leg
constexpr uint32_t next_leg = 120;        // long: the flight table's next leg
}  // namespace brawler

// Actions (+97) and the branches of routine 4 (+5).
enum BrawlerAction : uint8_t { kWalk, kHop, kRush, kStand, kAdvance, kBackstep, kCloseAttack };
enum BrawlerBranch : uint8_t { kStagger = 0, kDeath = 2, kHandOver = 4, kRecoil = 6 };

// The tables of the three variants (index +54 / 2).
struct BrawlerVariant {
    uint8_t palette;
    uint16_t points;
    uint16_t vitality_type, attack_type;
    uint8_t action_table;  // 0 or 1
    uint16_t backstep_mask, enrage_mask;
    uint16_t drop_table;
    uint16_t walk_motion;  // set B
    uint8_t backstep_window;
};
extern const BrawlerVariant kBrawlerVariants[3];
// Two tables of 9 rows (3 x distance class + depth class) of 16 (timer, code)
// pairs.
struct BrawlerPair {
    uint8_t timer, code;
};
struct BrawlerActionTable {
    BrawlerPair rows[9][16];
};
extern const BrawlerActionTable kBrawlerActions[2];
// Stagger directions by a random nibble; recovery choice by difficulty / 2
// and a random nibble (0 = choose normally).
extern const uint8_t kBrawlerStaggerDirections[16];
extern const std::array<std::array<uint8_t, 16>, 8> kBrawlerRecovery;
// The death flight's legs (X velocity, frames), ended by (-1, -1).
extern const int16_t kBrawlerFlight[4][2];

}  // namespace tallowmere
