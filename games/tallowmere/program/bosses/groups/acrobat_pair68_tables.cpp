// The acrobat pair's tables (acrobat_pair68.h).
#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"

namespace tallowmere {

namespace acro68 {

namespace {
using kit::decision_row;
}  // namespace

// These constant tables feed the pair's choices and movements, and the last one spaces out the
// defeat's burst. The action choices form two tables of nine rows, and the third numbers of each
// row add up to 16, as 4 + 6 + 6 do in the first; an edited row has to keep that sum.
const std::array<std::array<kit::DecisionRow, 9>, 2> kActionTables = {{
    {{
        decision_row({{16, 2, 4}, {8, 3, 6}, {16, 6, 6}}),
        decision_row({{8, 1, 3}, {16, 2, 4}, {8, 3, 3}, {0, 11, 6}}),
        decision_row({{8, 1, 6}, {16, 2, 4}, {16, 6, 6}}),
        decision_row({{8, 3, 4}, {8, 4, 6}, {8, 5, 4}, {0, 12, 2}}),
        decision_row({{8, 0, 2}, {8, 4, 2}, {8, 5, 2}, {8, 7, 2}, {0, 8, 7}, {0, 15, 1}}),
        decision_row({{8, 0, 6}, {8, 1, 4}, {8, 7, 4}, {0, 12, 2}}),
        decision_row({{8, 4, 2}, {8, 5, 5}, {16, 6, 5}, {0, 12, 2}, {0, 15, 2}}),
        decision_row({{8, 5, 6}, {8, 7, 6}, {0, 10, 3}, {0, 15, 1}}),
        decision_row({{8, 0, 2}, {16, 6, 5}, {8, 7, 5}, {0, 12, 2}, {0, 15, 2}}),
    }},
    {{
        decision_row({{16, 2, 10}, {8, 3, 4}, {16, 6, 2}}),
        decision_row({{8, 1, 4}, {16, 2, 4}, {8, 3, 4}, {0, 8, 4}}),
        decision_row({{8, 1, 4}, {16, 2, 10}, {16, 6, 2}}),
        decision_row({{16, 2, 2}, {8, 3, 4}, {8, 4, 4}, {8, 5, 2}, {0, 10, 2}, {0, 12, 2}}),
        decision_row({{8, 1, 4}, {16, 2, 4}, {8, 3, 4}, {0, 9, 2}, {0, 10, 2}}),
        decision_row({{8, 0, 4}, {8, 1, 4}, {16, 2, 2}, {8, 7, 2}, {0, 10, 2}, {0, 12, 2}}),
        decision_row({{8, 5, 6}, {16, 6, 6}, {0, 10, 1}, {0, 12, 2}, {0, 15, 1}}),
        decision_row({{8, 5, 6}, {8, 7, 6}, {0, 10, 2}, {0, 15, 2}}),
        decision_row({{16, 6, 6}, {8, 7, 6}, {0, 10, 1}, {0, 12, 2}, {0, 15, 1}}),
    }},
}};

// The second half repeats the first less 16: 21 pairs with 5 and 27 with 11. A change in one half
// needs its partner changed too.
const std::array<uint8_t, 16> kChargeDirections = {21, 22, 22, 23, 25, 26, 26, 27, 5, 6, 6, 7, 9, 10, 10, 11};
// Values never rise along a row and never fall down a column; the first column reads 14, 14, 15,
// 15.
const std::array<std::array<uint8_t, 16>, 4> kChargeSpeeds = {{
    {14, 14, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
    {14, 14, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 12, 12},
    {15, 15, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13},
    {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 13, 13},
}};
// Each entry is a power of two less one, so an AND with it keeps a number between 0 and the entry:
// 7 turns 29 into 5.
const std::array<uint8_t, 8> kBackStepPauseMasks = {0, 1, 3, 7, 15, 31, 63, 127};
// Not centred: three offsets lie on the plus side and two on the minus side.
const std::array<int16_t, 6> kBurstOffsets = {48, 32, 16, 0, -16, -32};

}  // namespace acro68

}  // namespace tallowmere
