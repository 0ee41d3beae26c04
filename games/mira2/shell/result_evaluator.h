// The module's result evaluator: the local player's score and rank score
// read from the work block's digit strings, and the play time in seconds in
// the results.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace mira2 {

constexpr uint32_t kResultScoreCap = 99999990;

// 8 digits, most significant first, as a number capped at 99999990; the sum
// is taken in double precision and converted as an unsigned 32-bit value.
uint32_t digits_value_capped(const uint8_t digits[8]);

class ModuleResultEvaluator : public CResultEvaluator {
public:
    // The three players' scores to 0; the rank scores stay.
    void Begin() override;
    // The base's entries, then entry 0: the play time in frames / 30.
    uint32_t GetResult(uint32_t* coins) override;
    // The local player's score; 0 for a player number outside 0-2.
    uint32_t parse_score() override;
    uint32_t parse_rankscore() override;
};

// The result evaluator unit's diagnostic print: prints nothing.
void game_debug_printf(int32_t value, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace mira2
