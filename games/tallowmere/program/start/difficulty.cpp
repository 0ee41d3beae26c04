/*
 * Keeps the difficulty level and its timer in one block of work RAM. difficulty_setup fills the
 * block from the switches and must run before the other routines, which take their limits and
 * intervals from it. From then on difficulty_tick raises the level when the timer runs out, while
 * difficulty_raise and difficulty_lower change it at once and restart the timer. Script commands
 * reach those two through a vitality check or a byte 131 check, with operands read through A4.
 */
#include "games/tallowmere/program/start/difficulty.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {
namespace {

using namespace difficulty;

// One row per setting: highest, lowest, start, step, first, later and
// after-change intervals, and a word that is not read.
constexpr uint16_t kLimits[8][8] = {
    {4, 0, 1, 1, 10800, 3600, 3600, 0},   {8, 2, 3, 1, 9000, 3600, 3600, 0},
    {10, 4, 5, 1, 7200, 3600, 3600, 0},   {12, 6, 7, 1, 7200, 3600, 3600, 0},
    {14, 8, 9, 1, 7200, 3600, 3600, 0},   {15, 10, 11, 1, 4320, 3600, 3600, 0},
    {15, 12, 13, 1, 4320, 3600, 3600, 0}, {15, 13, 14, 1, 4320, 3600, 3600, 0}};
// The first two values are swapped, so three open switches (inverted bits 000) select 1, not 0.
constexpr uint16_t kSwitchValues[8] = {1, 0, 2, 3, 4, 5, 6, 7};

constexpr uint16_t kVitalityCheck = 0;
constexpr uint16_t kByte131Check = 2;
constexpr uint16_t kPlayerByte131 = 131;

int16_t level() { return a5_rw_s(kDifficultyWord); }

// Both checks read their two operands before any early return, so A4 ends behind the command
// whatever the outcome.
uint16_t next_operand() {
    const uint16_t w = m68k_read_w(M68kRegs.A4);
    M68kRegs.A4 += 2;
    return w;
}

bool active(int n) { return a5_b(player_record(n)) != 0; }
bool any_active() { return active(0) || active(1) || active(2); }
int16_t vitality(int n) { return a5_rw_s(static_cast<uint16_t>(player_record(n) + pr::kVitality)); }
uint8_t byte131(int n) { return a5_b(static_cast<uint16_t>(player_record(n) + kPlayerByte131)); }

// The sign of the first operand picks the direction. Negative lowers the level when even the
// highest vitality among active players is at or below the threshold; otherwise one player at or
// above it is enough to raise. With threshold 20 and vitalities 15 and 30, the lowering test fails
// and the raising test passes.
void vitality_check() {
    const int16_t w = static_cast<int16_t>(next_operand());
    const int16_t t = static_cast<int16_t>(next_operand());
    if (w < 0) {
        // Without this test an empty game would leave largest at 0 and could lower the level with
        // nobody playing.
        if (!any_active()) return;
        int16_t largest = 0;
        for (int n = 0; n < 3; ++n)
            if (active(n) && vitality(n) > largest) largest = vitality(n);
        if (largest <= t) difficulty_lower();
        return;
    }
    for (int n = 0; n < 3; ++n) {
        if (active(n) && t <= vitality(n)) {
            // Returns after the first match, so several matching players still raise the level by
            // one.
            difficulty_raise();
            return;
        }
    }
}

// Runs opposite to the vitality check: small values raise the level and large ones lower it. Only
// the low byte of the threshold word is used.
void byte131_check() {
    const int16_t w = static_cast<int16_t>(next_operand());
    const int8_t t = static_cast<int8_t>(next_operand());
    if (w < 0) {
        if (!any_active()) return;
        uint8_t smallest = 0xFF;
        for (int n = 0; n < 3; ++n)
            if (active(n) && byte131(n) < smallest) smallest = byte131(n);
        // The minimum is taken unsigned, so bytes with the top bit set rank above the rest. The
        // smallest has that bit only when every active player's byte has it, and then the level
        // stays.
        if ((smallest & 0x80) != 0) return;
        if (static_cast<int8_t>(smallest) >= t) difficulty_lower();
        return;
    }
    for (int n = 0; n < 3; ++n) {
        if (active(n) && static_cast<int8_t>(byte131(n)) <= t) {
            difficulty_raise();
            return;
        }
    }
}

}  // namespace

void difficulty_setup() {
    m68k_load_a5();
    const uint8_t s = static_cast<uint8_t>(~M68kIo.dip_b);
    a5_ww(kSetting, s & 7u);
    // Copies seven words in table order, so the columns of kLimits must match the block's
    // addresses from kHighest to kChangeInterval. A switch byte of 0xE5 inverts to 0x1A: row 2
    // (highest 10, lowest 4, start 5), lives value 3, extend value 0.
    for (int i = 0; i < 7; ++i) a5_ww(static_cast<uint16_t>(kHighest + 2 * i), kLimits[s & 7][i]);
    a5_ww(kLivesSetting, kSwitchValues[(s >> 3) & 7]);
    a5_ww(kExtendSetting, (s >> 6) & 3u);
    difficulty_start();
}

void difficulty_start() {
    a5_ww(kTimer, a5_rw(kFirstInterval));
    a5_ww(kDifficultyWord, a5_rw(kStart));
}

void difficulty_tick() {
    if (a5_b(kPlayByte) == 0 || a5_b(kFreezeByte) != 0) return;
    const uint16_t timer = a5_rw(kTimer);
    if (timer != 0) {
        a5_ww(kTimer, timer - 1u);  // a stopped timer (0xFFFF) is counted down too
        return;
    }
    // Loaded before the limit test, so the two stopped cases below overwrite it. A stopped timer
    // reaches 0 after 65535 ticks; if the level is still at the highest, it is simply stopped
    // again.
    a5_ww(kTimer, a5_rw(kLaterInterval));
    const int16_t highest = a5_rw_s(kHighest);
    if (level() == highest) {
        a5_ww(kTimer, kStopped);
        return;
    }
    const int16_t next = static_cast<int16_t>(level() + 1);
    if (next < highest) {
        a5_ww(kDifficultyWord, static_cast<uint16_t>(next));
    } else {
        a5_ww(kDifficultyWord, static_cast<uint16_t>(highest));
        a5_ww(kTimer, kStopped);
    }
}

// Goes up by one whatever kStep holds; kStep applies to lowering only. Reaching the highest level
// stops the timer instead of leaving the change interval in it.
void difficulty_raise() {
    a5_ww(kTimer, a5_rw(kChangeInterval));
    int16_t next = static_cast<int16_t>(level() + 1);
    if (next >= a5_rw_s(kHighest)) {
        next = a5_rw_s(kHighest);
        a5_ww(kTimer, kStopped);
    }
    a5_ww(kDifficultyWord, static_cast<uint16_t>(next));
}

void difficulty_lower() {
    // Restarts a timer that was stopped at the highest level, so the timed rise resumes from the
    // lowered level.
    a5_ww(kTimer, a5_rw(kChangeInterval));
    int16_t next = static_cast<int16_t>(level() - a5_rw_s(kStep));
    if (next < a5_rw_s(kLowest)) next = a5_rw_s(kLowest);
    a5_ww(kDifficultyWord, static_cast<uint16_t>(next));
}

void difficulty_script_command() {
    m68k_load_a5();
    const uint16_t check = next_operand();
    if (check == kVitalityCheck) {
        vitality_check();
    } else if (check == kByte131Check) {
        byte131_check();
    } else {
        // No such check: its two operand words are passed over.
        M68kRegs.A4 += 4;
    }
}

}  // namespace tallowmere
