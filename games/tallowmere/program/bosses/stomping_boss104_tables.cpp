// The stomping boss's tables (stomping_boss104.h).
#include "games/tallowmere/program/bosses/stomping_boss104.h"

namespace tallowmere {

using kit::decision_row;

// Move choices of the stomping boss, weighted by repetition: in a row's triples the third number
// is how many of the 16 entries hold that timer and move code, so the third numbers of every row
// add up to 16. Row R 0 gives 2 + 4 + 4 + 2 + 4 = 16. Raising one count means lowering another in
// the same row.
const std::array<kit::DecisionRow, 15> kStomperMoves = {
    decision_row({{4, 3, 2}, {4, 4, 4}, {2, 8, 4}, {0, 9, 2}, {0, 10, 4}}),                 // R 0
    decision_row({{4, 1, 1}, {8, 2, 6}, {4, 3, 1}, {0, 8, 1}, {2, 8, 1}, {0, 10, 6}}),      // 32
    decision_row({{4, 1, 6}, {8, 2, 2}, {4, 3, 6}, {0, 8, 2}}),                             // 64
    decision_row({{4, 0, 1}, {4, 1, 1}, {8, 2, 6}, {0, 8, 1}, {2, 8, 1}, {2, 10, 6}}),      // 96
    decision_row({{4, 0, 2}, {4, 1, 4}, {2, 8, 4}, {0, 9, 2}, {2, 10, 4}}),                 // 128
    decision_row({{4, 3, 4}, {4, 4, 4}, {4, 5, 3}, {0, 10, 2}, {4, 10, 2}, {0, 11, 1}}),    // 160
    decision_row({{8, 2, 4}, {8, 6, 4}, {0, 10, 6}, {6, 10, 2}}),                           // 192
    decision_row({{4, 0, 4}, {4, 1, 3}, {4, 3, 3}, {4, 4, 4}, {4, 10, 2}}),                 // 224
    decision_row({{8, 2, 4}, {8, 6, 4}, {2, 10, 6}, {6, 10, 2}}),                           // 256
    decision_row({{4, 0, 4}, {4, 1, 4}, {4, 7, 3}, {2, 10, 2}, {4, 10, 2}, {0, 11, 1}}),    // 288
    decision_row({{4, 5, 6}, {8, 6, 4}, {2, 9, 2}, {0, 10, 4}}),                            // 320
    decision_row({{4, 5, 4}, {8, 6, 8}, {0, 10, 3}, {0, 11, 1}}),                           // 352
    decision_row({{4, 5, 6}, {8, 6, 1}, {4, 7, 6}, {2, 9, 1}, {6, 10, 2}}),                 // 384
    decision_row({{8, 6, 8}, {4, 7, 4}, {2, 10, 3}, {0, 11, 1}}),                           // 416
    decision_row({{8, 6, 4}, {4, 7, 6}, {2, 9, 2}, {2, 10, 4}}),                            // 448
};

// The masks narrow as difficulty rises: index 0 leaves a masked value 0-1023, index 7 leaves 0-1.
const std::array<uint16_t, 8> kStomperSmallJumpMasks = {0x3FF, 0x1FF, 0xFF, 0x3F, 0x1F, 0xF, 0x7, 0x1};

}  // namespace tallowmere
