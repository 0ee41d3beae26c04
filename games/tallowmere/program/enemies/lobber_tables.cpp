// The lobbers' tables (lobber.h).
#include "games/tallowmere/program/enemies/lobber.h"

#include <initializer_list>

namespace tallowmere {

namespace {

// A row written as runs of (timer, code) x count.
struct Run {
    uint8_t timer, code, count;
};
constexpr LobberRow row(std::initializer_list<Run> runs) {
    LobberRow r{};
    int i = 0;
    for (const Run& run : runs)
        for (int k = 0; k < run.count && i < 16; ++k) r.pairs[i++] = {run.timer, run.code};
    return r;
}

}  // namespace

const LobberRow kLobberRows[9] = {
    row({{40, 2, 6}, {12, 3, 6}, {0, 8, 4}}),                          // centre, beyond
    row({{12, 1, 4}, {40, 2, 4}, {12, 3, 4}, {0, 8, 4}}),              // centre, level
    row({{12, 1, 6}, {40, 2, 6}, {0, 8, 4}}),                          // centre, short
    row({{8, 3, 4}, {6, 4, 6}, {6, 5, 2}, {0, 8, 2}, {0, 9, 2}}),      // middle, beyond
    row({{4, 0, 4}, {6, 4, 4}, {0, 8, 6}, {0, 9, 2}}),                 // middle, level
    row({{8, 0, 6}, {8, 1, 4}, {17, 7, 2}, {0, 8, 2}, {0, 9, 2}}),     // middle, short
    row({{12, 5, 6}, {12, 6, 8}, {0, 9, 2}}),                          // edge, beyond
    row({{12, 5, 6}, {12, 6, 3}, {12, 7, 6}, {0, 9, 1}}),              // edge, level
    row({{12, 6, 8}, {12, 7, 6}, {0, 9, 2}}),                          // edge, short
};

const LobberRow kSquadRows[3] = {
    row({{6, 2, 16}}),
    row({{6, 2, 6}, {6, 6, 6}, {0, 9, 4}}),
    row({{6, 6, 16}}),
};

const int16_t kLobberWalk[9][2] = {{0, 358},   {542, 542},   {768, 0},  {542, -542}, {0, -358},
                                   {-253, -253}, {-768, 0}, {-253, 253}, {768, 0}};

const uint16_t kLobberDropTables[3] = {18, 19, 20};
const uint16_t kLobberPoints[3] = {18, 30, 35};

}  // namespace tallowmere
