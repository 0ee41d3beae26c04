/*
 * Turns the game's BCD scores into plain numbers for the shell's result handling and finds a
 * player's rank. Current and best scores are read from the work RAM record of the system data's
 * local player, while ranking compares bestTable with the table exported through the settings
 * store.
 */
#include "games/tallowmere/interfaces/result_evaluator.h"

#include <new>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace tallowmere {
namespace {

// The score of the system data's current player from the record's field, or
// nothing (reported) for an index other than 0-2.
uint32_t current_player_score(uint16_t field, const char* error) {
    SystemDataRef sd;
    const int32_t p = sd->localPlayer;
    if (p < 0 || p >= kPlayerCount) {
        debug_printf("%s", error);
        return 0;
    }
    return bcd_score_value(a5_rl(static_cast<uint16_t>(player_record(p) + field)));
}

}  // namespace

uint32_t bcd_score_value(uint32_t bcd) {
    uint32_t n = 0;
    // Goes from the highest digit down: 0x00012340 gives 12340. Even 0xFFFFFFFF sums to 166666665,
    // so the total cannot overflow before the cap, which turns 99999999 into 99999990.
    for (int shift = 28; shift >= 0; shift -= 4) n = n * 10 + (bcd >> shift & 15);
    return n < kScoreCap ? n : kScoreCap;
}

uint32_t CResultEvaluatorImpl::GetResult(uint32_t* coins) {
    const uint32_t result = CResultEvaluator::GetResult(coins);
    PlayRecorderRef recorder;
    // Replaces the base's score entry after the base has run; the division rounds down, so 1999
    // points count as 9.
    coins[kCoinScore] = static_cast<uint32_t>(recorder->bestScore) / 200;
    return result;
}

uint32_t CResultEvaluatorImpl::parse_score() { return current_player_score(pr::kScore, "parse_score() Error!!"); }

uint32_t CResultEvaluatorImpl::parse_rankscore() {
    return current_player_score(pr::kBestScore, "parse_rankscore() Error!!");
}

int32_t CResultEvaluatorImpl::RankInTable(int32_t player) {
    if (player < 0 || player >= kPlayerCount) return 0;
    PlayRecorderRef recorder;
    const int32_t level = recorder->gameLevel >= 0 && recorder->gameLevel < kHighScoreLevels ? recorder->gameLevel : 0;
    uint8_t table[kHighScoreExportSize];
    settings_export_high_scores(table);
    for (int32_t i = 0; i < kHighScoreEntries; ++i) {
        const uint8_t* entry = table + (level * kHighScoreEntries + i) * kHighScoreEntrySize;
        uint32_t value = 0;
        // Digits above 9 read as 9, keeping each within its decimal place.
        for (int k = 0; k < kHighScoreDigits; ++k) value = value * 10 + (entry[k] > 9 ? 9 : entry[k]);
        // The table is searched from the best entry down, so the first lower score gives the rank:
        // 600 against 900, 600, 500 ranks third.
        if (value < bestTable[player]) return i + 1;
    }
    return 0;
}

}  // namespace tallowmere

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) tallowmere::CResultEvaluatorImpl(); }
