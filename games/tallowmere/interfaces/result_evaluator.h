// TALLOWMERE's result evaluator: the players' scores read from their
// records in the work RAM, and a score's place in the current level's
// exported high-score table.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace tallowmere {

constexpr uint32_t kScoreCap = 99999990;

// An 8-digit BCD long as a number (digits high nibble first), at most
// 99999990.
uint32_t bcd_score_value(uint32_t bcd);

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The base's result, with the score entry in units of 200 points.
    uint32_t GetResult(uint32_t* coins) override;
    uint32_t parse_score() override;
    uint32_t parse_rankscore() override;
    // 1-5: the first of the level's five exported entries below the player's
    // table score (an equal score does not pass it); 0 when none is. The
    // recorder's level (a play mode beyond the three tables) reads as level 0.
    int32_t RankInTable(int32_t player) override;
};

}  // namespace tallowmere
