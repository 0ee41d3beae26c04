// The boss grabbers' tables (boss_grabber120.h): the attack records and the
// choice rows, the stun times, the light-hit and wait limits, the reaches,
// the class heights of a held player and the volley's directions.
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"

#include <cstddef>
#include <initializer_list>

namespace tallowmere {

namespace grabber120 {

namespace {
// Holds the constant tables that tune the boss grabbers' choices, waits and reaches. The choice
// rows are written as runs of one value and unfolded by row() into sixteen cells, so a run's count
// is the share of the row, out of 16, that its value takes.
struct Run {
    uint8_t offset, count;
};
constexpr std::array<uint8_t, 16> row(std::initializer_list<Run> runs) {
    std::array<uint8_t, 16> r{};
    std::size_t i = 0;
    // The size check cuts off runs past sixteen cells, and a row whose counts sum to less keeps 0
    // in the rest. The counts in each row below sum to 16.
    for (const Run& run : runs)
        for (int k = 0; k < run.count && i < r.size(); ++k) r[i++] = run.offset;
    return r;
}
}  // namespace

const std::array<AttackRecord, 10> kAttackRecords = {{
    {kHover, 32, 0, 0},
    {kLunge, 16, 0, 0},
    {kLunge, 16, 4, 0},
    {kLunge, 32, 8, 0},
    {kLunge, 16, 12, 0},
    {kLunge, 16, 16, 0},
    {kLunge, 16, 20, 0},
    {kLunge, 32, 24, 0},
    {kLunge, 16, 28, 0},
    {kSweep, 0, 0, 0},
}};

// The values are multiples of 8 from 0 to 72, so value / 8 falls within the ten attack records: 24
// / 8 = 3 is a lunge and 72 / 8 = 9 the sweep.
const std::array<std::array<uint8_t, 16>, 12> kAttackChoices = {
    row({{24, 8}, {32, 8}}),
    row({{16, 6}, {24, 4}, {32, 6}}),
    row({{24, 8}, {40, 8}}),
    row({{24, 8}, {32, 6}, {72, 2}}),
    row({{16, 5}, {24, 6}, {32, 5}}),
    row({{16, 6}, {24, 8}, {72, 2}}),
    row({{0, 4}, {40, 4}, {48, 4}, {56, 4}}),
    row({{48, 4}, {56, 8}, {64, 4}}),
    row({{0, 4}, {8, 4}, {56, 4}, {64, 4}}),
    row({{0, 2}, {40, 4}, {48, 4}, {56, 6}}),
    row({{0, 2}, {48, 4}, {56, 6}, {64, 4}}),
    row({{0, 2}, {8, 4}, {56, 6}, {64, 4}}),
};

const std::array<uint8_t, 16> kStunTimes = {80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40, 36, 32, 28, 24, 20};
const std::array<uint8_t, 8> kLightHitLimits = {32, 28, 24, 22, 20, 18, 16, 14};
const std::array<std::array<uint16_t, 8>, 4> kWaitLimits = {{
    {180, 170, 160, 150, 140, 130, 120, 110},
    {160, 150, 140, 130, 120, 110, 100, 90},
    {140, 130, 120, 110, 100, 90, 80, 70},
    {120, 110, 100, 100, 90, 80, 70, 60},
}};
const std::array<int16_t, 4> kReaches = {64, 48, 32, 0};
const std::array<int16_t, 6> kClassHeights = {28, 20, 20, 32, 8, 0};
const std::array<uint8_t, 4> kVolleyDirections = {24, 20, 28, 24};

}  // namespace grabber120

}  // namespace tallowmere
