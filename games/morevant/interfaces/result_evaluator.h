// MOREVANT's result evaluator: the score of the play from the game's eight
// score digits at work RAM $7E:0293-$029A (most significant first).
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace morevant {

constexpr uint32_t kScoreDigitsAddress = 0x0293;
constexpr int kScoreDigits = 8;
constexpr uint32_t kScoreCap = 99999990;

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The current player's score: player 0's digits (another player reads
    // eight zeros), a value above 99999989 as 99999990.
    uint32_t parse_score() override;
};

}  // namespace morevant
