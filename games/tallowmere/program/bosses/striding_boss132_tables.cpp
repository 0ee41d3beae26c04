// The striding boss's tables (striding_boss132.h).
#include "games/tallowmere/program/bosses/striding_boss132.h"

#include <cstddef>
#include <initializer_list>

namespace tallowmere {

namespace strider132 {

namespace {

struct Run {
    uint8_t move, count;
};
// Runs fill the columns from left to right: {3, 10}, {8, 4}, {11, 2} puts move 3 in columns 0-9,
// move 8 in 10-13 and move 11 in 14-15. The counts must add up to 16, because a surplus is cut off
// and a shortfall leaves zeros, which would read as move 0.
std::array<uint8_t, 16> row(std::initializer_list<Run> runs) {
    std::array<uint8_t, 16> r{};
    std::size_t i = 0;
    for (const Run& run : runs)
        for (int k = 0; k < run.count && i < r.size(); ++k) r[i++] = run.move;
    return r;
}

}  // namespace

// The position in this list is the move number that kMoveChoices holds, so records cannot be
// reordered alone. Moves 7 and 8 share direction 6 and differ only in their timer.
const std::array<MoveRecord, 12> kMoves = {{
    {2, 30, 0}, {4, 2, 0}, {4, 2, 1}, {4, 3, 2}, {4, 2, 3}, {4, 2, 4},
    {4, 2, 5},  {4, 2, 6}, {4, 3, 6}, {4, 2, 7}, {6, 0, 0}, {8, 0, 0},
}};

const std::array<std::array<uint8_t, 16>, 9> kMoveChoices = {
    row({{3, 10}, {8, 4}, {11, 2}}),
    row({{2, 6}, {3, 1}, {4, 6}, {10, 2}, {11, 1}}),
    row({{3, 10}, {8, 4}, {11, 2}}),
    row({{3, 4}, {4, 4}, {5, 4}, {8, 4}}),
    row({{2, 2}, {4, 2}, {6, 2}, {7, 2}, {9, 2}, {10, 6}}),
    row({{1, 4}, {2, 4}, {3, 4}, {8, 4}}),
    row({{5, 6}, {6, 4}, {8, 4}, {10, 2}}),
    row({{6, 4}, {8, 4}, {9, 4}, {10, 4}}),
    row({{1, 6}, {8, 4}, {9, 4}, {10, 2}}),
};

// Direction 0 is +dz and 2 is +dx. Depth steps are 5/12 of sideways ones (3413 to 8192), and
// diagonals scale both by 0.707.
const std::array<std::array<Stride, 8>, 6> kStrides = {{
    {{{0, 3413}, {5791, 2413}, {8192, 0}, {5791, -2413}, {0, -3413}, {-5791, -2413}, {-8192, 0}, {-5791, 2413}}},
    {{{0, 853}, {1447, 603}, {2048, 0}, {1447, -603}, {0, -853}, {-1447, -603}, {-2048, 0}, {-1447, 603}}},
    {{{0, 3200}, {5429, 2262}, {7680, 0}, {5429, -2262}, {0, -3200}, {-5429, -2262}, {-7680, 0}, {-5429, 2262}}},
    {{{0, 2133}, {3619, 1508}, {5120, 0}, {3619, -1508}, {0, -2133}, {-3619, -1508}, {-5120, 0}, {-3619, 1508}}},
    {{{0, 640}, {1085, 452}, {1536, 0}, {1085, -452}, {0, -640}, {-1085, -452}, {-1536, 0}, {-1085, 452}}},
    {{{0, 2133}, {3619, 1508}, {5120, 0}, {3619, -1508}, {0, -2133}, {-3619, -1508}, {-5120, 0}, {-3619, 1508}}},
}};

}  // namespace strider132

}  // namespace tallowmere
