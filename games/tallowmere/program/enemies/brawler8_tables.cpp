// The brawler's tables: variants, action choice, stagger directions, recovery
// choice and the death flight.
#include <array>
#include <initializer_list>

#include "games/tallowmere/program/enemies/brawler8.h"

namespace tallowmere {

namespace {

// A run of `count` copies of (timer, code).
struct Run {
    uint8_t timer, code, count;
};

using Table = BrawlerActionTable;

// Flattens each row's runs into its sixteen slots. The i < 16 test cuts a run that would overflow,
// and a row that comes up short keeps (0, 0) pairs from the zeroed table. The row index has no
// such test, but a tenth row would fail to compile.
constexpr Table expand(std::initializer_list<std::initializer_list<Run>> rows) {
    Table t{};
    int r = 0;
    for (const auto& row : rows) {
        int i = 0;
        for (const Run& run : row)
            for (int k = 0; k < run.count && i < 16; ++k) t.rows[r][i++] = {run.timer, run.code};
        ++r;
    }
    return t;
}

// Rows follow 3 x distance class + depth class, so the fourth row is distance 1, depth 0. The
// counts of a row must add up to 16; a count is then its pair's share, as (16, 2) fills 9 of 16
// slots in the first row.
constexpr Table kTable1 = expand({
    {{16, 2, 9}, {16, 3, 4}, {0, 8, 1}, {0, 11, 2}},
    {{16, 1, 5}, {16, 2, 5}, {16, 3, 4}, {0, 8, 2}},
    {{16, 1, 4}, {16, 2, 10}, {0, 11, 2}},
    {{8, 3, 4}, {8, 4, 1}, {8, 5, 4}, {16, 6, 3}, {0, 10, 2}, {0, 11, 2}},
    {{8, 0, 2}, {8, 1, 2}, {8, 3, 2}, {8, 4, 2}, {0, 9, 8}},
    {{8, 0, 1}, {8, 1, 4}, {16, 6, 3}, {8, 7, 4}, {0, 10, 2}, {0, 11, 2}},
    {{8, 5, 6}, {8, 6, 8}, {0, 10, 2}},
    {{8, 5, 6}, {8, 6, 2}, {8, 7, 6}, {0, 10, 2}},
    {{8, 6, 8}, {8, 7, 6}, {0, 10, 2}},
});

constexpr Table kTable2 = expand({
    {{12, 2, 10}, {12, 3, 4}, {0, 11, 2}},
    {{8, 1, 4}, {16, 2, 5}, {8, 3, 5}, {0, 8, 2}},
    {{12, 1, 4}, {12, 2, 10}, {0, 11, 2}},
    {{6, 3, 3}, {6, 4, 2}, {6, 5, 4}, {6, 6, 2}, {96, 0, 1}, {0, 10, 2}, {0, 11, 2}},
    {{6, 0, 2}, {6, 1, 2}, {6, 3, 2}, {6, 4, 2}, {0, 9, 8}},
    {{6, 0, 2}, {6, 1, 3}, {12, 6, 3}, {6, 7, 4}, {0, 10, 2}, {0, 11, 2}},
    {{6, 5, 6}, {6, 6, 8}, {0, 10, 2}},
    {{6, 5, 6}, {6, 6, 3}, {6, 7, 6}, {0, 10, 1}},
    {{6, 6, 8}, {6, 7, 6}, {0, 10, 2}},
});

// Recovery rows: a run of rushes (2), then close attacks (6), then 0.
constexpr std::array<uint8_t, 16> recovery(int rushes, int closes) {
    std::array<uint8_t, 16> row{};
    // recovery(3, 3) gives three 2s, three 6s and ten 0s.
    for (int i = 0; i < 16; ++i) row[i] = i < rushes ? 2 : i < rushes + closes ? 6 : 0;
    return row;
}

}  // namespace

// Values are matched to BrawlerVariant by position, so a new field must be added at the same place
// in all three rows.
const BrawlerVariant kBrawlerVariants[3] = {
    {24, 37, 1, 1, 0, 0xA96A, 0x2244, 0, 44, 160},
    {0, 45, 2, 2, 1, 0xA96A, 0x56B2, 1, 47, 100},
    {25, 46, 1, 80, 1, 0xB9EF, 0x56B2, 1, 47, 100},
};

const BrawlerActionTable kBrawlerActions[2] = {kTable1, kTable2};

const uint8_t kBrawlerStaggerDirections[16] = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

// The zeros shrink from 14 in the first row to 4 in the last, so higher difficulty leaves fewer
// draws to the normal choice.
const std::array<std::array<uint8_t, 16>, 8> kBrawlerRecovery = {
    recovery(0, 2), recovery(2, 2), recovery(3, 3), recovery(4, 4),
    recovery(4, 5), recovery(4, 6), recovery(5, 6), recovery(6, 6),
};

const int16_t kBrawlerFlight[4][2] = {{2048, 6}, {1536, 4}, {1024, 3}, {-1, -1}};

}  // namespace tallowmere
