// VANTREL's result evaluator: the play's score for the result screens and
// records, and the score coins of the result.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace vantrel {

constexpr uint32_t kScoreCap = 99999990;
constexpr uint32_t kScoreCoinDivisor = 20;

// A player's 8 score digits as the shown number, at most kScoreCap.
uint32_t score_value(const uint8_t digits[8]);

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The base result; then the score coins are the recorder's best score
    // divided by kScoreCoinDivisor.
    uint32_t GetResult(uint32_t* coins) override;
    // The system data's player word: 0 reads player 1's digits, 1 player 2's;
    // any other word reads 0.
    uint32_t parse_score() override;
};

}  // namespace vantrel
