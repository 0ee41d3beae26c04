// The game interface: the settings block's round trip, the high-score
// export, the key configuration and the cheat switches.
#include "games/tallowmere/interfaces/game_interface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

using GameInterfaceTest = RecordsTest;

// The sum wraps at 256 through the cast. Neighbouring bytes always differ, so a table that is
// shifted by a byte or partly overwritten fails a 56-byte compare: seed 0x10 gives 0x10 to 0x47,
// seed 0x80 gives 0x80 to 0xB7.
std::array<uint8_t, 56> pattern_table(uint8_t seed) {
    std::array<uint8_t, 56> t{};
    for (int i = 0; i < 56; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>(seed + i);
    return t;
}

// Level 1's table lies between the two patterned ones, so a store that starts too early or runs
// too long damages a pattern and is caught.
TEST_F(GameInterfaceTest, StoreThenLoadKeepsOptionsAndTheLevelsTablesByteForByte) {
    area().settings.words[GameSettings::kGameLevel] = 1;
    const auto t0 = pattern_table(0x10), t2 = pattern_table(0x80);
    std::memcpy(area().tables[0], t0.data(), 56);
    std::memcpy(area().tables[2], t2.data(), 56);
    game_options = {5, 6, 1, 7, {}};
    put_table_entry(0, 0x01234567, 0, 1, 2, 3);
    // Entry 6 is the last of the seven 8-byte entries and starts at byte 48, so together with
    // entry 0 it shows that both ends of the table are copied.
    put_table_entry(6, 0x00000900, 24, 25, 26, 4);

    gi->StoreSettings();
    const uint8_t record[4] = {5, 6, 1, 1};  // a music option not 0 is stored as 1
    EXPECT_EQ(0, std::memcmp(&area().record, record, 4));
    // A stored entry is four score bytes, most significant pair first, then three name codes and
    // the class. The order is spelled out in bytes here so that the host's own byte order cannot
    // hide a swap.
    const uint8_t entry0[8] = {0x01, 0x23, 0x45, 0x67, 0, 1, 2, 3};
    const uint8_t entry6[8] = {0x00, 0x00, 0x09, 0x00, 24, 25, 26, 4};
    EXPECT_EQ(0, std::memcmp(area().tables[1], entry0, 8));
    EXPECT_EQ(0, std::memcmp(area().tables[1] + 48, entry6, 8));
    EXPECT_EQ(0, std::memcmp(area().tables[0], t0.data(), 56));
    EXPECT_EQ(0, std::memcmp(area().tables[2], t2.data(), 56));

    // The live options and the working table are wiped first; otherwise the values set before the
    // store would still be there and a load that did nothing would pass.
    game_options = kDefaultGameOptions;
    std::memset(a5_ptr(kHighScoreTable), 0, 56);
    gi->LoadSettings();
    EXPECT_EQ(game_options.difficulty, 5);
    EXPECT_EQ(game_options.option1, 6);
    EXPECT_EQ(game_options.bonus_lives, 1);
    EXPECT_EQ(game_options.music_option, 1);
    EXPECT_EQ(a5_rl(kHighScoreTable), 0x01234567u);
    EXPECT_EQ(a5_rl(kHighScoreTable + 48), 0x00000900u);
    // Byte 55 is 6 * 8 + 7, the class of the last entry and the final byte of the table.
    EXPECT_EQ(a5_b(kHighScoreTable + 55), 4);
}

TEST_F(GameInterfaceTest, ALevelOutsideTheThreeTablesUsesTheFirstAndWritesNothingPastTheBlock) {
    uint8_t* after = SettingsStoreBlock + kSettingsAreaOffset + sizeof(SettingsArea);
    const size_t after_bytes = kSettingsStoreSize - kSettingsAreaOffset - sizeof(SettingsArea);  // the shell's words
    // A known fill behind the settings area makes a stray write visible, wherever a bad level
    // number would have put the table.
    std::memset(after, 0x5A, after_bytes);
    // The levels cover the first number past the tables, a larger one, a negative one and the
    // largest int32, where a plain level * 56 would overflow.
    for (int32_t level : {3, 7, -1, 0x7FFFFFFF}) {
        area().settings.words[GameSettings::kGameLevel] = level;
        put_table_entry(0, 0x00112233, 1, 2, 3, 1);
        gi->StoreSettings();
        EXPECT_EQ(area().tables[0][0], 0x00) << level;
        EXPECT_EQ(area().tables[0][1], 0x11) << level;
        gi->LoadSettings();
        EXPECT_EQ(a5_rl(kHighScoreTable), 0x00112233u) << level;
    }
    for (size_t i = 0; i < after_bytes; ++i) EXPECT_EQ(after[i], 0x5A);
}

TEST_F(GameInterfaceTest, ADamagedTableLoadsWithinTheReadersRanges) {
    // The score is limited digit by digit, not as a whole: 0xAF and 0xFF become 0x99, 0x9C becomes
    // 0x99, and 0x12 stays. Name codes 40 and 33 turn into blanks, while 31 is still a valid code.
    uint8_t bad[8] = {0xAF, 0x9C, 0x12, 0xFF, 40, 33, 31, 9};
    std::memcpy(area().tables[0], bad, 8);
    gi->LoadSettings();
    EXPECT_EQ(a5_rl(kHighScoreTable), 0x99991299u) << "digits above 9 read as 9";
    const uint8_t* e = a5_ptr(kHighScoreTable + 4);
    EXPECT_EQ(e[0], kNameBlank);
    EXPECT_EQ(e[1], kNameBlank);
    EXPECT_EQ(e[2], 31);
    EXPECT_EQ(e[3], 0) << "a class above 4 reads as class 0";
}

TEST_F(GameInterfaceTest, ExportIsFiveEntriesOfEachLevelAsDigitsAndNameCharacters) {
    for (int level = 0; level < 3; ++level) high_score_table_defaults(area().tables[level]);
    const uint8_t first[8] = {0x01, 0x23, 0x45, 0x67, 0, 25, 26, 3};
    const uint8_t second[8] = {0x00, 0x09, 0x80, 0x00, 29, 31, 35, 1};
    // This entry lies at byte 40, just behind the fifth. Its score of nines would stand out if the
    // export ran on to a sixth entry.
    const uint8_t sixth[8] = {0x99, 0x99, 0x99, 0x99, 1, 1, 1, 1};  // entries 5 and 6 are not exported
    std::memcpy(area().tables[1], first, 8);
    std::memcpy(area().tables[1] + 8, second, 8);
    std::memcpy(area().tables[1] + 40, sixth, 8);

    uint8_t buffer[kHighScoreExportSize];
    settings_export_high_scores(buffer);

    // An exported entry takes 28 bytes: eight score digits, one per byte, then three 16-bit
    // characters with the low byte first, then zeros. The class, 3 here, does not appear in it.
    const uint8_t want_first[28] = {0, 1, 2, 3, 4, 5, 6, 7, 65, 0, 90, 0, 32, 0, 0, 0};
    const uint8_t want_second[28] = {0, 0, 0, 9, 8, 0, 0, 0, 130, 0, 38, 0, 0, 0, 0, 0};
    // Five entries of 28 bytes make 140 per level, so level 1 starts at 140 and level 2 at 280.
    EXPECT_EQ(0, std::memcmp(buffer + 140, want_first, 28));
    EXPECT_EQ(0, std::memcmp(buffer + 168, want_second, 28));
    // Level 0's first default entry: 100000 points.
    const uint8_t want_default[8] = {0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(buffer, want_default, 8));
    // Level 2's fifth entry is the fifth default, 5000; nothing follows it.
    const uint8_t want_fifth[8] = {0, 0, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(buffer + 280 + 4 * 28, want_fifth, 8));
}

TEST_F(GameInterfaceTest, NameCodesExportAsTheShellsCharacters) {
    struct Row {
        uint8_t code;
        uint16_t ch;
    };
    // Codes 0 to 25 are the letters, checked at both ends; 26 to 31 are a space and signs, each
    // checked. From 32 on the tested codes give 0, which is also what code 35 becomes in the
    // export above.
    const Row rows[] = {{0, 65}, {25, 90}, {26, 32}, {27, 33}, {28, 63}, {29, 130},
                        {30, 128}, {31, 38}, {32, 0}, {41, 0}, {200, 0}};
    for (const Row& r : rows) EXPECT_EQ(export_name_char(r.code), r.ch) << int(r.code);
}

TEST_F(GameInterfaceTest, ResetSettingsTouchesTheRecordAlone) {
    // All four bytes differ from the defaults expected below, so a byte that the reset skipped
    // would show.
    area().record = {7, 7, 0, 1};
    area().settings.words[0] = 4;
    area().settings.words[GameSettings::kDisplayMode] = 2;
    area().tables[2][0] = 0x42;
    gi->ResetSettings();
    const uint8_t want[4] = {3, 2, 2, 0};
    EXPECT_EQ(0, std::memcmp(&area().record, want, 4));
    EXPECT_EQ(area().settings.words[0], 4);
    EXPECT_EQ(area().settings.words[GameSettings::kDisplayMode], 2);
    EXPECT_EQ(area().tables[2][0], 0x42);
}

TEST_F(GameInterfaceTest, KeyDefaultsAndTheirOrderInTheButtonTable) {
    gi->ResetKeyConfig(1);
    const int32_t want_keys[8] = {0, 0, 0, 0, 1, 3, 0, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(area().settings.Player(1)[i], want_keys[i]) << i;
    EXPECT_EQ(area().settings.Player(1)[GameSettings::kAutofire], 0);

    // The keys get the distinct values 10 to 17, so each button's value tells which key it came
    // from.
    for (int k = 0; k < 8; ++k) area().settings.Player(2)[k] = 10 + k;
    gi->ApplyKeyConfig(2);
    // The button table has its own order: keys 3, 2, 1, 0, then 5, 6, 7, and key 4 last. Button 0
    // therefore holds 13, and button 7 holds 14.
    const uint8_t want_buttons[8] = {13, 12, 11, 10, 15, 16, 17, 14};
    EXPECT_EQ(0, std::memcmp(game_options.button_table[2], want_buttons, 8));
    gi->ApplyKeyConfig(3);  // no fourth player: nothing changes
    EXPECT_EQ(0, std::memcmp(game_options.button_table[2], want_buttons, 8));
}

TEST_F(GameInterfaceTest, CheatIdentifiersMapOntoSwitches26To28) {
    // An identifier is not a switch index: 0, 13 and 7 lead to switches 26, 27 and 28, and an
    // identifier without a switch gives -1.
    const std::array<std::pair<int32_t, int32_t>, 6> rows = {{{0, 26}, {13, 27}, {7, 28}, {4, -1}, {8, -1}, {1, -1}}};
    for (auto [id, index] : rows) EXPECT_EQ(gi->UnlockIndex(id), index) << id;
    set_cheat(27, 1, 1);
    set_cheat(28, 0, 1);
    // This query takes the identifier, 13, while cheat_switch below takes the index, 27, for the
    // same cheat.
    EXPECT_EQ(cheat_is_on(13), 1);
    gi->SyncUnlocks();
    EXPECT_EQ(cheat_switch(27), 1);
    EXPECT_EQ(cheat_switch(28), 0) << "a switch without its unlock goes off";
}

TEST_F(GameInterfaceTest, KeyConfigLayoutHasThreeRows) {
    uint8_t rows[10] = {};
    // Starting at -1 shows that the call really writes the 0 expected below.
    int32_t flags = -1;
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 3);
    EXPECT_EQ(rows[0], 5);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[2], 37);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(game_title_index(), 16);
}

}  // namespace
}  // namespace tallowmere_test
