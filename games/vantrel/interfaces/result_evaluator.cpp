#include "games/vantrel/interfaces/result_evaluator.h"

#include <new>

#include "games/vantrel/interfaces/game_interface.h"
#include "games/vantrel/program/flow/score_table.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/debug_print.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace vantrel {

uint32_t score_value(const uint8_t digits[8]) {
    // Through the packed form the table keeps, as the records read it.
    uint8_t bcd[4];
    score_to_bcd(digits, bcd);
    uint8_t split[8];
    bcd_to_digits(bcd, split);
    const auto n = static_cast<uint32_t>(digits_to_int(split));
    return n > kScoreCap - 1 ? kScoreCap : n;
}

// The score coins are the play recorder's best score divided by 20: the
// shell's base result leaves that entry for the game, so there is no earlier
// value to divide.
uint32_t CResultEvaluatorImpl::GetResult(uint32_t* coins) {
    const uint32_t result = CResultEvaluator::GetResult(coins);
    PlayRecorderRef recorder;
    coins[kCoinScore] = static_cast<uint32_t>(recorder->bestScore) / kScoreCoinDivisor;
    return result;
}

uint32_t CResultEvaluatorImpl::parse_score() {
    SystemDataRef sd;
    switch (sd->localPlayer) {
    case 0: return score_value(player_score[0]);
    case 1: return score_value(player_score[1]);
    default:
        debug_printf("parse_score() Error!!\n");
        return 0;
    }
}

}  // namespace vantrel

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) vantrel::CResultEvaluatorImpl(); }
