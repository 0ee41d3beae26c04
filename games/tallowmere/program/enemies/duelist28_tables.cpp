// The duelist's tables (duelist28.h).
#include <cstddef>
#include <initializer_list>

#include "games/tallowmere/program/enemies/duelist28.h"

namespace tallowmere {

namespace {

// A run of `count` copies of (timer, code).
struct Run {
    // Used only as a literal in the tables below: {12, 2, 6} stands for six neighbouring entries,
    // each with timer 12 and code 2.
    uint8_t timer, code, count;
};

// Runs fill a row from the left: {12, 2, 6}, {12, 3, 4}, {60, 6, 6} become entries 0-5, 6-9 and
// 10-15. Counts should add up to 16: what goes past the 16th entry is dropped, and a shorter row
// keeps zero pairs at its end. There must be no more rows than DuelistDecisions holds.
constexpr DuelistDecisions expand(std::initializer_list<std::initializer_list<Run>> rows) {
    DuelistDecisions t{};
    std::size_t r = 0;
    for (const auto& row : rows) {
        std::size_t i = 0;
        for (const Run& run : row)
            for (int k = 0; k < run.count && i < 16; ++k) t[r][i++] = {run.timer, run.code};
        ++r;
    }
    return t;
}

// Blocks in order: near, mid, far; each beyond, level, short.
constexpr DuelistDecisions kVariant0 = expand({
    {{12, 2, 6}, {12, 3, 4}, {60, 6, 6}},
    {{12, 1, 5}, {12, 2, 4}, {12, 3, 5}, {0, 9, 2}},
    {{12, 2, 6}, {12, 1, 4}, {32, 6, 6}},
    {{12, 3, 4}, {12, 4, 4}, {12, 5, 3}, {20, 6, 3}, {0, 12, 2}},
    {{12, 1, 6}, {12, 2, 3}, {12, 3, 6}, {0, 9, 1}},
    {{12, 0, 4}, {12, 1, 4}, {16, 6, 3}, {12, 7, 3}, {0, 12, 2}},
    {{12, 6, 8}, {12, 5, 6}, {0, 10, 2}},
    {{12, 5, 6}, {12, 6, 2}, {12, 7, 7}, {0, 10, 1}},
    {{12, 6, 8}, {12, 7, 6}, {0, 10, 2}},
});

// Codes 13 and 14 occur in this table alone, in the level rows of the mid and far blocks.
constexpr DuelistDecisions kVariant2 = expand({
    {{16, 2, 6}, {16, 3, 4}, {40, 6, 4}, {0, 9, 2}},
    {{16, 1, 7}, {16, 3, 7}, {0, 9, 2}},
    {{16, 1, 4}, {16, 2, 6}, {24, 6, 6}},
    {{8, 3, 6}, {8, 4, 2}, {8, 5, 4}, {24, 6, 2}, {0, 12, 2}},
    {{8, 1, 4}, {8, 3, 4}, {8, 6, 4}, {0, 13, 2}, {0, 14, 2}},
    {{8, 0, 4}, {8, 1, 4}, {12, 6, 2}, {8, 7, 4}, {0, 12, 2}},
    {{8, 5, 6}, {8, 6, 8}, {0, 10, 2}},
    {{8, 5, 4}, {8, 6, 3}, {8, 7, 4}, {0, 10, 1}, {0, 13, 2}, {0, 14, 2}},
    {{8, 6, 8}, {8, 7, 6}, {0, 10, 2}},
});

// Timers drop to 4 in the mid and far blocks, apart from the entries of 8 with code 6 and those of
// 0.
constexpr DuelistDecisions kVariant4 = expand({
    {{12, 2, 7}, {12, 3, 3}, {24, 6, 4}, {0, 9, 2}},
    {{12, 1, 7}, {12, 3, 7}, {0, 9, 2}},
    {{12, 1, 4}, {12, 2, 6}, {16, 6, 6}},
    {{4, 3, 5}, {4, 4, 3}, {4, 5, 4}, {8, 6, 2}, {0, 12, 2}},
    {{4, 1, 5}, {4, 3, 5}, {4, 6, 5}, {0, 9, 1}},
    {{4, 0, 3}, {4, 1, 5}, {8, 6, 2}, {4, 7, 4}, {0, 12, 2}},
    {{4, 5, 6}, {4, 6, 8}, {0, 10, 2}},
    {{4, 5, 6}, {4, 6, 3}, {4, 7, 6}, {0, 10, 1}},
    {{4, 6, 8}, {4, 7, 6}, {0, 10, 2}},
});

}  // namespace

// The rows stand for variant bytes 0, 2 and 4 in that order: variant_index() turns 2 into row 1, 4
// into row 2 and other values into row 0. A row moved here changes what variant_row() returns.
const std::array<DuelistVariant, 3> kDuelistVariants = {{
    {3, 20, 18, 60, 7, 37, false, 49, 0},
    {4, 21, 28, 60, 8, 38, false, 44, 0x5AC5},
    {5, 23, 35, 60, 9, 39, true, 25, 0x756D},
}};

// Kept in the same order as kDuelistVariants, so that one row number means the same variant in
// both.
const std::array<DuelistDecisions, 3> kDuelistDecisions = {kVariant0, kVariant2, kVariant4};

// Each period stands twice, so an even draw over the eight entries gives each a chance of one in
// four.
const std::array<uint16_t, 8> kDuelistGrowlPeriods = {180, 180, 240, 240, 360, 360, 420, 420};

const std::array<DuelistLaunch, 4> kDuelistLaunches = {{
    {1536, -112, 256, 0}, {768, -72, 768, 0}, {1792, -80, 512, 0}, {768, -72, 1536, 0},
}};

// The entries are multiples of 8, not row numbers 0 to 3. Each value fills four of the sixteen
// places, which makes them equally likely under an even draw.
const std::array<uint8_t, 16> kDuelistLaunchChoice = {0, 0, 0, 0, 8, 8, 8, 8, 16, 16, 16, 16, 24, 24, 24, 24};

}  // namespace tallowmere
