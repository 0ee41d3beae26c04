// Player progression: packed-BCD sums and differences, awards with extra
// lives, one level-up a call, the automatic class and the stage minimums.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/progression.h"

#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/bcd_long.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

// Calls the progression routines through the emulated registers and reads back the players'
// records. Players are numbered from 0 here, so player_level_up_check_3 and player_record_init_3
// both work on record 2.
class ProgressionTest : public RecordsTest {
protected:
    // With the ring reset, the first sound a test causes lands in the ring's first entry, where
    // the extend test looks for it.
    void SetUp() override {
        RecordsTest::SetUp();
        sound_ring_reset();
        a5_wb(kPlayByte, 1);
        // A status-panel object in list A's first slot.
        panel = a5_address(kListASlots);
    }
    // The helpers reach a record by its 16-bit offset in work RAM, and the cast brings the widened
    // sum back to that size. Routines that take a record in a register get the full address from
    // record_address instead.
    uint32_t field_l(int n, uint16_t f) { return a5_rl(static_cast<uint16_t>(player_record(n) + f)); }
    uint8_t field_b(int n, uint16_t f) { return a5_b(static_cast<uint16_t>(player_record(n) + f)); }
    void set_l(int n, uint16_t f, uint32_t v) { a5_wl(static_cast<uint16_t>(player_record(n) + f), v); }
    void set_b(int n, uint16_t f, uint32_t v) { a5_wb(static_cast<uint16_t>(player_record(n) + f), v); }
    // D1 carries the player in its high byte and the award's index in its low byte, so award(1, 3)
    // passes 0x0103. The index picks an entry of the award table and is not a number of points.
    void award(int n, int index) {
        M68kRegs.A0 = panel;
        M68kRegs.D1 = n << 8 | index;
        score_award();
    }
    // Each player has a check of its own, so n must be 0 to 2. A nonzero setting_up goes in D0 and
    // keeps the LEVEL UP display from starting, though the level still rises.
    void level_up_check(int n, int32_t setting_up) {
        constexpr void (*kChecks[3])() = {player_level_up_check_1, player_level_up_check_2, player_level_up_check_3};
        M68kRegs.A0 = panel;
        M68kRegs.D0 = setting_up;
        kChecks[n]();
    }
    uint32_t panel = 0;
};

// Each hex digit holds one decimal digit, so 0x00999999 plus 1 is 0x01000000. 50000000 + 50000000
// needs a ninth digit and stays at 99999999, and 1 - 2 stops at 0 instead of wrapping.
TEST_F(ProgressionTest, BcdSumsSaturateAt99999999AndDifferencesAt0) {
    struct Case {
        void (*op)();
        uint32_t a, b, want;
    };
    const Case cases[] = {
        {bcd_add_long, 0x00000001, 0x00000009, 0x00000010}, {bcd_add_long, 0x00999999, 0x00000001, 0x01000000},
        {bcd_add_long, 0x99999999, 0x00000001, 0x99999999}, {bcd_add_long, 0x99999999, 0x99999999, 0x99999999},
        {bcd_add_long, 0x50000000, 0x50000000, 0x99999999}, {bcd_add_long, 0x12345678, 0x00000000, 0x12345678},
        {bcd_sub_long, 0x00000100, 0x00000001, 0x00000099}, {bcd_sub_long, 0x00000001, 0x00000002, 0x00000000},
        {bcd_sub_long, 0x00000000, 0x99999999, 0x00000000}, {bcd_sub_long, 0x10000000, 0x10000000, 0x00000000},
    };
    static uint32_t dst, src;
    for (const Case& c : cases) {
        dst = c.a;
        src = c.b;
        // A4 points at the operand that also receives the result and A3 at the other. Both are
        // left 4 bytes further on, just past the longs they named.
        M68kRegs.A4 = m68k_address(&dst);
        M68kRegs.A3 = m68k_address(&src);
        c.op();
        EXPECT_EQ(dst, c.want) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(M68kRegs.A4, m68k_address(&dst) + 4);
        EXPECT_EQ(M68kRegs.A3, m68k_address(&src) + 4);
    }
}

// The score counts up while the distance to the next extend counts down by the same award: 1000 +
// 200 = 1200 and 500000 - 200 = 499800.
TEST_F(ProgressionTest, AnAwardAddsToTheScoreAndMarksThePanel) {
    set_l(1, pr::kScore, 0x00001000);
    // Far more than both awards together, so no extend takes part in this test.
    set_l(1, pr::kNextExtendIn, 0x00500000);
    award(1, 3);  // 200 points
    EXPECT_EQ(field_l(1, pr::kScore), 0x00001200u);
    EXPECT_EQ(field_l(1, pr::kNextExtendIn), 0x00499800u);
    EXPECT_EQ(m68k_read_b(panel + kPanelRedraw), 2);
    // 99999990 + 400 would pass eight digits, so the score must stay at its ceiling.
    set_l(1, pr::kScore, 0x99999990);
    award(1, 9);  // 400 points
    EXPECT_EQ(field_l(1, pr::kScore), 0x99999999u);
}

// With 100 left, an award of 280 passes the extend by 180, and the next count starts at 400000 -
// 180 = 399820.
TEST_F(ProgressionTest, AnExtendCarriesTheExcessIntoTheNextIntervalAndLivesStopAt7) {
    a5_ww(kExtendSetting, 1);  // interval 400000
    set_l(0, pr::kNextExtendIn, 0x00000100);
    set_b(0, pr::kLives, 6);
    award(0, 5);  // 280 points: 180 past the extend
    EXPECT_EQ(field_b(0, pr::kLives), 7);
    EXPECT_EQ(field_l(0, pr::kNextExtendIn), 0x00399820u);
    EXPECT_EQ(m68k_read_w(panel + kPanelExtendFlash), 90);
    EXPECT_EQ(a5_rw(kSoundRing.entries), 25) << "the extend's sound";

    // The edge case: 40 left and an award of 40 bring the count to exactly 0, which already counts
    // as an extend. The count starts again at the full 400000 even though the lives, at 7, can't
    // rise.
    set_l(0, pr::kNextExtendIn, 0x00000040);
    award(0, 0);  // exactly what was left: an extend, nothing carried
    EXPECT_EQ(field_b(0, pr::kLives), 7);
    EXPECT_EQ(field_l(0, pr::kNextExtendIn), 0x00400000u);
}

// An award of 400 against the 10 left would be an extend under setting 1. Here the countdown isn't
// even touched, so both values must come back as they were set.
TEST_F(ProgressionTest, ExtendSetting3GivesNoLives) {
    a5_ww(kExtendSetting, 3);
    set_l(2, pr::kNextExtendIn, 0x00000010);
    set_b(2, pr::kLives, 2);
    award(2, 9);
    EXPECT_EQ(field_b(2, pr::kLives), 2);
    EXPECT_EQ(field_l(2, pr::kNextExtendIn), 0x00000010u);
}

// The score is far past the first threshold of 32000, yet each call may raise the level by one at
// most. The calls catch up step by step until the next threshold lies above the score.
TEST_F(ProgressionTest, OneLevelUpACallUntilTheScoreIsWorkedOff) {
    set_b(0, pr::kActive, 1);
    set_b(0, pr::kClass, 0);
    set_l(0, pr::kScore, 0x00100000);  // 100000 points
    M68kRegs.A0 = record_address(0);
    // Takes the record in A0 and derives the first threshold from its class and level, so the
    // class has to be set before this call.
    player_level_threshold_init();
    EXPECT_EQ(field_l(0, pr::kNextLevelAt), 0x00032000u) << "level 0 of class 0";
    std::vector<int> levels;
    for (int frame = 0; frame < 6; ++frame) {
        level_up_check(0, 0);
        levels.push_back(field_b(0, pr::kLevel));
    }
    // Thresholds of class 0 add up level by level; 100000 reaches level 2 or
    // more, one level a frame, and then stops.
    EXPECT_EQ(levels[0], 1);
    EXPECT_EQ(levels[1], 2);
    // Starts at 1 because each level is compared with the one before it.
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i] - levels[i - 1], 1);
    EXPECT_EQ(levels[5], levels[4]) << "the score is worked off";
    EXPECT_EQ(field_b(0, pr::kLevelUpMark), 1);
    EXPECT_EQ(m68k_read_b(panel + kPanelState), 2) << "LEVEL UP in play";
    EXPECT_GT(field_l(0, pr::kNextLevelAt), 0x00100000u);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kMaxVitality)),
              kStats[0][static_cast<size_t>(levels[5])].max_vitality);

    // The panel keeps a state byte for each player, and player 1's is cleared so that a LEVEL UP
    // started by mistake would show. The score of 50000 is past the threshold of 10000, so the
    // level does rise.
    m68k_write_b(panel + kPanelState + 1, 0);
    set_l(1, pr::kScore, 0x00050000);
    set_l(1, pr::kNextLevelAt, 0x00010000);
    level_up_check(1, 1);
    EXPECT_EQ(field_b(1, pr::kLevel), 1);
    EXPECT_EQ(m68k_read_b(panel + kPanelState + 1), 0) << "no LEVEL UP while the panels are set up";
}

TEST_F(ProgressionTest, ALevelUpStartsTheLevelUpEffectWhenListFHasASlot) {
    // A fresh pool gives a known next slot and a known free count; once the effect has taken one
    // slot, 49 are left.
    obj_pool_init_f();
    set_l(2, pr::kScore, 0x00050000);
    set_l(2, pr::kNextLevelAt, 0x00010000);
    // The slot the pool hands out next: the one its top names.
    const uint32_t slot = m68k_read_l(a5_rl(static_cast<uint16_t>(kPoolTops + 4 * kPoolF)));
    // A recognisable value in A1: starting the effect must hand the caller's register back
    // unchanged.
    M68kRegs.A1 = 0x08901000;
    level_up_check(2, 0);
    EXPECT_EQ(M68kRegs.A1, 0x08901000u);
    EXPECT_EQ(obj_b(slot, obj::active), 1);
    EXPECT_EQ(obj_w(slot, obj::type), 184);
    EXPECT_EQ(obj_l(slot, 96), 0x9600u) << "the third player's record";
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF)), 49);
    EXPECT_EQ(m68k_read_b(panel + kPanelState + 2), 2);
}

// Level 23 is the last. Its threshold, 0xFFFFFFFF, is larger than the highest packed-BCD score,
// 0x99999999, so the second call finds nothing to raise.
TEST_F(ProgressionTest, TheTopLevelsThresholdIsNeverReached) {
    set_b(0, pr::kLevel, 22);
    set_l(0, pr::kScore, 0x99999999);
    set_l(0, pr::kNextLevelAt, 0x00420000);
    level_up_check(0, 0);
    EXPECT_EQ(field_b(0, pr::kLevel), 23);
    EXPECT_EQ(field_l(0, pr::kNextLevelAt), 0xFFFFFFFFu);
    level_up_check(0, 0);
    EXPECT_EQ(field_b(0, pr::kLevel), 23);
}

TEST_F(ProgressionTest, StatsFollowClassLevelAndEquipment) {
    // Bits in the upper half of the class byte must not matter: 0xF0 has to give the figures of
    // class 0, whose rows of the bonus tables are used below.
    set_b(0, pr::kClass, 0xF0);
    set_b(0, pr::kLevel, 0);
    M68kRegs.A0 = record_address(0);
    player_stats_update();
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kMaxVitality)), 40);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kAttack)), 8);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kDefence)), 6);
    set_b(0, pr::kLevel, 23);
    set_b(0, pr::kWeapon, 2);
    set_b(0, pr::kArmour, 1);
    // A0 isn't loaded again, so this also relies on the first call leaving the record's address in
    // it. Equipment adds to the level's own figures: 30 attack and 29 defence at level 23.
    player_stats_update();
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kMaxVitality)), 96);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kAttack)), 30 + kWeaponAttackBonus[0][2]);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(0) + pr::kDefence)), 29 + kArmourDefenceBonus[0][1]);
}

// Classes are not tried in numeric order: the first call picks 1 although 0 is free too, and the
// second picks 2 as soon as its holder is inactive.
TEST_F(ProgressionTest, TheAutomaticClassTakesTheFirstFreeAndKeepsTheLastWhenNoneIs) {
    a5_wb(kStageNumber, 4);
    set_b(0, pr::kIndex, 0);
    set_b(1, pr::kActive, 1);
    set_b(1, pr::kClass, 2);
    set_b(2, pr::kActive, 1);
    set_b(2, pr::kClass, 3);
    M68kRegs.A0 = record_address(0);
    player_class_auto();
    EXPECT_EQ(field_b(0, pr::kClass), 1) << "2 and 3 are taken";
    // An inactive record does not hold its class.
    set_b(1, pr::kActive, 0);
    M68kRegs.A0 = record_address(0);
    player_class_auto();
    EXPECT_EQ(field_b(0, pr::kClass), 2);
}

// A0 names the record that asks; D0 comes back 1 when its class is free and 0 when another active
// record has it. The second call uses the A0 of the first, and for a taken class the zero flag
// must be set as well.
TEST_F(ProgressionTest, ClassIsFreeComparesWithTheOtherActiveRecords) {
    set_b(2, pr::kIndex, 2);
    set_b(2, pr::kClass, 4);
    set_b(0, pr::kClass, 4);
    M68kRegs.A0 = record_address(2);
    class_is_free();
    EXPECT_EQ(M68kRegs.D0, 1) << "player 1 is not active";
    set_b(0, pr::kActive, 1);
    class_is_free();
    EXPECT_EQ(M68kRegs.D0, 0);
    EXPECT_TRUE(m68k_eq());
}

// A class record holds its level in byte 0, and byte 2 takes the stage's equipment minimum. Class
// 2 stands at the top level, 23, and must keep it, while the classes at 0 are raised to the
// minimum for stage 15.
TEST_F(ProgressionTest, StageMinimumsNeverLowerAClassRecord) {
    a5_wb(kStageNumber, 15);
    a5_ww(kStartParameter2, 0);
    for (int c = 0; c < 5; ++c) a5_wb(class_record(c), c == 2 ? 23 : 0);
    a5_wb(static_cast<uint16_t>(class_record(3) + 1), 7);
    set_b(1, pr::kCleared46, 9);
    set_l(1, pr::kCleared84, 5);
    class_levels_apply_stage();
    for (int c = 0; c < 5; ++c) {
        // The level table is flat with 16 stages to a class, so class 3 at stage 15 reads entry 3
        // * 16 + 15 = 63.
        const uint8_t want = c == 2 ? 23 : kStageMinimumLevel[static_cast<size_t>(c * 16 + 15)];
        EXPECT_EQ(a5_b(class_record(c)), want) << c;
        EXPECT_EQ(a5_b(static_cast<uint16_t>(class_record(c) + 2)), kStageMinimumEquipment[16 + 15]);
    }
    // Byte 1 of the class record must keep its 7, while the players' two cleared fields go back to
    // 0.
    EXPECT_EQ(a5_b(static_cast<uint16_t>(class_record(3) + 1)), 7);
    EXPECT_EQ(field_b(1, pr::kCleared46), 0);
    EXPECT_EQ(field_l(1, pr::kCleared84), 0u);
}

// Only the low byte of the lives setting counts, so 0x0103 gives 3 lives. D0 and A0 hold marker
// values that the init must restore.
TEST_F(ProgressionTest, RecordInitAndVitality) {
    a5_ww(kLivesSetting, 0x0103);
    a5_ww(kExtendSetting, 2);
    M68kRegs.D0 = 77;
    M68kRegs.A0 = 0x08900000;
    player_record_init_3();
    EXPECT_EQ(field_b(2, pr::kLives), 3);
    EXPECT_EQ(field_b(2, pr::kIndex), 2);
    EXPECT_EQ(field_l(2, pr::kNextExtendIn), 0x00320000u);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(2) + pr::kMaxVitality)), 32);
    EXPECT_EQ(M68kRegs.D0, 77);
    EXPECT_EQ(M68kRegs.A0, 0x08900000u);

    set_b(2, pr::kActive, 1);
    a5_ww(static_cast<uint16_t>(player_record(2) + pr::kVitality), 20);
    // Unlike the other calls here, this one takes the record in A1, with the amount in D0. 20 + 30
    // = 50 is cut to the maximum of 32.
    M68kRegs.A1 = record_address(2);
    M68kRegs.D0 = 30;
    player_vitality_add();
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(2) + pr::kVitality)), 32) << "at most the maximum";
}

}  // namespace
}  // namespace tallowmere_test
