// The distance-keeping enemy's tables (spacer.h).
#include <initializer_list>

#include "games/tallowmere/program/enemies/spacer.h"

namespace tallowmere {

namespace {

// Fills the enemy's fixed tables, spelling each 16-entry row as value runs with a repeat count, so
// a repeat count is that value's share of the row.
struct Start {
    uint8_t direction, count;
};
// The runs in each row below add up to 16; a shorter sum would leave direction 0 in the rest, and
// anything past 16 is dropped.
constexpr SpacerStartRow starts(std::initializer_list<Start> runs) {
    SpacerStartRow r{};
    int i = 0;
    for (const Start& run : runs)
        for (int k = 0; k < run.count && i < 16; ++k) r.directions[i++] = run.direction;
    return r;
}

}  // namespace

// The last number of each run is its count, 16 to a row: the middle row strikes (timer 0) in 12 of
// its 16 entries.
const SpacerStepRow kSpacerSteps[9] = {
    kit::decision_row({{16, 4, 8}, {16, 3, 8}}),
    kit::decision_row({{16, 1, 5}, {16, 2, 3}, {16, 3, 5}, {0, 0, 3}}),
    kit::decision_row({{24, 2, 8}, {16, 1, 8}}),
    kit::decision_row({{8, 4, 8}, {16, 3, 6}, {64, 8, 2}}),
    kit::decision_row({{0, 0, 12}, {8, 1, 2}, {16, 2, 1}, {8, 3, 1}}),
    kit::decision_row({{24, 0, 8}, {16, 1, 6}, {64, 8, 2}}),
    kit::decision_row({{8, 4, 4}, {16, 5, 6}, {16, 6, 4}, {96, 8, 2}}),
    kit::decision_row({{16, 5, 6}, {16, 6, 4}, {16, 7, 6}}),
    kit::decision_row({{8, 0, 4}, {16, 7, 6}, {8, 6, 4}, {96, 8, 2}}),
};

const SpacerStartRow kSpacerChaseStart[12] = {
    starts({{4, 8}, {8, 8}}),  starts({{4, 8}, {8, 8}}),  starts({{12, 10}, {8, 6}}), starts({{8, 14}, {4, 2}}),
    starts({{8, 16}}),         starts({{4, 4}, {12, 12}}), starts({{8, 12}, {12, 4}}), starts({{8, 16}}),
    starts({{4, 8}, {8, 8}}),  starts({{12, 10}, {4, 6}}), starts({{4, 8}, {8, 8}}),  starts({{4, 4}, {8, 4}, {4, 8}}),
};

const int16_t kSpacerPieceX[16] = {32, 28, 24, 20, 16, 12, 8, 4, -32, -28, -24, -20, -16, -12, -8, -4};
const int16_t kSpacerPieceHeight[8] = {16, 24, 32, 40, 44, 48, 56, 64};

}  // namespace tallowmere
