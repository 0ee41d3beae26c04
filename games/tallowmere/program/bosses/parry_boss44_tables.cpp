// The parrying boss's tables (parry_boss44.h).
#include "games/tallowmere/program/bosses/parry_boss44.h"

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere::parry {

namespace {

// Holds the boss's fixed choices as lookup tables: moves by distance, rush directions and speeds,
// delay masks, knock directions and debris offsets. The move rows are written as short runs, which
// kit::decision_row expands to 16 pairs; this helper then copies them into the boss's own Choice
// type.
constexpr std::array<Choice, 16> row(std::initializer_list<kit::PairRun> runs) {
    const kit::DecisionRow r = kit::decision_row(runs);
    std::array<Choice, 16> out{};
    for (size_t i = 0; i < 16; ++i) out[i] = {r.pairs[i].timer, r.pairs[i].code};
    return out;
}

}  // namespace

// The third number of a run is its share of the 16 entries, so the shares of a row must add up to
// 16. In row 0 they are 4 + 6 + 6, which gives code 3 six chances in 16.
const std::array<std::array<Choice, 16>, 9> kChoices = {
    row({{16, 2, 4}, {8, 3, 6}, {16, 6, 6}}),
    row({{8, 1, 3}, {16, 2, 4}, {8, 3, 3}, {0, 11, 6}}),
    row({{8, 1, 6}, {16, 2, 4}, {16, 6, 6}}),
    row({{8, 3, 4}, {8, 4, 6}, {8, 5, 4}, {0, 12, 2}}),
    row({{8, 0, 2}, {8, 4, 2}, {8, 5, 2}, {8, 7, 2}, {0, 8, 7}, {0, 15, 1}}),
    row({{8, 0, 6}, {8, 1, 4}, {8, 7, 4}, {0, 12, 2}}),
    row({{8, 4, 2}, {8, 5, 5}, {16, 6, 5}, {0, 12, 2}, {0, 15, 2}}),
    row({{8, 5, 6}, {8, 7, 6}, {0, 10, 3}, {0, 15, 1}}),
    row({{8, 0, 2}, {16, 6, 5}, {8, 7, 5}, {0, 12, 2}, {0, 15, 2}}),
};

const std::array<std::array<uint8_t, 8>, 2> kRushDirections = {{
    {21, 22, 22, 23, 25, 26, 26, 27},
    {5, 6, 6, 7, 9, 10, 10, 11},
}};

// Rows 1 and 2 name 14 speeds: their last two entries repeat the last one.
const std::array<std::array<uint8_t, 16>, 4> kRushSpeeds = {{
    {14, 14, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
    {14, 14, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 12, 12, 12, 12},
    {15, 15, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13, 13, 13},
    {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 13, 13},
}};

// Entry i is 2^i - 1, so an AND with it keeps a value from 0 to the mask: difficulty 6 gives entry
// 3, mask 7, and 0 to 7.
const std::array<uint16_t, 8> kCounterDelayMasks = {0, 1, 3, 7, 15, 31, 63, 127};

const std::array<uint8_t, 16> kKnockDirections = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

const std::array<int16_t, 6> kDebrisOffsets = {-32, -16, 0, 16, 32, 48};

}  // namespace tallowmere::parry
