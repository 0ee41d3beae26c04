// The hovering trio's tables (hovering_trio64.h).
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"

#include <cstddef>
#include <initializer_list>

namespace tallowmere {

namespace trio64 {

namespace {

// A row of 16 written as runs: an entry and how many times it stands.
template <typename Entry>
struct Run {
    Entry entry;
    int count;
};
template <typename Entry>
constexpr std::array<Entry, 16> row_of(std::initializer_list<Run<Entry>> runs) {
    // Counts must add up to 16. Entries left over stay zero, which reads as a one-frame stop in a
    // lane row and as a lunge in an eight-way row; runs past 16 are cut off.
    std::array<Entry, 16> row{};
    std::size_t i = 0;
    for (const Run<Entry>& r : runs)
        for (int k = 0; k < r.count && i < row.size(); ++k) row[i++] = r.entry;
    return row;
}
// Naming the entry type here lets the tables use bare nested braces, from which row_of could not
// deduce it.
constexpr std::array<LaneMove, 16> lane_row(std::initializer_list<Run<LaneMove>> runs) { return row_of(runs); }
constexpr std::array<EightWayMove, 16> eight_row(std::initializer_list<Run<EightWayMove>> runs) {
    return row_of(runs);
}

}  // namespace

// The lanes 248-265, 266-295 and 296-319 meet without overlapping, so a player at depth 280 is in
// the lane of member 0 alone. Each hover band lies inside its member's lane.
const std::array<MemberStart, 3> kMemberStarts = {{
    {29, 256, 295, 272, 295, 266, 0, 0, 0},
    {31, 304, 263, 248, 265, 248, 48, 48, -32},
    {30, 224, 319, 304, 319, 296, 96, 96, 32},
}};

// Two survivors split the same depths between them, with the lanes meeting at 282 and 283.
const std::array<RegroupPoint, 2> kRegroupPoints = {{
    {2240, 302, 319, 287, 319, 283},
    {2240, 265, 279, 248, 282, 248},
}};

// An entry n lets n + 1 of 16 draws through. Difficulty 3 reads 1, two in 16; with two members
// lost it reads entry 11, which is 2, three in 16.
const std::array<uint8_t, 16> kRecovery = {0, 0, 1, 1, 1, 2, 2, 4, 1, 1, 1, 2, 2, 2, 3, 4};

// Side -1 moves right and side 16 left. Close by, 12 of 16 draws back off right for 17 frames, 34
// pixels; far off, 11 of 16 close in left for 29 frames, 58 pixels.
const std::array<std::array<LaneMove, 16>, 3> kLaneMoves = {{
    lane_row({{{-1, 16}, 12}, {{-1, -1}, 2}, {{0, -1}, 1}, {{0, 64}, 1}}),
    lane_row({{{0, -1}, 7}, {{0, 64}, 1}, {{-1, -1}, 2}, {{-1, 16}, 2}, {{16, 28}, 2}, {{0, 64}, 2}}),
    lane_row({{{0, -1}, 3}, {{-1, -1}, 1}, {{0, 64}, 1}, {{16, 28}, 11}}),
}};

// Lunges stand only in tables 6 to 11, for dx of 96 and more. Tables 0 to 2, for a member left of
// the player, hold neither lunge nor dive.
const std::array<std::array<EightWayMove, 16>, 12> kEightWayMoves = {{
    eight_row({{{22, 2}, 16}}),
    eight_row({{{7, 1}, 6}, {{22, 2}, 2}, {{7, 3}, 6}, {{22, 2}, 2}}),
    eight_row({{{22, 2}, 16}}),
    eight_row({{{22, 2}, 8}, {{7, 3}, 5}, {{64, 8}, 1}, {{255, 0}, 2}}),
    eight_row({{{7, 1}, 4}, {{22, 2}, 4}, {{7, 3}, 4}, {{64, 8}, 2}, {{255, 0}, 2}}),
    eight_row({{{7, 1}, 4}, {{22, 2}, 3}, {{255, 0}, 1}, {{7, 1}, 4}, {{22, 2}, 2}, {{64, 8}, 1}, {{255, 0}, 1}}),
    eight_row({{{7, 3}, 2}, {{7, 4}, 1}, {{7, 5}, 1}, {{15, 6}, 2}, {{64, 8}, 1}, {{0, 0}, 1},
               {{7, 3}, 2}, {{7, 4}, 1}, {{7, 5}, 1}, {{15, 6}, 2}, {{0, 0}, 2}}),
    eight_row({{{0, 0}, 4}, {{7, 4}, 1}, {{7, 5}, 2}, {{7, 7}, 1}, {{0, 0}, 3}, {{7, 1}, 1}, {{7, 2}, 1}, {{7, 5}, 1},
               {{7, 7}, 2}}),
    eight_row({{{7, 0}, 2}, {{7, 1}, 1}, {{15, 6}, 2}, {{7, 7}, 1}, {{64, 8}, 1}, {{0, 0}, 1},
               {{7, 0}, 2}, {{7, 1}, 1}, {{15, 6}, 2}, {{7, 7}, 1}, {{0, 0}, 2}}),
    eight_row({{{15, 6}, 4}, {{7, 5}, 1}, {{7, 4}, 1}, {{64, 8}, 1}, {{0, 0}, 1}, {{15, 6}, 4}, {{7, 5}, 1},
               {{7, 4}, 1}, {{7, 5}, 2}}),
    eight_row({{{7, 5}, 2}, {{15, 6}, 2}, {{7, 7}, 2}, {{255, 0}, 1}, {{0, 0}, 1},
               {{7, 5}, 2}, {{15, 6}, 2}, {{7, 7}, 2}, {{255, 0}, 1}, {{7, 5}, 1}}),
    eight_row({{{15, 6}, 4}, {{7, 7}, 1}, {{7, 0}, 2}, {{255, 0}, 1}, {{15, 6}, 4}, {{7, 7}, 1}, {{7, 0}, 2}, {{0, 0}, 1}}),
}};

}  // namespace trio64

}  // namespace tallowmere
