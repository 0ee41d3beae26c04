// The hurling brute's tables (hurling_brute116.h): the action choices, the
// flinch directions, the counter-attacks, the smoke offsets, the carry and
// hold heights by class, the crash-down's fall speeds and the debris spreads.
#include "games/tallowmere/program/bosses/hurling_brute116.h"

namespace tallowmere {

namespace brute116 {

using kit::decision_row;

const std::array<kit::DecisionRow, 9> kDecisions = {
    // near: greater, level, smaller
    decision_row({{16, 2, 4}, {12, 3, 6}, {16, 6, 2}, {0, 12, 2}, {0, 13, 2}}),
    decision_row({{12, 1, 3}, {16, 2, 4}, {12, 3, 3}, {0, 9, 4}, {0, 12, 2}}),
    decision_row({{12, 1, 6}, {16, 2, 4}, {16, 6, 2}, {0, 12, 2}, {0, 13, 2}}),
    // middle
    decision_row({{16, 3, 6}, {16, 4, 2}, {8, 5, 2}, {8, 6, 2}, {0, 10, 1}, {0, 12, 1}, {0, 14, 2}}),
    decision_row({{12, 1, 3}, {16, 2, 3}, {12, 3, 3}, {0, 8, 2}, {0, 9, 3}, {0, 10, 2}}),
    decision_row({{16, 0, 2}, {16, 1, 6}, {12, 6, 2}, {12, 7, 2}, {0, 10, 1}, {0, 12, 1}, {0, 14, 2}}),
    // far
    decision_row({{16, 4, 4}, {16, 5, 4}, {12, 6, 5}, {0, 12, 1}, {0, 14, 2}}),
    decision_row({{12, 5, 3}, {32, 6, 2}, {12, 7, 3}, {0, 10, 6}, {0, 11, 2}}),
    decision_row({{16, 0, 4}, {8, 6, 5}, {16, 7, 4}, {0, 12, 1}, {0, 14, 2}}),
};

const std::array<uint8_t, 16> kFlinchDirections = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
const std::array<uint8_t, 16> kCounterAttacks = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 5, 5};

const std::array<Offset, 8> kSmokeOffsets = {
    {{-16, 4}, {-80, 8}, {-8, 48}, {32, 4}, {-96, 32}, {-24, 64}, {0, 24}, {-40, 48}}};

const std::array<int16_t, 5> kCarryHeights = {16, 24, 16, 16, 36};
const std::array<int16_t, 5> kHoldHeights = {32, 40, 32, 32, 52};

namespace {
constexpr std::array<int16_t, 24> fall_speeds(bool from_right) {
    std::array<int16_t, 24> t{};
    for (int k = 0; k < 24; ++k) t[static_cast<size_t>(k)] = static_cast<int16_t>(from_right ? -3072 + 128 * k : 128 * (k + 1));
    return t;
}
}  // namespace

const std::array<int16_t, 24> kFallFromRight = fall_speeds(true);
const std::array<int16_t, 24> kFallFromLeft = fall_speeds(false);
const std::array<int16_t, 3> kCrashSpread = {-16, 0, 16};
const std::array<int16_t, 4> kLandingSpread = {-48, -24, 0, 24};

}  // namespace brute116

}  // namespace tallowmere
