// The guard and damage rules of a blow, case by case: the block table's
// guards and chips, the damage chain's steps, the special classes, the tables'
// telling rows, and attack data outside the tables.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/character_blocks.h"
#include "games/galvo/engine/hits/hit_tables.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Calls the guard and damage rules directly, without a box test first: a test writes the attack
// bytes, the defender's frame bytes and the globals that hurt_test would leave (hit_box,
// weak_spot_hit), then reads back the fighter records and counters. Writes persist from row to row
// within a test, so each loop has to set again whatever its own rows change.
class DamageRules : public HitsGuard {
protected:
    void SetUp() override {
        HitsGuard::SetUp();
        players_byte = 1;
        run_state.points = 0;
        face_off();
        // Points at side 0's attack entry itself, so a write through it changes the data the rules
        // read. It is fetched after the base set-up and face_off have run.
        a_ = attack(0);
    }
    // The attacker is side 0 and the defender side 1 throughout; frame(1) is therefore the
    // defender's frame, which holds the guard class and the weak-spot multiplier index.
    FighterRecord& a = fighters[0];
    FighterRecord& d = fighters[1];
    uint8_t* a_ = nullptr;
};

// The guard by the defender frame's block class, the attack level and the
// body box struck (a guard that takes the whole blow also earns a point of
// the computer's difficulty).
TEST_F(DamageRules, GuardsBlockChipOrLetThroughByClassLevelAndBox) {
    // A result of 1 means the guard took the whole blow. A chip is a block too, but returns 0 with
    // blocked and chip both 1, since damage still follows. A blow let through leaves all three at
    // 0.
    struct Case {
        const char* what;
        uint8_t cls, level, hit_type, box;
        int32_t result;
        int8_t blocked;
        uint8_t chip;
    } const cases[] = {
        {"no guard never blocks", 0, 0, 0, 0, 0, 0, 0},
        {"no guard, level 3", 0, 3, 0, 1, 0, 0, 0},
        {"standing guard, level 0, box 0", 1, 0, 0, 0, 1, 1, 0},
        {"standing guard, level 0, box 2 passes", 1, 0, 0, 2, 0, 0, 0},
        {"standing guard never blocks level 1", 1, 1, 0, 0, 0, 0, 0},
        {"standing guard never blocks level 1, box 2", 1, 1, 0, 2, 0, 0, 0},
        {"standing guard blocks level 2 on box 2", 1, 2, 0, 2, 1, 1, 0},
        {"standing guard: level 3 chips on box 0", 1, 3, 0, 0, 0, 1, 1},
        {"standing guard: level 3 chips on box 1", 1, 3, 0, 1, 0, 1, 1},
        {"standing guard: level 3 hits on box 2", 1, 3, 0, 2, 0, 0, 0},
        {"crouching guard blocks level 0 on box 2", 2, 0, 0, 2, 1, 1, 0},
        {"crouching guard blocks level 1", 2, 1, 0, 1, 1, 1, 0},
        {"crouching guard never blocks level 2", 2, 2, 0, 0, 0, 0, 0},
        {"crouching guard always chips level 3", 2, 3, 0, 2, 0, 1, 1},
        {"level 4 reads as level 0", 1, 4, 0, 2, 0, 0, 0},
        {"level 4 with hit type 18 reads as level 2", 1, 4, 18, 2, 1, 1, 0},
        {"level 4 with hit type 18 against a crouching guard", 2, 4, 18, 0, 0, 0, 0},
        {"level 3, hit type 19: a standing guard chips even on box 2", 1, 3, 19, 2, 0, 1, 1},
        {"level 3, hit type 19: a crouching guard does not block", 2, 3, 19, 0, 0, 0, 0},
        {"a block class past the table guards nothing", 9, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame(1)[kBlockClassByte] = c.cls;
        a_[kAttackLevel] = c.level;
        a_[kAttackHitType] = c.hit_type;
        hit_box = c.box;
        // Cleared for each row, so that a 1 left by a guarding row cannot pass for the next row's
        // result.
        d.blocked = 0;
        // No row expects 7, so the check below fails unless block_decide writes chip on each path,
        // the unguarded ones included.
        chip = 7;
        // Points add up over the rows, so each row compares with its own starting value. The gain
        // has to equal the result: a full guard earns one point, a chip or a hit none.
        const int16_t points = run_state.points;
        EXPECT_EQ(block_decide(&a, &d, a_), c.result);
        EXPECT_EQ(d.blocked, c.blocked);
        EXPECT_EQ(chip, c.chip);
        EXPECT_EQ(run_state.points - points, c.result);
    }
}

// Damage of a blow on a defender: 144 vitality, no defence, attacker level 0,
// no spread (row 0), unless a case says otherwise.
TEST_F(DamageRules, TheDamageChainTakesEachStepOnThePreviousOne) {
    // One signed byte per defender level, in 32nds of the blow. Level 16 holds 8: 34 * 8 / 32 = 8,
    // so 26 is dealt and 144 falls to 118. Level 31 holds -16, which adds 17: 51 is dealt and 93
    // remain. The array is static because the fighter record keeps its address after the test body
    // ends.
    static const uint8_t defence[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(-16)};
    // 32 of 32 parts would take the whole blow away; the row that uses this table shows that 1
    // still gets through (144 to 143).
    static const uint8_t full_defence[32] = {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32,
                                             32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};
    // Divisions drop the fraction at each step, so the order of the steps shows in the results.
    // Class 10 on a defender at 20: 4 * 12 / 32 gives 1 off, leaving 3; as a chip, 3 / 4 gives 0,
    // raised to 1, so 19 remain. The spread rows that count here hold the same number in all 32
    // entries, so no result hangs on which entry is picked. A knock-out stores -1 however large
    // the blow: 31 - 34 ends at -1, not -3.
    struct Case {
        const char* what;
        uint8_t attribute;
        uint8_t a_rules, d_rules;
        int16_t a_level, a_vitality, d_vitality;
        uint8_t row_high, row_low;
        const uint8_t* defence;
        int16_t d_level;
        uint8_t cls;  // block class (level 3 attacks: 2 chips)
        uint8_t play, handicap, weak, weak_index;
        int16_t vitality_after;
    } const cases[] = {
        {"class 0, GALVO table, level 0: 4", 0, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 140},
        {"class 0, the other table, level 0: 7", 0, 1, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 137},
        {"class 0, GALVO table, level 31: 12", 0, 2, 2, 31, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 132},
        {"class 0, the other table, level 31: 17", 0, 0, 2, 31, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 127},
        {"class 16, GALVO, level 0: 34", 16, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 110},
        {"class 16, the other table, level 31: 55", 16, 1, 2, 31, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 89},
        {"class 10 is 4 at every level", 10, 2, 2, 23, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 140},
        {"attacker at 60 takes byte 9: row 10 adds 6", 10, 2, 2, 0, 60, 144, 10, 16, nullptr, 0, 0, 0, 0, 0, 0, 134},
        {"attacker at 59 takes byte 10: row 16 adds 64", 10, 2, 2, 0, 59, 144, 10, 16, nullptr, 0, 0, 0, 0, 0, 0, 76},
        {"not QZ3: row 17 reads as row 0", 10, 2, 2, 0, 144, 144, 17, 17, nullptr, 0, 0, 0, 0, 0, 0, 140},
        {"QZ3: row 6 reads as row 18 (nothing)", 10, 0, 2, 0, 144, 144, 6, 6, nullptr, 0, 0, 0, 0, 0, 0, 140},
        {"QZ3: row 12 reads as row 24, past the table: nothing", 10, 0, 2, 0, 144, 144, 12, 12, nullptr, 0, 0, 0, 0, 0, 0, 140},
        {"not QZ3: row 12 adds 21", 10, 2, 2, 0, 144, 144, 12, 12, nullptr, 0, 0, 0, 0, 0, 0, 119},
        {"defence 8 at the defender's level 16: 34 - 8", 16, 2, 2, 0, 144, 144, 0, 0, defence, 16, 0, 0, 0, 0, 0, 118},
        {"defence -16 at level 31: 34 + 17", 16, 2, 2, 0, 144, 144, 0, 0, defence, 31, 0, 0, 0, 0, 0, 93},
        {"full defence leaves 1", 16, 2, 2, 0, 144, 144, 0, 0, full_defence, 0, 0, 0, 0, 0, 0, 143},
        {"low vitality 20: 4 - 1", 10, 2, 2, 0, 144, 20, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 17},
        {"low vitality 5: 4 - 3", 10, 2, 2, 0, 144, 5, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 4},
        {"low vitality 30: 4 - 0", 10, 2, 2, 0, 144, 30, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 26},
        {"vitality 31 has no reduction: 34", 16, 2, 2, 0, 144, 31, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, -1},
        {"chip: 34 / 4", 16, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 2, 0, 0, 0, 0, 136},
        {"chip of a blow of 3 leaves 1", 10, 2, 2, 0, 144, 20, 0, 0, nullptr, 0, 2, 0, 0, 0, 0, 19},
        {"versus handicap 0 (divisor 8) doubles", 10, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 1, 0, 0, 0, 136},
        {"versus handicap 7 (divisor 32) halves", 10, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 1, 7, 0, 0, 142},
        {"handicaps count only in versus play", 10, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 2, 0, 0, 0, 140},
        {"weak spot on a QZ3 defender, index 2: x2", 10, 1, 0, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 1, 2, 136},
        {"weak spot, index 4: x1.25", 16, 1, 0, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 1, 4, 94},
        {"weak spot, index 1: x1.5", 10, 1, 0, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 1, 1, 138},
        {"weak spot, an index past the table: x1", 10, 1, 0, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 1, 9, 140},
        {"weak spot on a defender of other rules: x1", 10, 1, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 1, 2, 140},
        {"special class 32 takes half the defender's 50", 32, 2, 2, 0, 144, 50, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 25},
        {"special class 33 at the defender's 20 gives 13, less 4", 33, 2, 2, 0, 144, 20, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 11},
        {"special class 34 at 60: 30", 34, 2, 2, 0, 144, 60, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 30},
        {"special class 35 at 120: the high value 75", 35, 2, 2, 0, 144, 120, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 45},
        {"special class 35 at 70: 70 - 17", 35, 2, 2, 0, 144, 70, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 17},
        {"a class past the table does at least 1", 40, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 143},
        {"a table class past 16 does at least 1", 20, 2, 2, 0, 144, 144, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Edition 2 is GALVO and 0 is QZ3. The attacker's edition picks the damage table (2 the
        // GALVO one, 0 and 1 the other) and how the spread row is read; the defender's decides
        // whether the weak-spot multiplier counts.
        a.rules_edition() = c.a_rules, d.rules_edition() = c.d_rules;
        a.cpu_level = c.a_level, a.vitality = c.a_vitality;
        d.vitality = d.vitality_seen = c.d_vitality;
        d.defence_table = c.defence, d.cpu_level = c.d_level;
        d.blocked = 0;
        a_[kAttackAttribute] = c.attribute;
        a_[kAttackRowHigh] = c.row_high, a_[kAttackRowLow] = c.row_low;
        // Level 3 against a crouching guard (class 2) chips whatever box is struck, so class 2 is
        // enough to make a row a chip. The other rows have class 0, which never guards.
        a_[kAttackLevel] = c.cls == 2 ? 3 : 0;
        frame(1)[kBlockClassByte] = c.cls;
        frame(1)[kWeakSpotMultiplierByte] = c.weak_index;
        // The handicap goes into the defender's slot, side 1. Both versus rows fit blow * 16 /
        // divisor: 4 * 16 / 8 = 8 leaves 136, and 4 * 16 / 32 = 2 leaves 142. A divisor of 16, at
        // index 3, would leave the blow as it is.
        play_kind = c.play, versus_handicap(1) = c.handicap;
        weak_spot_hit = c.weak, hit_box = 0;
        const uint16_t weak_before = weak_spot_count;
        damage_apply(&a, &d, a_, 0);
        EXPECT_EQ(d.vitality, c.vitality_after);
        // The count goes up for each blow marked as a weak-spot hit, even where the multiplier
        // comes out as x1 because of the index or the defender's rules.
        EXPECT_EQ(weak_spot_count - weak_before, c.weak);
    }
}

// The activation points the defender at its character's block by its rules;
// the block's byte at the defender's level takes that many 32nds of the blow
// away (a class-16 blow of 34 from a GALVO attacker at level 0). Our blocks:
// the character's base (0 for character 0, 3 for character 8) plus a quarter
// of the level under the GALVO rules, a fifth under the others'.
TEST_F(DamageRules, AnActivatedFightersCharacterBlockTakesItsDefenceOffTheBlow) {
    // Character 8 under the GALVO rules at level 31: 3 + 31 / 4 = 10, then 34 * 10 / 32 = 10 off,
    // so 24 is dealt and 120 remain. Character 0 under rules 1 at the same level: 31 / 5 = 6, 6
    // off, 28 dealt, 116 remain.
    struct Case {
        uint8_t character, rules;
        int16_t level;
        int8_t defence;
        int16_t vitality_after;
    } const cases[] = {
        {0, 2, 0, 0, 110},   {0, 2, 16, 4, 114},  {0, 2, 31, 7, 117}, {0, 1, 31, 6, 116},
        {0, 0, 10, 2, 112},  {8, 2, 31, 10, 120}, {8, 0, 0, 3, 113},
    };
    hot_state().fighter_table[1].words[fighter_table_word::body_boxes] = 0;
    a.rules_edition() = 2, a.cpu_level = 0, a.vitality = 144;
    a_[kAttackAttribute] = 16;
    a_[kAttackRowHigh] = a_[kAttackRowLow] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << int(c.character) << ", rules " << int(c.rules)
                                        << ", level " << c.level);
        d.character = c.character, d.rules_edition() = c.rules, d.cpu_level = c.level;
        // player_activate takes no argument and works on the current fighter, so the defender,
        // with its character and rules already written, has to be made current first.
        hot_state().current_fighter = &d;
        player_activate();
        // Compares addresses: the record must point at the shared block itself, not hold equal
        // bytes. The level is not part of the choice; it only indexes the block when a blow lands.
        ASSERT_EQ(d.defence_table.get(), character_block(c.rules == 2, c.character));
        EXPECT_EQ(int8_t(d.defence_table.get()[c.level]), c.defence);
        d.vitality = d.vitality_seen = 144;
        d.blocked = 0;
        damage_apply(&a, &d, a_, 0);
        EXPECT_EQ(d.vitality, c.vitality_after);
    }
    // Every block holds 32 bytes of small defences (none takes the blow whole).
    for (bool galvo_rules : {true, false})
        for (int32_t ch = 0; ch < kCharacters; ++ch)
            for (int level = 0; level < kCharacterBlockBytes; ++level) {
                // Read as signed, since a byte of 128 or more would count as a negative defence
                // and add damage. Staying below 16 keeps the reduction under half of the blow.
                const int8_t v = int8_t(character_block(galvo_rules, ch)[level]);
                EXPECT_TRUE(v >= 0 && v < 16) << ch << " " << level;
            }
}

// Vitality 0 is still standing; only going below it is a knock-out. At 0 the class-10 blow of 4
// loses 4 * 24 / 32 = 3, so 1 is dealt and vitality becomes -1. When a chip does that, the block
// is withdrawn: blocked and chip return to 0 and the knock-out effect appears. At 40 the chip is 4
// / 4 = 1, leaving 39 and the block standing.
TEST_F(DamageRules, AKnockOutIsNeverAGuardedBlowAndSpawnsItsEffect) {
    struct Case {
        const char* what;
        uint8_t cls;
        int16_t vitality;
        int16_t after;
        int8_t blocked;
        size_t knock_out_effects;
    } const cases[] = {
        {"a blow of 1 on vitality 0", 0, 0, -1, 0, 1},
        {"a chip blow that knocks out is a plain hit", 2, 0, -1, 0, 1},
        {"a chip blow that does not", 2, 40, 39, 1, 0},
    };
    a_[kAttackAttribute] = 10;
    a_[kAttackLevel] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Effects outlive the blow that made them; without this the last row would still find the
        // knock-out effects of the rows before it.
        clear_effects();
        frame(1)[kBlockClassByte] = c.cls;
        d.vitality = d.vitality_seen = c.vitality;
        d.blocked = 0;
        damage_apply(&a, &d, a_, 0);
        EXPECT_EQ(d.vitality, c.after);
        EXPECT_EQ(d.blocked, c.blocked);
        const auto ko = effects_of(kKnockOutEffect);
        ASSERT_EQ(ko.size(), c.knock_out_effects);
        if (!ko.empty()) {
            EXPECT_EQ(ko[0]->owner.get(), &d);
            EXPECT_EQ(chip, 0);
        }
    }
}

// The low seven bits of the attribute are the damage class and bit 7 asks for a separate knock-out
// entry: 0x85 is class 5 and 0x90 class 16, each with the bit set. Without the bit both indices
// get the same entry. None of these blows needs to knock out, as both indices are written on an
// ordinary hit.
TEST_F(DamageRules, ScoreEntriesComeByClassWithTheirKnockOutAlternates) {
    struct Case {
        const char* what;
        uint8_t attribute, rules;
        uint8_t hit, ko;
    } const cases[] = {
        {"class 5", 5, 2, 14, 14},
        {"class 5, bit 7: the alternate for a knock-out", 0x85, 2, 14, 22},
        {"class 16, bit 7", 0x90, 1, 5, 7},
        {"special class 34", 34, 2, 17, 17},
        {"special class 33, bit 7", 0x80 | 33, 2, 5, 14},
        {"QZ3 keeps the knock-out entry it had", 0x85, 0, 14, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.rules_edition() = c.rules;
        a_[kAttackAttribute] = c.attribute;
        d.vitality = 144;
        // A marker that no table row gives: it must be overwritten for the other rules and must
        // survive a blow from a QZ3 attacker.
        ko_score_index = 99;
        damage_apply(&a, &d, a_, 0);
        EXPECT_EQ(hit_score_index, c.hit);
        EXPECT_EQ(ko_score_index, c.ko);
    }
}

// The game's tables: the telling rows of the damage tables, rising rows,
// the spread rows' ranges, the low-vitality bands and the divisors.
TEST_F(DamageRules, TheTablesHoldTheirTellingValues) {
    // Heads start at level 0 and tails cover levels 28 to 31, so a row shifted by one or cut short
    // shows at one end or the other.
    const uint8_t galvo0_head[] = {4, 5, 5, 5, 5, 6}, galvo0_tail[] = {10, 10, 10, 12};
    const uint8_t other0_head[] = {7, 8, 8, 9}, other0_tail[] = {16, 16, 16, 17};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(damage_galvo[0][i], galvo0_head[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(damage_galvo[0][28 + i], galvo0_tail[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(damage_other[0][i], other0_head[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(damage_other[0][28 + i], other0_tail[i]);
    EXPECT_EQ(damage_galvo[16][0], 34);
    EXPECT_EQ(damage_galvo[16][31], 56);
    EXPECT_EQ(damage_other[16][0], 40);
    EXPECT_EQ(damage_other[16][31], 55);
    for (const auto* table : {damage_galvo, damage_other}) {
        for (int c = 0; c < kDamageClasses; ++c) {
            // Neighbouring levels may be equal, as in 5, 5, 5, 5 of the first GALVO row, but a row
            // never falls. The check of first against last below still demands a real rise from
            // every class but 10, which is flat at 4 in both tables.
            for (int l = 1; l < kLevels; ++l) EXPECT_LE(table[c][l - 1], table[c][l]) << c << " " << l;
            if (c == 10) {
                for (int l = 0; l < kLevels; ++l) EXPECT_EQ(table[c][l], 4);
            } else {
                EXPECT_LT(table[c][0], table[c][31]) << c;
            }
        }
    }
    // These are bounds, not exact contents. Rows 3 to 9 may go negative, so the spread can lower a
    // blow: 4 with -19 added would be -15, which is why the chain needs its minimum of 1. Rows 10
    // to 17 have their own checks below.
    struct Range {
        int row, low, high;
    } const ranges[] = {{0, 0, 0}, {1, 1, 3}, {2, 1, 6}, {3, -15, 15}, {4, -15, 15}, {5, -19, 15},
                        {6, -19, 15}, {7, -19, 15}, {8, -19, 15}, {9, -19, 15}, {18, 0, 0}, {19, 0, 0}};
    for (const Range& r : ranges)
        for (int i = 0; i < 32; ++i) {
            EXPECT_GE(damage_spread[r.row][i], r.low) << r.row;
            EXPECT_LE(damage_spread[r.row][i], r.high) << r.row;
        }
    // Rows 10 to 16 add a fixed amount. The damage chain test builds on three of them: row 10 adds
    // 6, row 12 adds 21 and row 16 adds 64.
    const int constants[] = {6, 13, 21, 30, 40, 51, 64};
    for (int row = 10; row <= 16; ++row)
        for (int i = 0; i < 32; ++i) EXPECT_EQ(damage_spread[row][i], constants[row - 10]);
    // Row 17 is 0 except for a single 10; the place of that entry among the 32 is left open.
    int tens = 0;
    for (int i = 0; i < 32; ++i) {
        if (damage_spread[17][i] == 10) ++tens;
        else EXPECT_EQ(damage_spread[17][i], 0) << i;
    }
    EXPECT_EQ(tens, 1);
    const uint8_t bands[] = {24, 20, 16, 12, 8, 4};
    // Reductions are in 32nds of the blow. Vitality 0 to 5 shares the first band, then each band
    // spans five values: 6 gives (6 - 1) / 5 = 1, so 20, and 30 gives 5, so 4. The table is
    // indexed by vitality and checked up to 30; from 31 on the chain applies no reduction.
    for (int v = 0; v <= 30; ++v) EXPECT_EQ(low_vitality_reduction[v], bands[v < 6 ? 0 : (v - 1) / 5]) << v;
    const uint8_t divisors[] = {8, 10, 13, 16, 20, 24, 28, 32};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(handicap_divisors[i], divisors[i]);
}

// Every attribute, spread row, block class, weak-spot index, level and hit
// type a frame could carry: each blow takes at least 1 and at most what the
// defender had, and nothing is read outside the tables.
TEST_F(DamageRules, AttackDataOutsideTheTablesStillGivesABlowOfAtLeastOne) {
    // One value drives all the attack and frame fields at once, so each field runs through its
    // whole byte range under each of the three rules, but the combinations are not crossed. The
    // hit type runs the other way, from 255 down.
    for (int rules = 0; rules < 3; ++rules) {
        for (int value = 0; value < 256; ++value) {
            a.rules_edition() = d.rules_edition() = uint8_t(rules);
            // Levels run to 255, far past the 32 entries of a damage row, so the lookup has to
            // cope with a level that has no column.
            a.cpu_level = int16_t(value), d.cpu_level = int16_t(value);
            // Odd values put the attacker at 60 or above and even ones below, so both spread-row
            // bytes get read during the sweep.
            a.vitality = int16_t(value & 1 ? 144 : 10);
            a_[kAttackAttribute] = uint8_t(value);
            a_[kAttackRowHigh] = a_[kAttackRowLow] = uint8_t(value);
            a_[kAttackLevel] = uint8_t(value);
            a_[kAttackHitType] = uint8_t(255 - value);
            a_[kAttackStrength] = uint8_t(value);
            frame(1)[kBlockClassByte] = uint8_t(value);
            frame(1)[kWeakSpotMultiplierByte] = uint8_t(value);
            weak_spot_hit = 1;
            hit_box = uint8_t(value % 3);
            // 200 lies well above the low-vitality bands, so that step takes nothing off and a
            // blow of 1 shows as 199.
            d.vitality = d.vitality_seen = 200;
            d.blocked = 0;
            clear_effects();
            damage_apply(&a, &d, a_, 0);
            // Only a full guard may leave vitality untouched. A chip also sets blocked, but it has
            // to cost at least 1, so it belongs to the other branch.
            if (d.blocked && !chip) {
                EXPECT_EQ(d.vitality, 200) << rules << " " << value;
            } else {
                EXPECT_LE(d.vitality, 199) << rules << " " << value;
            }
            EXPECT_GE(d.vitality, -1);
        }
    }
}

}  // namespace
}  // namespace galvo
