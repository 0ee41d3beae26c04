// PELLAM's result evaluator: reads the current player's score from the
// program's score cells, and puts the best score in tens into the results.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace pellam {

constexpr uint32_t kScoreCap = 99999990;

// A 4-byte packed BCD score as a number, capped at 99999990. A nibble above 9
// (not BCD) counts with its value in its place.
uint32_t bcd_score_value(const uint8_t bcd[4]);

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The base's entries, then entry 0: the recorder's best score / 10.
    uint32_t GetResult(uint32_t* coins) override;
    // The score of the system data's current player (0 or 1); 0 for another.
    uint32_t parse_score() override;
};

// The module's debug report; prints nothing.
void game_debug_printf(int32_t level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace pellam
