/*
 * Reads a player's score from the engine and works out the coins for it, with separate rules when
 * the recorder's play mode at the start was wireless. GetResult lets the base fill the coin slots
 * and then overwrites some of them; its return value stays the base's. The two milestone methods
 * fall back to the base outside wireless play.
 */
#include "games/galvo/engine/interface/result_evaluator_impl.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/interface/score_export.h"
#include "games/galvo/engine/objects/pools.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/debug_print.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace galvo {

namespace {

bool wireless_play() {
    PlayRecorderRef recorder;
    return recorder->playModeAtStart == kWirelessPlayMode;
}

// The record the engine counts in while `edition` runs, else its stored copy.
const WirelessRecordBlock& wireless_record(int edition) {
    return edition == edition_byte ? engine_records.running_wireless : engine_records.stored[edition].wireless;
}

}  // namespace

uint32_t score_value_capped(uint32_t value) {
    uint8_t digits[8];
    score_to_digit_bytes(value, digits);
    // A value of 99999999 comes out as 99999990, the highest score returned.
    const auto n = static_cast<uint32_t>(digits_to_int(digits));
    return n < kParsedScoreCap ? n : kParsedScoreCap;
}

CResultEvaluatorImpl::CResultEvaluatorImpl(int edition)
    : edition_(edition >= 0 && edition < kEditionCount ? edition : 0) {}

uint32_t CResultEvaluatorImpl::GetResult(uint32_t* coins) {
    const uint32_t result = CResultEvaluator::GetResult(coins);
    PlayRecorderRef r;
    if (r->playModeAtStart == kWirelessPlayMode) {
        coins[kCoinScore] = static_cast<uint32_t>(r->bestScore) * 500;
        coins[kCoinMilestone] = MilestoneCoins(r->milestoneNumber);
        coins[kCoinPlace] = 0;
        coins[kCoinNoContinue] = static_cast<uint32_t>(r->noDownCount) * 1000;
        coins[kCoinNoMiss] = static_cast<uint32_t>(r->noDamageCount) * 3000;
    } else {
        // Integer division drops the remainder, so a best score of 12345 gives 123 coins.
        coins[kCoinScore] = static_cast<uint32_t>(r->bestScore) / 100;
    }
    return result;
}

uint32_t CResultEvaluatorImpl::parse_score() {
    SystemDataRef sd;
    const int32_t c = sd->localPlayer;
    // The player number indexes both the fighters and the two halves of the wireless record, so
    // other values must stop here.
    if (c != 0 && c != 1) {
        debug_printf("parse_score() Error!!");
        return 0;
    }
    // The counter is a signed 16-bit value; going through uint16_t keeps a large count positive,
    // so a stored -32768 reads as 32768.
    const uint32_t v = wireless_play() ? static_cast<uint16_t>(wireless_record(edition_).Counter(c, 0))
                                       : fighters[c].score;
    return score_value_capped(v);
}

int32_t CResultEvaluatorImpl::MilestoneNumber() {
    if (!wireless_play()) return CResultEvaluator::MilestoneNumber();
    PlayRecorderRef r;
    const int32_t p = r->playerAtStart;
    // A player number outside the array counts as a best of 0, which gives milestone 0.
    const uint32_t b = p >= 0 && p < kPlayerCount ? best[p] : 0;
    if (b == 0) return 0;
    if (b % 10 == 0) return static_cast<int32_t>(b);
    return CResultEvaluator::MilestoneNumber();
}

uint32_t CResultEvaluatorImpl::MilestoneCoins(int32_t milestone) {
    if (!wireless_play()) return CResultEvaluator::MilestoneCoins(milestone);
    // Negative milestones also fall under 10, so the cast never sees one; milestone 10 gives 5000
    // coins.
    return milestone < 10 ? 0 : static_cast<uint32_t>(milestone) * 500;
}

}  // namespace galvo
