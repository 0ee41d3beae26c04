// Damage and score codes of throw and hold steps: vitality codes, the
// low-vitality reduction, the damage tables' telling rows and the doubling.
#include <gtest/gtest.h>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using ThrowDamageTest = ThrowsGuard;

struct VitalityCase {
    uint8_t code;
    int16_t vitality;
    int32_t damage;
};

TEST_F(ThrowDamageTest, VitalityCodesTakeTheDefendersVitalityThenTheLowVitalityCut) {
    const VitalityCase cases[] = {
        {32, 50, 25},   // 50 - (50 >> 1), no cut above 30
        {33, 20, 9},    // the low value 13, cut by 13 x 12 >> 5 = 4
        {32, 20, 7},    // low 10 at the limit 20, cut by 10 x 12 >> 5 = 3
        {32, 21, 9},    // 21 - 10, cut by 11 x 8 >> 5 = 2
        {32, 60, 30},   // at the ceiling: the high value
        {34, 99, 50},   // 99 - 49
        {34, 100, 50},  // the high value
        {35, 41, 31},   // 41 - (41 >> 2)
        {35, 40, 30},   // the low value at the limit
        {35, 120, 75},
    };
    for (const VitalityCase& c : cases) {
        for (uint8_t edition : {0, 1, 2}) {
            thrower().edition = edition;
            target().vitality = c.vitality;
            EXPECT_EQ(throw_damage(c.code, c.code).damage, c.damage)
                << "code " << int(c.code) << " vitality " << c.vitality << " edition " << int(edition);
        }
    }
}

TEST_F(ThrowDamageTest, VersusHandicapOfTheDefendersSideComesBeforeTheLowVitalityCut) {
    // Code 32 against vitality 50 gives 25; in versus play it is x 16 / the
    // divisor of the defender side's handicap (8, 10, 13, 16, 20, 24, 28, 32).
    const uint8_t kept[2] = {versus_handicap(0), versus_handicap(1)};
    const struct {
        uint8_t play, handicap;
        int16_t vitality;
        int32_t damage;
    } cases[] = {
        {1, 0, 50, 50}, {1, 1, 50, 40}, {1, 3, 50, 25}, {1, 7, 50, 12}, {0, 7, 50, 25}, {3, 0, 50, 25},
        {1, 0, 20, 13},  // low 10 at 20 doubled to 20, then cut by 20 x 12 >> 5 = 7
    };
    for (const auto& c : cases) {
        play_kind = c.play;
        versus_handicap(target().side) = c.handicap;
        versus_handicap(thrower().side) = uint8_t(7 - c.handicap);  // the thrower's own plays no part
        target().vitality = c.vitality;
        EXPECT_EQ(throw_damage(32, 32).damage, c.damage)
            << "play " << int(c.play) << " handicap " << int(c.handicap) << " vitality " << c.vitality;
    }
    versus_handicap(0) = kept[0], versus_handicap(1) = kept[1];
}

TEST_F(ThrowDamageTest, LowVitalityCutByTheDefendersVitalityAndNeverBelowOne) {
    // 32nds taken off: 24 (0-5), 20 (6-10), 16 (11-15), 12 (16-20), 8 (21-25), 4 (26-30).
    const struct {
        int32_t damage, vitality, left;
    } cases[] = {{32, 0, 8}, {32, 5, 8}, {32, 6, 12}, {32, 10, 12}, {32, 11, 16}, {32, 15, 16},
                 {32, 16, 20}, {32, 20, 20}, {32, 21, 24}, {32, 25, 24}, {32, 26, 28}, {32, 30, 28},
                 {32, 31, 32}, {32, -1, 32}, {1, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(damage_low_vitality(c.damage, c.vitality), c.left) << c.damage << " at " << c.vitality;
    for (int v = 0; v <= 30; ++v) EXPECT_EQ(damage_low_vitality(0, v), 1) << "vitality " << v;
    EXPECT_EQ(damage_low_vitality(0, 31), 0);
    EXPECT_EQ(damage_low_vitality(0, -1), 0);
}

TEST_F(ThrowDamageTest, TableCodesByEditionAndLevel) {
    target().vitality = 100;  // no low-vitality cut
    const struct {
        uint8_t edition, code;
        int16_t level;
        int32_t damage;
    } cases[] = {{2, 0, 0, 4},   {2, 0, 31, 12}, {0, 0, 0, 7},   {1, 0, 31, 17}, {2, 10, 0, 4}, {2, 10, 17, 4},
                 {0, 10, 31, 4}, {2, 16, 0, 34}, {2, 16, 31, 56}, {1, 16, 0, 40}, {0, 16, 31, 55}};
    for (const auto& c : cases) {
        thrower().edition = c.edition;
        thrower().cpu_level = c.level;
        EXPECT_EQ(throw_damage(c.code, c.code).damage, c.damage)
            << "edition " << int(c.edition) << " code " << int(c.code) << " level " << c.level;
    }
}

TEST_F(ThrowDamageTest, ScoreCodesAndTheSecondCodesBitSeven) {
    target().vitality = 100;
    // Edition 2: the move code's bit 7 picks score table 2; its low six bits the row.
    thrower().edition = 2;
    ThrowDamage d = throw_damage(0x83, 0);
    EXPECT_EQ(d.score, 2);
    EXPECT_EQ(d.score2, 21);
    d = throw_damage(0x03, 0x80);
    EXPECT_EQ(d.score2, 2);
    // Edition 0: the second code's bit 7; the first score code only.
    thrower().edition = 0;
    d = throw_damage(0x0F, 0x80);
    EXPECT_EQ(d.score, 16);
    EXPECT_EQ(d.score2, 16);
    // Vitality codes: 5, 5, 17, 17.
    thrower().edition = 1;
    EXPECT_EQ(throw_damage(34, 34).score, 17);
    EXPECT_EQ(throw_damage(33 | 0x80, 0).score2, 14);
}

TEST_F(ThrowDamageTest, CodesPastTheTablesGiveNoDamageAndNoScore) {
    thrower().cpu_level = 31;
    for (uint8_t edition : {0, 2}) {
        thrower().edition = edition;
        for (int code : {17, 24, 31, 36, 50, 63}) {
            target().vitality = 100;
            ThrowDamage d = throw_damage(uint8_t(code), uint8_t(code));
            EXPECT_EQ(d.damage, 0) << code;
            EXPECT_EQ(d.score, 0) << code;
            // Against a low vitality the cut makes it 1.
            target().vitality = 10;
            d = throw_damage(uint8_t(code), uint8_t(code));
            EXPECT_EQ(d.damage, 1) << code;
        }
    }
}

TEST_F(ThrowDamageTest, DoublingOnlyWithTheCheatAndNoneWithoutIt) {
    // The cheat is off in the test system data: nothing doubles, against either side.
    EXPECT_EQ(throw_damage_doubled(20, &fighters[1]), 20);
    EXPECT_EQ(throw_damage_doubled(20, &fighters[0]), 20);
}

}  // namespace
}  // namespace galvo
