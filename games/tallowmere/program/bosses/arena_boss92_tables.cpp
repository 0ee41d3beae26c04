// The floating arena boss's tables (arena_boss92.h).
#include <cstddef>
#include <initializer_list>

#include "games/tallowmere/program/bosses/arena_boss92.h"

namespace tallowmere {

namespace {

struct Run {
    int8_t timer, direction;
    int count;
};

constexpr std::array<ArenaEntry, 16> table(std::initializer_list<Run> runs) {
    std::array<ArenaEntry, 16> t{};
    std::size_t i = 0;
    for (const Run& r : runs)
        for (int k = 0; k < r.count && i < t.size(); ++k) t[i++] = {r.timer, r.direction};
    return t;
}

}  // namespace

// A, B, C (near), D, E, F (middle), G, H, I (far); in each group the rows of
// a depth difference above 10, within 10, below -10.
const std::array<std::array<ArenaEntry, 16>, 9> kArenaPatternTables = {
    table({{26, 2, 6}, {0, -1, 2}, {26, 3, 3}, {26, 4, 2}, {52, 6, 1}, {0, -1, 2}}),
    table({{26, 1, 6}, {40, 2, 2}, {26, 3, 6}, {0, 0, 1}, {0, -1, 1}}),
    table({{26, 2, 6}, {0, -1, 2}, {26, 1, 3}, {26, 0, 2}, {52, 6, 1}, {0, -1, 2}}),
    table({{20, 2, 2}, {12, 3, 4}, {12, 4, 2}, {12, 5, 2}, {0, 0, 5}, {48, 8, 1}}),
    table({{12, 1, 2}, {12, 2, 2}, {12, 3, 2}, {0, 0, 2}, {-1, 0, 8}}),
    table({{20, 2, 2}, {12, 1, 4}, {6, 0, 2}, {12, 7, 2}, {0, 0, 5}, {48, 8, 1}}),
    table({{6, 6, 8}, {6, 5, 2}, {6, 4, 2}, {0, 0, 2}, {48, 8, 2}}),
    table({{12, 7, 2}, {0, 0, 6}, {12, 5, 2}, {-1, 0, 6}}),
    table({{6, 6, 8}, {6, 7, 2}, {6, 0, 2}, {0, 0, 2}, {48, 8, 2}}),
};

const std::array<int16_t, 8> kArenaRecoilDepthSpeeds = {0, 256, 256, 256, 0, -256, -256, -256};

}  // namespace tallowmere
