/*
 * Turns packed BCD score cells into numbers for the shell's result code, and replaces one entry of
 * the base class's results with the recorder's best score.
 */
#include "games/pellam/interfaces/result_evaluator.h"

#include <new>

#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/core/machine.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace pellam {
namespace {

// The unit keeps both singletons for the module's life.
SystemDataRef g_system_data;
PlayRecorderRef g_recorder;

}  // namespace

void game_debug_printf(int32_t, const char*, ...) {}

uint32_t bcd_score_value(const uint8_t bcd[4]) {
    uint8_t digits[8];
    bcd_split_digits(digits, bcd);
    uint32_t n = 0;
    double unit = 10000000.0;
    // The unit falls from 10000000 to 1, one step for each digit. Bytes 00 01 00 00 have their 1
    // at j = 3, where the unit is 10000, so the result is 10000. Nibbles of 15 throughout give
    // 166666665, which still fits 32 bits before the cap.
    for (int j = 0; j < 8; ++j, unit /= 10.0)
        n = static_cast<uint32_t>(static_cast<double>(n) + static_cast<double>(digits[j]) * unit);
    return n < kScoreCap ? n : kScoreCap;
}

uint32_t CResultEvaluatorImpl::parse_score() {
    switch (g_system_data->localPlayer) {
    case 0: return bcd_score_value(mem.score_p1);
    case 1: return bcd_score_value(mem.score_p2 + 2);
    default:
        game_debug_printf(0, "parse_score() Error!!");
        return 0;
    }
}

uint32_t CResultEvaluatorImpl::GetResult(uint32_t* coins) {
    const uint32_t result = CResultEvaluator::GetResult(coins);
    // Written after the base call so that the base cannot overwrite it. The division drops the
    // last digit: 12345 becomes 1234.
    coins[kCoinScore] = static_cast<uint32_t>(g_recorder->bestScore) / 10;
    return result;
}

}  // namespace pellam

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) pellam::CResultEvaluatorImpl(); }
