// The game interface as the shell reaches it: its slots, the key
// configuration into the fire key tables, the high-score export with its
// character mapping, the cheat ids and the unlock reconciliation, and the
// result evaluator's score.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/interfaces/game_interface.h"
#include "games/fennimor/interfaces/result_evaluator.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/tests/interfaces_fixture.h"

namespace {

using fennimor::Z80Memory;

// Calls the interface through `gi` and checks the effect where the game would read it: the
// module's variables, the settings area, the fire key tables and the program's memory. Settings
// and key words live in the area, and separate calls carry them to and from the working copies, so
// a test has to store, load or apply before it looks at the other side. The fixture supplies `gi`,
// the area, the system data `sd` and the cheat switch helpers. There is a single interface
// instance, so a test that destroys it must attach again and fetch the new pointer.
class GameInterfaceTest : public fennimor_test::InterfacesTest {};

TEST_F(GameInterfaceTest, OneInstanceCreatedOnFirstRequest) {
    EXPECT_EQ(CreateGameInterface(), gi);
    EXPECT_EQ(fennimor::game_interface_instance(), gi);
    EXPECT_EQ(game_title_index(), 8);
    game_interface_detach();
    DestroyGameInterface();
    EXPECT_EQ(fennimor::game_interface_instance(), nullptr);
    game_interface_attach();
    // The old `gi` pointed to the instance just destroyed, so it must be read again after the
    // attach.
    gi = game_interface();
    EXPECT_NE(gi, nullptr);
}

TEST_F(GameInterfaceTest, SettingsSlotsWorkOnTheModulesArea) {
    // The slot hands out the address inside the shell's settings block, so writes through it
    // change the stored settings directly.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(gi->GetSettings()),
              &SettingsStoreBlock[fennimor::kSettingsAreaOffset]);
    gi->ResetAll();  // the base: settings, then the three tables
    EXPECT_EQ(area().lives_setting, 2);
    EXPECT_TRUE(fennimor::settings_area_verified(area()));
    // 130 bytes are ten entries of 13; checking the last of the three tables shows that the reset
    // reaches that far.
    EXPECT_EQ(0, std::memcmp(area().high_scores[2], fennimor::kDefaultHighScores, 130));
    fennimor::lives_setting = 1;
    fennimor::remix = 1;
    gi->StoreSettings();
    EXPECT_EQ(area().lives_setting, 1);
    EXPECT_EQ(gi->GetSaveStatus(), 1);
    // Made different from the stored 1, so that only a real load can bring the 1 back.
    fennimor::lives_setting = 0;
    gi->LoadSettings();
    EXPECT_EQ(fennimor::lives_setting, 1);
}

TEST_F(GameInterfaceTest, ApplySettingsStartsTheNewGameRecords) {
    fennimor::lives_setting = 2;
    // Cleared first, so that a count other than 0 can only come from ApplySettings.
    Z80Memory[fennimor::kPlayerRecord + fennimor::kRecordLives] = 0;
    gi->ApplySettings();
    EXPECT_NE(Z80Memory[fennimor::kPlayerRecord + fennimor::kRecordLives], 0);
}

TEST_F(GameInterfaceTest, KeyConfigurationFeedsTheFireKeyTables) {
    gi->ResetKeyConfig(0);
    const int32_t* words = area().settings.Player(0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words[i], i == 7 ? 1 : 0) << i;
    EXPECT_EQ(words[GameSettings::kAutofire], 0);

    // Fire key i (CIRCLE CROSS SQUARE TRIANGLE R1 R2 L1 L2) follows word m(i).
    const int kWordOfKey[8] = {6, 7, 4, 5, 0, 2, 1, 3};
    for (int player = 0; player < 2; ++player)
        for (int key = 0; key < 8; ++key) {
            int32_t* w = area().settings.Player(player);
            for (int i = 0; i < 8; ++i) w[i] = 0;
            // Exactly one word is on each time, so a key wired to a second word shows up as well.
            // For key 2, SQUARE, word 4 is set and only entry 2 of the player's table may be 1.
            w[kWordOfKey[key]] = 1;
            gi->ApplyKeyConfig(player);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(fennimor::fire_key_table[player][i], i == key ? 1 : 0) << player << " " << key << " " << i;
        }
    gi->ApplyKeyConfig(2);  // the third player has no table; nothing changes
    gi->ApplyKeyConfig(-1);
}

TEST_F(GameInterfaceTest, DefaultKeysMakeCrossTheOnlyFireKey) {
    gi->ResetKeyConfig(0);
    // The reset writes only the key words in the area; this call carries them into the table.
    // Default word 7 belongs to key 1, CROSS.
    gi->ApplyKeyConfig(0);
    const uint8_t want[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(fennimor::fire_key_table[0], want, 8));
}

TEST_F(GameInterfaceTest, ExportSplitsTheDigitsAndMapsTheNameCharacters) {
    gi->ResetAll();
    for (int t = 0; t < 3; ++t) {
        // A different entry in each table, so that a wrong step between tables or entries cannot
        // pass unnoticed.
        uint8_t* entry = area().high_scores[t] + 13 * (t + 1);  // entry t + 1 of table t
        entry[0] = 0x12;
        entry[1] = 0x34;
        entry[2] = 0x56 + t;
        const char name[11] = ":;<=>?abfg";
        std::memcpy(entry + 3, name, 10);
    }
    uint8_t out[420];
    // An exported entry has 28 bytes: 8 digits, then 10 name codes of two bytes. Three tables of
    // ten make 840 / 2 = 420 bytes, and the 0xEE shows up where a checked byte was not written.
    std::memset(out, 0xEE, sizeof out);
    gi->ExportHighScores(out);
    const uint16_t kCodes[10] = {38, 158, 46, 136, 128, 130, 140, 139, 151, 'g'};
    for (int t = 0; t < 3; ++t) {
        const uint8_t* e = out + 140 * t + 28 * (t + 1);
        // The six BCD digits stand between a leading 0 and a final 0, which makes the exported
        // number ten times the stored one.
        const uint8_t digits[8] = {0, 1, 2, 3, 4, 5, static_cast<uint8_t>(6 + t), 0};
        EXPECT_EQ(0, std::memcmp(e, digits, 8)) << t;
        // Codes are stored low byte first; 'g' lies just past the mapped letters and goes through
        // unchanged.
        for (int c = 0; c < 10; ++c) EXPECT_EQ(e[8 + 2 * c] | e[9 + 2 * c] << 8, kCodes[c]) << t << " " << c;
        // Entry 0 is a default entry: 2000 and its name as it is.
        const uint8_t* first = out + 140 * t;
        const uint8_t first_digits[8] = {0, 0, 0, 2, 0, 0, 0, 0};
        EXPECT_EQ(0, std::memcmp(first, first_digits, 8)) << t;
        EXPECT_EQ(first[8], fennimor::kDefaultHighScores[3]) << t;
    }
    const uint8_t mapped[][2] = {{'c', 156}, {'d', 141}, {'e', 150}, {'A', 'A'}, {'9', '9'}, {'@', '@'}, {'g', 'g'}};
    for (const auto& m : mapped) EXPECT_EQ(fennimor::export_name_code(m[0]), m[1]) << m[0];
}

TEST_F(GameInterfaceTest, CheatIdsMapToTheirSwitches) {
    // Only ids 0 and 9 have switches. 45 is the index of a switch and not an id, so it gives -1
    // like the other unknown ids.
    const int32_t cases[][2] = {{0, 45}, {9, 46}, {4, -1}, {1, -1}, {8, -1}, {-1, -1}, {45, -1}};
    for (const auto& c : cases) EXPECT_EQ(gi->UnlockIndex(c[0]), c[1]) << c[0];
}

TEST_F(GameInterfaceTest, SyncUnlocksSwitchesOffTheCheatsNotAvailable) {
    struct Case {
        uint8_t available45, available46, want45, want46;
    };
    const Case cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        set_switches(c.available45, c.available46, 1, 1);
        UnlockSet set = sd->CopyUnlockSet();
        // CopyUnlockSet returns a copy, so the change counts only once the set is stored again.
        set.cheatSwitches[44] = 1;  // not the module's: left alone
        sd->StoreUnlockSet(set);
        gi->SyncUnlocks();
        // Both switches start on, so a 0 here means that SyncUnlocks turned it off because the
        // cheat is not available.
        EXPECT_EQ(switch_on(45), c.want45);
        EXPECT_EQ(switch_on(46), c.want46);
        EXPECT_EQ(switch_on(44), 1);
    }
}

TEST_F(GameInterfaceTest, KeyConfigLayoutIsFiveRowsWithoutStick) {
    // Both start with values other than the wanted ones, so the call has to write them.
    uint8_t rows = 0;
    int32_t flags = 7;
    EXPECT_EQ(gi->GetKeyConfigLayout(&rows, &flags), 1);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(flags, 0);
}

TEST_F(GameInterfaceTest, ParseScoreReadsThePlayersBcdScoreTimesTen) {
    struct Case {
        int32_t player;
        uint8_t p1[3], p2[3];
        uint32_t want;
    };
    const Case cases[] = {
        {0, {0x00, 0x12, 0x34}, {0x99, 0x99, 0x99}, 12340},
        {1, {0x00, 0x12, 0x34}, {0x98, 0x76, 0x54}, 9876540},
        {0, {0x99, 0x99, 0x99}, {0, 0, 0}, 9999990},
        {0, {0, 0, 0}, {0, 0, 0}, 0},
        {2, {0x00, 0x12, 0x34}, {0x00, 0x12, 0x34}, 0},
        {-1, {0x00, 0x12, 0x34}, {0x00, 0x12, 0x34}, 0},
    };
    CResultEvaluator* ev = create_result_evaluator();
    ASSERT_NE(ev, nullptr);
    for (const Case& c : cases) {
        // The score's most significant byte comes first: 00 12 34 reads as 1234 and is returned as
        // 12340.
        std::memcpy(&Z80Memory.bytes[fennimor::kScoreP1], c.p1, 3);
        std::memcpy(&Z80Memory.bytes[fennimor::kScoreP2], c.p2, 3);
        // The local player picks which score is read; 2 and -1 name neither and must give 0.
        sd->localPlayer = c.player;
        EXPECT_EQ(ev->parse_score(), c.want) << c.player;
    }
    // The caller owns the evaluator that create_result_evaluator returns.
    delete ev;
    // Nibbles past 9 (a damaged score) are capped, never larger.
    const uint8_t damaged[3] = {0xFF, 0xFF, 0xFF};
    // Each nibble of 0xF counts as 15 in its decimal place: 15 * 111111 = 1666665, times ten
    // 16666650, the most three bytes can give.
    EXPECT_EQ(fennimor::bcd_score_value(damaged), 16666650u);
    EXPECT_LE(fennimor::bcd_score_value(damaged), fennimor::kScoreCap);
}

}  // namespace
