// The difficulty block from switch byte B, the timed rise at each setting's
// first and later intervals up to its highest level, the stopped timer that
// still counts, the gates of the rise, the scripted raise and lowering at
// their limits, and the stage scripts' checks of the players.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere::difficulty;

// The tests set switch byte B, let difficulty_setup build the difficulty block in work RAM, then
// call the tick or the scripted changes and compare the level word and timer. Setup must come
// first, as the limits and intervals the other routines use are read from that block. Tests that
// expect the timed rise also set kPlayByte, because the tick raises nothing without it. Raising,
// lowering and the tick share one timer, and arriving at the highest level sets it to kStopped.
class DifficultyTest : public RecordsTest {};

// Switch byte B is active low: setting s in the low bits of the inverted byte.
uint8_t switch_byte(int setting, int option, int high) {
    // Setting and option take 0 to 7, high takes 0 to 3. Setting 3 with option 2 packs to 0x13 and
    // inverts to 0xEC; the cast drops the upper bits that the int inversion sets.
    return static_cast<uint8_t>(~(setting | option << 3 | high << 6));
}

TEST_F(DifficultyTest, SetupFillsTheBlockFromTheSettingsRow) {
    struct Row {
        int setting;
        uint16_t highest, lowest, start, first;
    };
    // In each row the starting level is one above the lowest, so a fresh game can be lowered once
    // before it meets the limit.
    const Row rows[] = {{0, 4, 0, 1, 10800}, {1, 8, 2, 3, 9000}, {2, 10, 4, 5, 7200}, {3, 12, 6, 7, 7200},
                        {4, 14, 8, 9, 7200}, {5, 15, 10, 11, 4320}, {6, 15, 12, 13, 4320}, {7, 15, 13, 14, 4320}};
    for (const Row& r : rows) {
        M68kIo.dip_b = switch_byte(r.setting, 0, 0);
        difficulty_setup();
        EXPECT_EQ(a5_rw(kSetting), r.setting);
        EXPECT_EQ(a5_rw(kHighest), r.highest) << r.setting;
        EXPECT_EQ(a5_rw(kLowest), r.lowest) << r.setting;
        EXPECT_EQ(a5_rw(kStart), r.start) << r.setting;
        EXPECT_EQ(a5_rw(kStep), 1) << r.setting;
        EXPECT_EQ(a5_rw(kFirstInterval), r.first) << r.setting;
        EXPECT_EQ(a5_rw(kLaterInterval), 3600) << r.setting;
        EXPECT_EQ(a5_rw(kChangeInterval), 3600) << r.setting;
        EXPECT_EQ(a5_rw(kDifficultyWord), r.start) << "the start: level = starting level";
        EXPECT_EQ(a5_rw(kTimer), r.first) << "timer = first interval";
    }
    // Bits 3-5 through the table 1, 0, 2, ... 7; bits 6-7 as they are.
    const uint16_t values[8] = {1, 0, 2, 3, 4, 5, 6, 7};
    for (int option = 0; option < 8; ++option) {
        // The high field follows option & 3, running through its four values twice while bits 3 to
        // 5 change. Each field is thus seen to be decoded without leaking into the other.
        M68kIo.dip_b = switch_byte(0, option, option & 3);
        difficulty_setup();
        EXPECT_EQ(a5_rw(kLivesSetting), values[option]) << option;
        EXPECT_EQ(a5_rw(kExtendSetting), option & 3) << option;
    }
    // The port layer's byte for difficulty 3, option 1 = 2, bonus lives 2
    // (0xEC): inverted 0x13, setting 3, switch index 2.
    M68kIo.dip_b = 0xEC;
    difficulty_setup();
    EXPECT_EQ(a5_rw(kSetting), 3);
    EXPECT_EQ(a5_rw(kLivesSetting), 2);
    EXPECT_EQ(a5_rw(kExtendSetting), 0);
}

// Ticks until the level changes; the number of ticks it took.
int ticks_to_next_level() {
    const uint16_t before = a5_rw(kDifficultyWord);
    // The bound is beyond the 65536 ticks a stopped timer needs to run out and be checked. A
    // return of -1 therefore means the level stays put through a whole timer cycle.
    for (int t = 1; t <= 70000; ++t) {
        difficulty_tick();
        if (a5_rw(kDifficultyWord) != before) return t;
    }
    return -1;
}

TEST_F(DifficultyTest, LevelRisesAtTheFirstThenTheLaterIntervalAndStopsAtTheHighest) {
    struct Case {
        int setting;
        uint16_t start, highest, first;
    };
    // Setting 0 climbs from 1 to 2 after 10801 ticks, then to 3 and 4 after 3601 each. Setting 7
    // starts at 14 and has a single rise, so the loop over later levels doesn't run for it.
    for (const Case& c : {Case{0, 1, 4, 10800}, Case{5, 11, 15, 4320}, Case{7, 14, 15, 4320}}) {
        M68kIo.dip_b = switch_byte(c.setting, 0, 0);
        difficulty_setup();
        a5_wb(kPlayByte, 1);
        ASSERT_EQ(a5_rw(kDifficultyWord), c.start);
        // The timer counts down to 0 and the level rises on the tick after.
        EXPECT_EQ(ticks_to_next_level(), c.first + 1) << c.setting;
        EXPECT_EQ(a5_rw(kDifficultyWord), c.start + 1);
        for (uint16_t level = c.start + 2; level <= c.highest; ++level) {
            EXPECT_EQ(ticks_to_next_level(), 3600 + 1) << c.setting << " to " << level;
            EXPECT_EQ(a5_rw(kDifficultyWord), level);
        }
        EXPECT_EQ(a5_rw(kTimer), kStopped) << "the highest level stops the timer";
    }
}

TEST_F(DifficultyTest, AStoppedTimerCountsDownAndChecksTheLevelAgainAfter65535Frames) {
    M68kIo.dip_b = switch_byte(0, 0, 0);
    difficulty_setup();
    a5_wb(kPlayByte, 1);
    // Starts at setting 0's highest level with the timer already stopped. kStopped is 65535, an
    // ordinary count to the tick, so it reaches 0 and the next tick looks at the level again.
    a5_ww(kDifficultyWord, 4);
    a5_ww(kTimer, kStopped);
    for (int t = 0; t < 65535; ++t) difficulty_tick();
    EXPECT_EQ(a5_rw(kTimer), 0) << "the stopped timer was counted like any other";
    difficulty_tick();
    EXPECT_EQ(a5_rw(kDifficultyWord), 4);
    EXPECT_EQ(a5_rw(kTimer), kStopped) << "at the highest level it stops again";
    // A lowering sets a running timer again.
    difficulty_lower();
    EXPECT_EQ(a5_rw(kDifficultyWord), 3);
    EXPECT_EQ(a5_rw(kTimer), 3600);
}

TEST_F(DifficultyTest, TheRiseWaitsWithoutAGameAndWhileFrozen) {
    M68kIo.dip_b = switch_byte(0, 0, 0);
    difficulty_setup();
    a5_ww(kTimer, 0);
    struct Gate {
        uint8_t play, freeze;
        bool rises;
    };
    // Only a game in play and not frozen lets the level rise. A blocked tick leaves the timer at 0
    // instead of wrapping it, so the rise stays due until the gates open.
    for (const Gate& g : {Gate{0, 0, false}, Gate{1, 1, false}, Gate{0, 1, false}, Gate{1, 0, true}}) {
        a5_ww(kDifficultyWord, 1);
        a5_ww(kTimer, 0);
        a5_wb(kPlayByte, g.play);
        a5_wb(kFreezeByte, g.freeze);
        difficulty_tick();
        EXPECT_EQ(a5_rw(kDifficultyWord), g.rises ? 2 : 1) << int{g.play} << int{g.freeze};
        EXPECT_EQ(a5_rw(kTimer), g.rises ? 3600 : 0);
    }
}

TEST_F(DifficultyTest, ScriptedChangesKeepToTheLimits) {
    M68kIo.dip_b = switch_byte(2, 0, 0);  // lowest 4, highest 10
    difficulty_setup();
    struct Case {
        void (*change)();
        uint16_t from, to, timer;
    };
    // Raising from 9 arrives at 10 and stops the timer, and raising at 10 stops it again. Lowering
    // restarts the timer at 3600 even when the level can't drop, and a level below the range, such
    // as 0, is brought up to 4.
    const Case cases[] = {
        {difficulty_raise, 5, 6, 3600},      {difficulty_raise, 9, 10, kStopped},
        {difficulty_raise, 10, 10, kStopped}, {difficulty_lower, 6, 5, 3600},
        {difficulty_lower, 4, 4, 3600},      {difficulty_lower, 0, 4, 3600},
    };
    for (const Case& c : cases) {
        a5_ww(kDifficultyWord, c.from);
        // 77 is neither 3600 nor kStopped, so the check proves that the change wrote the timer.
        a5_ww(kTimer, 77);
        c.change();
        EXPECT_EQ(a5_rw(kDifficultyWord), c.to) << c.from;
        EXPECT_EQ(a5_rw(kTimer), c.timer) << c.from;
    }
}

struct ScriptCase {
    const char* name;
    uint8_t active[3];
    int16_t vitality[3];
    uint8_t byte131[3];
    // The first word picks the check, 0 for vitality and 2 for byte 131. The second is 0 to raise
    // and 0xFFFF to lower, and the third is the threshold.
    uint16_t operands[3];
    uint16_t level_after;  // from level 6 in setting 2 (4 to 10)
};

TEST_F(DifficultyTest, ScriptCommandsCompareThePlayersWithTheThresholds) {
    // Inactive players never count, even with values that would pass, such as vitality 99 or a
    // zero byte 131. A vitality raise needs one active player at or above the threshold, a byte
    // 131 raise one at or below it. Lowering looks at the extreme among active players: best
    // vitality 20 against 20 lowers, 21 doesn't; smallest byte 5 against 5 lowers, 4 doesn't.
    const ScriptCase cases[] = {
        {"vitality raise: a player at the threshold", {1, 1, 0}, {10, 30, 99}, {}, {0, 0, 30}, 7},
        {"vitality raise: nobody that high", {1, 1, 0}, {10, 29, 99}, {}, {0, 0, 30}, 6},
        {"vitality raise: only an inactive one", {0, 0, 1}, {99, 99, 5}, {}, {0, 0, 30}, 6},
        {"vitality lower: the best at the threshold", {1, 1, 0}, {10, 20, 99}, {}, {0, 0xFFFF, 20}, 5},
        {"vitality lower: one above it", {1, 1, 0}, {10, 21, 99}, {}, {0, 0xFFFF, 20}, 6},
        {"vitality lower: nobody active", {0, 0, 0}, {0, 0, 0}, {}, {0, 0xFFFF, 20}, 6},
        {"byte 131 raise: a player at or below", {1, 0, 1}, {}, {9, 0, 3}, {2, 0, 3}, 7},
        {"byte 131 raise: all above", {1, 0, 1}, {}, {9, 0, 4}, {2, 0, 3}, 6},
        {"byte 131 lower: the smallest at the threshold", {1, 1, 0}, {}, {5, 7, 0}, {2, 0xFFFF, 5}, 5},
        {"byte 131 lower: the smallest below", {1, 1, 0}, {}, {4, 7, 0}, {2, 0xFFFF, 5}, 6},
        {"byte 131 lower: the smallest negative", {1, 1, 0}, {}, {0x80, 0x90, 0}, {2, 0xFFFF, 0}, 6},
        {"byte 131 lower: nobody active", {0, 0, 0}, {}, {9, 9, 9}, {2, 0xFFFF, 0}, 6},
        {"no such check", {1, 1, 1}, {99, 99, 99}, {0, 0, 0}, {4, 0, 0}, 6},
    };
    M68kIo.dip_b = switch_byte(2, 0, 0);
    difficulty_setup();
    alignas(2) static uint16_t operands[4];
    for (const ScriptCase& c : cases) {
        // Level 6 is clear of both limits, 4 and 10, so a step either way shows as 5 or 7 and is
        // never hidden by clamping.
        a5_ww(kDifficultyWord, 6);
        for (int n = 0; n < 3; ++n) {
            const uint16_t r = player_record(n);
            a5_wb(r, c.active[n]);
            a5_ww(static_cast<uint16_t>(r + pr::kVitality), static_cast<uint16_t>(c.vitality[n]));
            a5_wb(static_cast<uint16_t>(r + 131), c.byte131[n]);
        }
        for (int i = 0; i < 3; ++i) operands[i] = c.operands[i];
        // A word behind the operands that the command must not consume. A4 has to end up pointing
        // at it in each case, including the one that selects no check, or the script would go out
        // of step.
        operands[3] = 0x1234;
        M68kRegs.A4 = m68k_address(operands);
        difficulty_script_command();
        EXPECT_EQ(a5_rw(kDifficultyWord), c.level_after) << c.name;
        EXPECT_EQ(M68kRegs.A4, m68k_address(operands + 3)) << c.name << ": A4 behind the three words";
    }
}

}  // namespace
}  // namespace tallowmere_test
