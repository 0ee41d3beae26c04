#include "games/vantrel/data/formation_tables.h"

namespace vantrel {

namespace {

constexpr FormationStart make_start(uint8_t mask, uint8_t first_base, uint8_t step) {
    FormationStart s{mask, {}};
    for (int i = 0; i < 32; ++i) {
        s.stages[i][0] = static_cast<uint8_t>(1 + (i & 1));
        s.stages[i][1] = static_cast<uint8_t>(first_base + step * (i % 4));
    }
    return s;
}

// The eight even headings' steps: up, up-left, left, down-left, down,
// down-right, right, up-right.
constexpr int8_t kDirections[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

using Moves = FormationMoves;

// Pattern 0 moves a pixel a frame; odd headings alternate their two
// neighbours. Pattern 1 moves two pixels a frame, pattern 2 every other frame.
constexpr Moves make_moves(int scale, bool every_other) {
    Moves m{};
    for (int k = 0; k < 8; ++k) {
        for (int p = 0; p < 2; ++p) {
            const bool still = every_other && p == 1;
            for (int a = 0; a < 2; ++a) {
                m[0][k][p][a] = static_cast<int8_t>(still ? 0 : kDirections[k][a] * scale);
                const int8_t* d = kDirections[p == 0 ? k : (k + 1) & 7];
                m[1][k][p][a] = static_cast<int8_t>(every_other ? (still ? 0 : kDirections[k][a] * scale) : d[a] * scale);
            }
        }
    }
    return m;
}

}  // namespace

const FormationStart kFormationStarts[3] = {make_start(127, 96, 8), make_start(63, 112, 16), make_start(63, 128, 8)};

const FormationMoves kFormationMoves[3] = {make_moves(1, false), make_moves(2, false), make_moves(1, true)};

}  // namespace vantrel
