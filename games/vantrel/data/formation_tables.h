// The formation flyers' start and move tables by pattern 0-2 (pattern 0's
// even moves and the first start pairs are the game's, the rest ours).
#pragma once
#include <array>
#include <cstdint>

namespace vantrel {

struct FormationStart {
    uint8_t y_mask;
    // By stage (stage_index & 31): the heading offset and the y base.
    uint8_t stages[32][2];
};
extern const FormationStart kFormationStarts[3];

// By set (even or odd heading), heading / 2: two (dy, dx) pairs that
// alternate frame by frame; one table a pattern.
using FormationMoves = std::array<std::array<std::array<std::array<int8_t, 2>, 2>, 8>, 2>;
extern const FormationMoves kFormationMoves[3];

}  // namespace vantrel
