/*
 * Reads the score digits from work RAM, turns them into a number and caps it.
 */
#include "games/morevant/interfaces/result_evaluator.h"

#include <new>

#include "games/morevant/port/machine/emu_machine.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/debug_print.h"
#include "shell/save/system_data.h"

namespace morevant {

uint32_t CResultEvaluatorImpl::parse_score() {
    // Zeroed first, so a local player other than 0 logs the message and still yields eight zeros.
    uint8_t digits[kScoreDigits] = {};
    SystemDataRef sd;
    if (sd->localPlayer != 0) {
        debug_printf("parse_score() Error!!");
    } else {
        for (int i = 0; i < kScoreDigits; ++i) digits[i] = *wram7e(kScoreDigitsAddress + static_cast<uint32_t>(i));
    }
    const auto score = static_cast<uint32_t>(digits_to_int(digits));
    // 99999989 passes unchanged; 99999990 to 99999999 all give 99999990.
    return score > kScoreCap - 1 ? kScoreCap : score;
}

}  // namespace morevant

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) morevant::CResultEvaluatorImpl(); }
