// The settings area: its reset, the three high-score tables chosen by the game
// level (clamped), the store and load between the game and the area, and a
// damaged area refused for the defaults.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/interfaces/settings_area.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/tests/interfaces_fixture.h"

namespace {

using fennimor::Z80Memory;

// The area sits inside SettingsStoreBlock, and the live words in the fennimor namespace and the
// Z80's high-score table are separate from it. Each test sets one side, then checks what a reset,
// a store or a load did to the other.
class SettingsAreaTest : public fennimor_test::InterfacesTest {
protected:
    void reset_all() {
        fennimor::settings_reset();
        for (int n = 0; n < 3; ++n) fennimor::high_scores_reset(n);
    }
    // Writes the shell's word directly and leaves the check value alone. The area stays sound
    // because that word is outside what the check covers.
    void set_level(int32_t level) { area().settings.words[GameSettings::kGameLevel] = level; }
    // A live table whose bytes all read `value`.
    void fill_live_table(uint8_t value) {
        std::memset(&Z80Memory.bytes[fennimor::kHighScoreTable], value, fennimor::kHighScoreAreaBytes);
    }
};

TEST_F(SettingsAreaTest, ResetGivesTheDefaultsAndASoundCheck) {
    // No expected default is 0x5A, so a field that the reset fails to write shows up in the checks
    // below.
    std::memset(&area(), 0x5A, sizeof area());
    reset_all();
    EXPECT_EQ(area().lives_setting, 2);
    EXPECT_EQ(area().remix, 0);
    EXPECT_EQ(area().score_flag, 0);
    EXPECT_EQ(area().vibration, 0);
    EXPECT_EQ(area().music_level, 8);
    EXPECT_EQ(area().effect_level, 8);
    EXPECT_EQ(area().zero, 0);
    EXPECT_EQ(area().furthest_stage, 0);
    EXPECT_TRUE(fennimor::settings_area_verified(area()));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(0, std::memcmp(area().high_scores[t], fennimor::kDefaultHighScores, 130)) << t;
}

TEST_F(SettingsAreaTest, TheDefaultTableHoldsThreeEntriesOf2000AndSevenOf1000) {
    for (int e = 0; e < 10; ++e) {
        // An entry takes 13 bytes, so ten of them make the 130 bytes compared elsewhere. Entry 3
        // starts at byte 39 and is the first to expect 0x10 in its second byte.
        const uint8_t* entry = fennimor::kDefaultHighScores + 13 * e;
        EXPECT_EQ(entry[0], 0x00) << e;
        EXPECT_EQ(entry[1], e < 3 ? 0x20 : 0x10) << e;
        EXPECT_EQ(entry[2], 0x00) << e;
    }
}

TEST_F(SettingsAreaTest, TheGameLevelChoosesTheTableAndALevelPastTwoUsesTheLast) {
    struct Case {
        int32_t level;
        int table;
    };
    // Only the low byte of the level counts, and it is cut down to a byte before the clamp: 0x102
    // becomes 2, and 0x100 becomes 0 and picks table 0. Clamping the whole word first would send
    // 0x100 to table 2.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 2}, {0x102, 2}, {0x100, 0}};
    for (const Case& c : cases) {
        // This has to come before the reset: it covers the whole block, the area included, and
        // would wipe out the defaults if it came later.
        std::memset(SettingsStoreBlock, 0xEE, sizeof SettingsStoreBlock);
        reset_all();
        set_level(c.level);
        fill_live_table(0x42);
        fennimor::settings_store();
        for (int t = 0; t < 3; ++t) {
            // A null `want` marks the chosen table. The other two must still hold all 130 default
            // bytes, which shows that a store touches one table only.
            const uint8_t* want = t == c.table ? nullptr : fennimor::kDefaultHighScores;
            if (want) EXPECT_EQ(0, std::memcmp(area().high_scores[t], want, 130)) << c.level << " table " << t;
            else EXPECT_EQ(area().high_scores[t][129], 0x42) << c.level;
        }
        // Nothing past the area's 684 bytes is written.
        EXPECT_EQ(SettingsStoreBlock[fennimor::kSettingsAreaOffset + sizeof(fennimor::SettingsArea)], 0xEE) << c.level;

        // With the live table zeroed, a 0x42 found there afterwards can only have come from the
        // load. Byte 129 is the table's last, so a copy that stops short fails too.
        fill_live_table(0);
        EXPECT_TRUE(fennimor::settings_load()) << c.level;
        EXPECT_EQ(Z80Memory[fennimor::kHighScoreTable + 129], 0x42) << c.level;
    }
}

TEST_F(SettingsAreaTest, StoreThenLoadCarriesEveryOption) {
    reset_all();
    // Each option gets a value other than its default, so an area still holding the defaults
    // cannot pass for a stored one.
    fennimor::lives_setting = 3;
    fennimor::remix = 1;
    fennimor::score_flag = 1;
    fennimor::vibration_on = 1;
    fennimor::music_level = 5;
    fennimor::effect_level = 0;
    fennimor::furthest_stage = 17;
    fill_live_table(0x31);
    fennimor::settings_store();
    EXPECT_TRUE(fennimor::settings_area_verified(area()));

    // Every live word now differs from what was stored, so each check after the load depends on
    // that word being written back.
    fennimor::lives_setting = 0;
    fennimor::remix = fennimor::score_flag = 0;
    fennimor::vibration_on = 0;
    fennimor::music_level = fennimor::effect_level = 8;
    fennimor::furthest_stage = 0;
    fill_live_table(0);
    EXPECT_TRUE(fennimor::settings_load());
    EXPECT_EQ(fennimor::lives_setting, 3);
    EXPECT_EQ(fennimor::remix, 1);
    EXPECT_EQ(fennimor::score_flag, 1);
    EXPECT_EQ(fennimor::vibration_on, 1);
    EXPECT_EQ(fennimor::music_level, 5);
    EXPECT_EQ(fennimor::effect_level, 0);
    EXPECT_EQ(fennimor::furthest_stage, 17);
    // The load also brings the top score into line with the table, whose bytes are all 0x31 here.
    EXPECT_EQ(z80(fennimor::kTopScore, 3), std::vector<uint8_t>(3, 0x31));
    EXPECT_EQ(fennimor::save_record.check, fennimor::save_record_checksum(fennimor::save_record));
}

TEST_F(SettingsAreaTest, TheShellsOwnWordsDoNotBreakTheCheck) {
    reset_all();
    // These words change after the reset and nobody renews the check value, yet the area must
    // still verify.
    area().settings.words[GameSettings::kDisplayMode] = 2;
    area().settings.Player(0)[GameSettings::kAutofire] = 1;
    set_level(1);
    EXPECT_TRUE(fennimor::settings_area_verified(area()));
}

TEST_F(SettingsAreaTest, ADamagedAreaIsRefusedAndTheDefaultsTaken) {
    struct Case {
        const char* what;
        size_t offset;
    };
    // The offsets count bytes from the start of the area, so they depend on its layout. 286 + 130
    // + 5 = 421 is the sixth byte of the second table.
    const Case cases[] = {{"lives", 280}, {"a high-score byte", 286 + 130 + 5}, {"the music level", 678},
                          {"the check value", 680}};
    for (const Case& c : cases) {
        reset_all();
        // Lives 0 and music level 1 differ from the defaults 2 and 8, so the checks after the
        // refused load show that the live words were replaced, not just left alone.
        fennimor::lives_setting = 0;
        fennimor::music_level = 1;
        fill_live_table(0x77);
        fennimor::settings_store();
        // Flipping one bit always changes the byte. In the last case the data is intact and the
        // check value itself is wrong.
        reinterpret_cast<uint8_t*>(&area())[c.offset] ^= 0x01;
        // This must be asked before the load, which repairs the area as well as refusing it.
        EXPECT_FALSE(fennimor::settings_area_verified(area())) << c.what;

        EXPECT_FALSE(fennimor::settings_load()) << c.what;
        EXPECT_EQ(fennimor::lives_setting, 2) << c.what;
        EXPECT_EQ(fennimor::music_level, 8) << c.what;
        EXPECT_EQ(0, std::memcmp(&Z80Memory.bytes[fennimor::kHighScoreTable], fennimor::kDefaultHighScores, 130)) << c.what;
        // The area itself is sound again.
        EXPECT_TRUE(fennimor::settings_area_verified(area())) << c.what;
    }
}

TEST_F(SettingsAreaTest, AMusicLevelOfNineInASoundAreaLoadsAsFour) {
    reset_all();
    area().music_level = 9;
    // With the check renewed by hand the area counts as sound, so the load itself has to deal with
    // the 9. It becomes 4, not the default 8, and the effect level beside it is not disturbed.
    area().check = fennimor::settings_area_checksum(area());
    EXPECT_TRUE(fennimor::settings_load());
    EXPECT_EQ(fennimor::music_level, 4);
    EXPECT_EQ(fennimor::effect_level, 8);
}

TEST_F(SettingsAreaTest, ResettingOneTableKeepsASoundAreaSound) {
    reset_all();
    fill_live_table(0x55);
    fennimor::settings_store();
    // The check value covers the high-score bytes, so a reset that rewrites a table must renew the
    // check too, or the next load would refuse the area.
    fennimor::high_scores_reset(0);
    EXPECT_TRUE(fennimor::settings_area_verified(area()));
    fennimor::high_scores_reset(3);  // no such table: nothing changes
    fennimor::high_scores_reset(-1);
    EXPECT_TRUE(fennimor::settings_area_verified(area()));
}

}  // namespace
