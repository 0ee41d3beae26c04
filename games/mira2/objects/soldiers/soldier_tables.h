// The foot soldiers' fixed tables: the range classes and grenade ranges by
// distance, the four types' decision tables, the muzzle and hand offsets,
// the way-out lists of a stuck soldier, and the death-set and hit-side codes.
#pragma once
#include <cstdint>

#include "games/mira2/objects/motion/box_tests.h"

namespace mira2 {

constexpr int kRangeRows = 12;     // |dx| / 32
constexpr int kRangeColumns = 8;   // |dy| / 32
constexpr int kDecisionRows = 14;  // target classes 0-13
constexpr int kDecisionChoices = 6;
constexpr int kWayOuts = 7;

struct SoldierOffset {
    int8_t x, y;
};
struct WayOut {
    int16_t dx, dy, direction;
};

// Range class and grenade range by row * 8 + column (range_class_lookup).
extern const RangeTable soldier_range_table;
extern const RangeTable grenade_range_table;

// Widths on the 0-31 scale of: walk straight, offset 4, offset 8, offset 12
// with flee-when-far, throw, burst; by type (0 A, 1 B, 2 C, 3 D) and class.
extern const uint8_t soldier_decisions[4][kDecisionRows][kDecisionChoices];

// By heading / 2.
extern const SoldierOffset rifle_muzzle[16], rifle_muzzle_wading[16], burst_muzzle[16], burst_muzzle_wading[16];
// By (direction & 0x1c) / 4.
extern const SoldierOffset grenade_hand[8];
// List k for (direction & 0x1c) = 4k.
extern const WayOut soldier_way_outs[8][kWayOuts];

// The death set (8-13) by (wading ? 8 : 0) + heading / 4.
extern const uint8_t soldier_death_sets[16];
// The 8-way hit-side code by (hit left ? 2 : 0) + (hit above ? 4 : 0) + (more across than along ? 1 : 0).
extern const uint8_t soldier_hit_sides[8];

}  // namespace mira2
