// The bosses' damage gauge: a picture of 16-bit text items that steps on
// each time the damage a boss has taken passes the next of its thresholds.
// Every boss with the gauge keeps its four fields 32 bytes into its work
// area, in the same order, and names its texts and thresholds as a gauge set
// of the table below; the references are checked, so a damaged one prints
// nothing and never steps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kGaugeLimitEntries = 5;
constexpr int16_t kGaugeNoHp = -1;

// The gauge fields at byte 32 of the work area. `gauge_texts` is the set in
// its upper half and the entry in its lower; `gauge_limits` the set in its
// upper half, the row (players 1-3 as 0-2) in bits 8-15 and the entry below.
struct [[gnu::may_alias]] BossGaugeWork {
    uint32_t gauge_texts;
    uint32_t gauge_limits;
    uint16_t gauge_total;
    int16_t gauge_last_hp;
};
constexpr size_t kGaugeWorkOffset = 32;
static_assert(kGaugeWorkOffset + sizeof(BossGaugeWork) <= 44);  // the home position stays free

BossGaugeWork& boss_gauge_work(GameObject& boss);

// A gauge set: one text reference a step (the first of a pair of items:
// the step prints it and the item after it), the thresholds by players.
struct BossGaugeSet {
    std::span<const uint16_t* const> texts;
    const uint16_t (*limits)[kGaugeLimitEntries];  // three rows
};

enum BossGaugeSetId : uint16_t {
    kGaugeSetBastion,
    kGaugeSetFinalCarrier,
    kGaugeSetFortress,  // the stage bosses' pictures (stage_gauges.h), the fortress's thresholds
    kGaugeSetHeavyBoss,
    kGaugeSetBattery,
    kGaugeSets,
};
extern const BossGaugeSet boss_gauge_sets[kGaugeSets];

// The fields for set `set` with `players` in the game (1-3; 0 taken as 1, as
// every boss's table by players reads 0 as one player):
// total 0, no last hit points yet, the first texts and thresholds.
void boss_gauge_init(GameObject& boss, uint16_t set, int players);

// The damage since the last look is added to the total; once the current
// threshold lies below it, the gauge steps and the next threshold is current.
void boss_gauge_update(GameObject& boss);
// Prints the current pair and makes the next pair current.
void boss_gauge_step(GameObject& boss);
// Erases the pair printed last.
void boss_gauge_erase(GameObject& boss);

}  // namespace mira2
