// The grappler's tables (grappler12.h): variants, the action table, the
// stagger and death directions and the held height by class.
#include "games/tallowmere/program/enemies/grappler12.h"

#include <initializer_list>

namespace tallowmere {

const GrapplerVariant kGrapplerVariants[3] = {
    {25, 37, 23, 3, 4, 1152, 49, 16, 16},
    {1, 45, 24, 5, 6, 1376, 44, 16, 17},
    {24, 46, 10, 81, 82, 1536, 34, 8, 17},
};

namespace {
// A run of one pair repeated.
struct PairRun {
    uint8_t timer, code, count;
};
constexpr std::array<GrapplerPair, 16> row(std::initializer_list<PairRun> runs) {
    std::array<GrapplerPair, 16> r{};
    int i = 0;
    for (const PairRun& run : runs)
        for (int k = 0; k < run.count && i < 16; ++k) r[i++] = {run.timer, run.code};
    return r;
}
}  // namespace

const std::array<std::array<GrapplerPair, 16>, 9> kGrapplerActions = {
    row({{32, 2, 9}, {16, 1, 4}, {48, 6, 3}}),
    row({{0, 8, 8}, {16, 1, 2}, {48, 2, 4}, {16, 3, 2}}),
    row({{16, 2, 9}, {16, 1, 4}, {64, 6, 3}}),
    row({{16, 2, 4}, {16, 4, 3}, {16, 5, 3}, {16, 3, 5}, {0, 10, 1}}),
    row({{0, 8, 13}, {24, 2, 1}, {16, 1, 1}, {16, 3, 1}}),
    row({{24, 2, 3}, {16, 0, 3}, {16, 7, 3}, {16, 1, 5}, {0, 10, 2}}),
    row({{16, 6, 8}, {16, 5, 2}, {16, 4, 5}, {0, 10, 1}}),
    row({{16, 0, 3}, {16, 4, 3}, {0, 9, 9}, {0, 10, 1}}),
    row({{16, 6, 8}, {16, 7, 2}, {16, 0, 5}, {0, 10, 1}}),
};

const uint8_t kGrapplerStaggerDirections[16] = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
const uint8_t kGrapplerHeldHeight[5] = {8, 16, 8, 8, 28};

}  // namespace tallowmere
