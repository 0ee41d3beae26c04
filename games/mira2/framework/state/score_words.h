// The players' scores in the work block: per player the score and the rank
// score, 8 decimal digits one a byte, most significant first. The score task
// adds to the score; the result evaluator and the checkpoint read both.
#pragma once
#include <cstdint>

namespace mira2 {

struct ScoreWords {
    uint8_t score[3][8];
    uint8_t rank_score[3][8];
};

}  // namespace mira2
