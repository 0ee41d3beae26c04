// List-A type 28, the duelist, in three variants (+54 = 0, 2, 4) that differ
// in colour, toughness, attack, drop table, walk speed and decision table.
// It stands, walks, hops, jumps over its target, swings and lunges, picking
// each next action at random from the row of its table chosen by its
// distance to the target in X and depth; a target in reach in front of it is
// attacked at once. Variants 2 and 4 carry a companion (list-B type 0) and
// may dodge hits. Hits give a clash slide, a hop or a knock-back; it dies in
// a launch and a bounce, or leaves an item for the two special kinds of hit.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void duelist_run();

namespace duelist {
constexpr uint32_t variant = 54;          // byte 0, 2, 4
constexpr uint32_t entrance = 72;         // word: 0 plain, 2 drop, 4 forward jump
constexpr uint32_t spawner = 88;          // long
constexpr uint32_t half_vitality = 94;    // word
constexpr uint32_t timer = 100;           // byte
constexpr uint32_t item_kind = 101;       // byte
constexpr uint32_t flash = 102;           // byte
constexpr uint32_t action = 103;          // byte 0-7
constexpr uint32_t walking = 104;         // byte
constexpr uint32_t bounce_frames = 105;   // byte
constexpr uint32_t vitality_before = 106; // word
constexpr uint32_t target = 108;          // long: a player record
constexpr uint32_t hitter = 112;          // long: a player record
constexpr uint32_t points = 116;          // word
constexpr uint32_t drop_table = 119;      // byte
constexpr uint32_t growl = 120;           // word
constexpr uint32_t dodge_barred = 122;    // byte
constexpr uint32_t barred_frames = 123;   // byte
constexpr uint32_t companion = 124;       // long
constexpr uint32_t companion_owner = 96;  // long of the companion: the duelist
}  // namespace duelist

enum DuelistAction : uint8_t { kDuelWalk, kDuelSwing, kDuelHop, kDuelStand, kDuelDodge, kDuelJump, kDuelLunge, kDuelHighJump };
enum DuelistBranch : uint8_t { kDuelHurt = 0, kDuelDeath = 2, kDuelItem = 4, kDuelClash = 6 };

// The variant rows (index +54 / 2).
struct DuelistVariant {
    uint8_t drop_table, palette;
    uint16_t points, growl, vitality_index, attack_index;
    bool motion_set_a;
    uint16_t walk_motion;
    uint16_t dodge_mask;  // 0: never dodges
};
extern const std::array<DuelistVariant, 3> kDuelistVariants;
struct DuelistDecision {
    uint8_t timer, code;
};
// Per variant, 9 blocks (3 x X band + depth band) of 16 entries.
using DuelistDecisions = std::array<std::array<DuelistDecision, 16>, 9>;
extern const std::array<DuelistDecisions, 3> kDuelistDecisions;
extern const std::array<uint16_t, 8> kDuelistGrowlPeriods;
struct DuelistLaunch {
    int16_t vy, ay, vx, ax;
};
extern const std::array<DuelistLaunch, 4> kDuelistLaunches;
// Record offsets (0, 8, 16, 24) by a random nibble.
extern const std::array<uint8_t, 16> kDuelistLaunchChoice;

}  // namespace tallowmere
