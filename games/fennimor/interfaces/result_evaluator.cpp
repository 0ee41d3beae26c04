/*
 * Turns the local player's BCD score, read straight from Z80 memory at the time of the call, into
 * the number the result screens use.
 */
#include "games/fennimor/interfaces/result_evaluator.h"

#include <new>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/platform/debug_print.h"
#include "shell/save/system_data.h"

namespace fennimor {

uint32_t bcd_score_value(const uint8_t bcd[3]) {
    uint32_t n = 0;
    // Each byte adds two digits: 12 34 56 gives 12, then 1234, then 123456, which the next step
    // makes 1234560.
    for (int b = 0; b < 3; ++b) n = n * 100 + (bcd[b] >> 4) * 10 + (bcd[b] & 0x0F);
    n *= 10;
    return n < kScoreCap ? n : kScoreCap;
}

uint32_t CResultEvaluatorImpl::parse_score() {
    SystemDataRef sd;
    switch (sd->localPlayer) {
    case 0: return bcd_score_value(&Z80Memory.bytes[kScoreP1]);
    case 1: return bcd_score_value(&Z80Memory.bytes[kScoreP2]);
    default:
        debug_printf("parse_score() Error!!\n");
        return 0;
    }
}

}  // namespace fennimor

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) fennimor::CResultEvaluatorImpl(); }
