// The giant's tables (giant.h): the two attack-choice tables, the hold
// offsets by class and the difficulty tables of the guarded blow and the rush.
#include "games/tallowmere/program/bosses/groups/giant.h"

#include <cstddef>
#include <initializer_list>

namespace tallowmere {

namespace {

// A run of `count` entries: W(code, frames) a walk, P(n) pattern n.
struct Run {
    // The same GiantChoice is repeated `count` times when `row` expands the run.
    GiantChoice entry;
    int count;
};
// The arguments are swapped on the way in: the entry holds frames first and code second, so W(2,
// 24, 6) stands for six entries {24, 2}.
constexpr Run W(int code, int frames, int count = 1) {
    return {{static_cast<uint8_t>(frames), static_cast<uint8_t>(code)}, count};
}
// A pattern is stored with 0 frames and its number raised by 7, so P(1) is code 8 and P(9) code
// 16, clear of the walk codes 0 to 7 used below.
constexpr Run P(int n, int count = 1) { return {{0, static_cast<uint8_t>(n + 7)}, count}; }

// Expands the runs in order into sixteen entries. Counts must add up to 16: a surplus is dropped,
// and a shortfall leaves zero entries, which read as W(0, 0).
constexpr std::array<GiantChoice, 16> row(std::initializer_list<Run> runs) {
    std::array<GiantChoice, 16> r{};
    std::size_t i = 0;
    for (const Run& run : runs)
        for (int k = 0; k < run.count && i < r.size(); ++k) r[i++] = run.entry;
    return r;
}

}  // namespace

// A run's count is its share of a row: in the first, W(2, 24, 6) fills entries 0 to 5 and P(4)
// only entry 15.
const GiantChoiceTable kGiantChoicesA = {
    row({W(2, 24, 6), W(3, 24, 4), W(4, 24, 2), W(6, 36, 3), P(4)}),
    row({W(1, 24), W(2, 36, 2), W(3, 24), P(2, 6), P(3, 4), P(9, 2)}),
    row({W(0, 24, 2), W(1, 24, 4), W(2, 24, 6), W(6, 36, 3), P(4)}),
    row({W(2, 18, 2), W(3, 12, 4), W(4, 12, 4), W(5, 12, 2), P(2, 3), P(8)}),
    row({W(1, 12), W(3, 12), W(6, 12), P(2, 4), P(3, 4), P(8, 3), P(9, 2)}),
    row({W(0, 12, 4), W(1, 12, 4), W(2, 18, 2), W(7, 12, 2), P(2, 3), P(5)}),
    row({W(4, 12, 2), W(5, 12, 2), W(6, 12, 8), P(1, 2), P(5, 2)}),
    row({W(5, 12, 3), W(6, 18, 4), W(7, 12, 3), P(1, 3), P(8, 3)}),
    row({W(0, 12, 2), W(6, 12, 8), W(7, 12, 2), P(1, 2), P(5, 2)}),
};

// The 36-frame walks of table A last 32 here, and the last three rows give pattern 1 six entries
// each instead of two or three.
const GiantChoiceTable kGiantChoicesB = {
    row({W(2, 24, 4), W(3, 24, 4), W(4, 24, 2), W(6, 32, 2), P(1), P(4, 2), P(8)}),
    row({W(1, 24), W(2, 32, 4), W(3, 24), P(3, 3), P(4, 2), P(8, 3), P(9, 2)}),
    row({W(0, 24, 2), W(1, 24, 4), W(2, 24, 4), W(6, 32, 2), P(1), P(4, 2), P(8)}),
    row({W(2, 18, 2), W(3, 12, 4), W(4, 12, 4), W(5, 12, 2), P(1, 2), P(5, 2)}),
    row({W(1, 12, 2), W(2, 12, 2), W(3, 12, 2), P(1, 7), P(9, 3)}),
    row({W(0, 12, 4), W(1, 12, 4), W(2, 18, 2), W(7, 12, 2), P(1, 2), P(5, 2)}),
    row({W(4, 12, 2), W(5, 12, 2), W(6, 12, 4), P(1, 6), P(5, 2)}),
    row({W(5, 12, 3), W(6, 18, 2), W(7, 12, 3), P(1, 6), P(5, 2)}),
    row({W(0, 12, 2), W(6, 12, 4), W(7, 12, 2), P(1, 6), P(5, 2)}),
};

// Entries 1 and 2 of a row are equal, as are 3 and 4, so an edit to one of a pair usually belongs
// in both.
const std::array<std::array<GiantHoldOffset, 5>, 3> kGiantHoldOffsets = {{
    {{{72, 0}, {72, 36}, {72, 36}, {52, 40}, {52, 40}}},
    {{{72, 0}, {68, 40}, {68, 40}, {52, 48}, {52, 48}}},
    {{{76, 12}, {72, 58}, {72, 58}, {50, 62}, {50, 62}}},
}};

// This table and the next two have eight entries each, so a valid index is 0 to 7; the values
// never rise with the index.
const std::array<uint8_t, 8> kGiantBlowFirstWait = {10, 9, 8, 8, 7, 6, 6, 4};
const std::array<uint8_t, 8> kGiantBlowSecondWait = {11, 11, 11, 10, 10, 9, 8, 6};
const std::array<uint8_t, 8> kGiantRushWindUp = {80, 72, 64, 56, 48, 44, 40, 32};

}  // namespace tallowmere
