/*
 * Gives the shell its end-of-play numbers from the game's own state. Both parse methods pick the
 * local player's row of a digit table and pass it to digits_value_capped, while a player number
 * with no row ends as 0 before any digit is read. GetResult lets the base class fill the array
 * first and then overwrites entry 0.
 */
#include "games/mira2/shell/result_evaluator.h"

#include <cstring>
#include <new>

#include "games/mira2/framework/state/game_state.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace mira2 {
namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr uint64_t kFramesPerResultUnit = 30;

// The local player's digit string of `table`, or null for a player number
// the work block has no string for.
const uint8_t* local_digits(const uint8_t (&table)[3][8], const char* error) {
    SystemDataRef sd;
    const int32_t player = sd->localPlayer;
    if (player < 0 || player > 2) {
        game_debug_printf(0, "%s", error);
        return nullptr;
    }
    return table[player];
}

}  // namespace

void game_debug_printf(int32_t, const char*, ...) {}

uint32_t digits_value_capped(const uint8_t digits[8]) {
    double sum = 0.0, unit = 10000000.0;
    // Digits are not checked here: eight bytes of 255 add up to 2833333305, above 2^31 but below
    // 2^32, so the conversion below stays in range.
    for (int j = 0; j < 8; ++j, unit /= 10.0) sum += static_cast<double>(digits[j]) * unit;
    // Values of 2^31 and above convert through 2^31, as an unsigned value.
    const uint32_t n = sum >= kTwoTo31 ? static_cast<uint32_t>(static_cast<int64_t>(sum - kTwoTo31)) + 0x80000000u
                                       : static_cast<uint32_t>(sum);
    // Eight nines, 99999999, come out as 99999990.
    return n < kResultScoreCap ? n : kResultScoreCap;
}

void ModuleResultEvaluator::Begin() { std::memset(game_state.scores.score, 0, sizeof game_state.scores.score); }

uint32_t ModuleResultEvaluator::GetResult(uint32_t* coins) {
    const uint32_t result = CResultEvaluator::GetResult(coins);
    PlayRecorderRef recorder;
    // Whole units only: 89 frames give 2. The array is written unconditionally, so it must not be
    // null.
    coins[0] = static_cast<uint32_t>(recorder->playTime / kFramesPerResultUnit);
    return result;
}

uint32_t ModuleResultEvaluator::parse_score() {
    const uint8_t* d = local_digits(game_state.scores.score, "parse_score() Error!!");
    return d != nullptr ? digits_value_capped(d) : 0;
}

uint32_t ModuleResultEvaluator::parse_rankscore() {
    const uint8_t* d = local_digits(game_state.scores.rank_score, "parse_rankscore() Error!!");
    return d != nullptr ? digits_value_capped(d) : 0;
}

}  // namespace mira2

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) mira2::ModuleResultEvaluator(); }
