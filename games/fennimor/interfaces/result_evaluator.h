// FENNIMOR's result evaluator: the play's score for the result screens.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace fennimor {

constexpr uint32_t kScoreCap = 99999990;

// Three BCD bytes (six digits, most significant first) as the shown score:
// the value times 10, at most 99999990.
uint32_t bcd_score_value(const uint8_t bcd[3]);

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The score of the system data's player word: 0 reads Z80 0xEE91, 1 reads
    // 0xEE94; any other word reads 0.
    uint32_t parse_score() override;
};

}  // namespace fennimor
