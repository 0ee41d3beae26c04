// MOREVANT's game interface: the game area's defaults, its store and load
// through the option record (the remap flag with it), the button layout from
// the key configuration, the cheat ids, the reconciliation of the cheat
// switches and the key configuration's rows.
#include <gtest/gtest.h>

#include <cstring>

#include "games/morevant/tests/interfaces/interfaces_fixture.h"

namespace {

using namespace morevant;
using morevant_test::InterfacesTest;

// Each test puts known values on one side of a transfer, calls the interface through gi and
// compares the other side. StoreSettings moves the option record and the remap flag into the game
// area and LoadSettings moves them back, while ApplyKeyConfig turns player 0's key words into the
// area's layout bytes. The cheat switches feed back into the key words: with switch 8 off, entries
// of value 3 are set to 0. The record, area, flag and settings are shared state, so the order of
// calls within a test matters.
class GameInterfaceTest : public InterfacesTest {};

TEST_F(GameInterfaceTest, ResetSettingsWritesTheAreasDefaults) {
    // The 0x77 fill makes a byte that the reset leaves unwritten show up in the comparison.
    std::memset(&area(), 0x77, sizeof(GameArea));
    gi->ResetSettings();
    // Bytes 12 to 19 are the layout, here 1, 2, 1 and five zeros, the same bytes the default key
    // words produce through ApplyKeyConfig.
    const uint8_t expected[kGameAreaBytes] = {2, 4, 2, 0, 0, 0, 0, 0, 8, 8, 0, 0, 1,
                                              2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&area(), expected, kGameAreaBytes), 0);
    EXPECT_EQ(game_title_index(), 5);
}

TEST_F(GameInterfaceTest, StoreAndLoadCarryTheOptionRecordAndTheRemapFlag) {
    const uint8_t fields[] = {6, 10, 17, 1};
    std::memcpy(&option_record[kOptSettingA], fields, 4);
    option_record.set_progress(-3);
    option_record[kOptVolumeA] = 5;
    option_record[kOptVolumeB] = 2;
    option_record[0x10C] = 0x99;  // not a field of the area
    bgm_remap_set(1);
    gi->StoreSettings();
    // Progress is stored as a 16-bit little-endian value: -3 is 0xFFFD, so bytes 4 and 5 hold
    // 0xFD, 0xFF and the two after them stay 0. The last byte is the remap flag.
    const uint8_t stored[kGameAreaBytes] = {6, 10, 17, 1, 0xFD, 0xFF, 0, 0, 5, 2, 0, 0, 0,
                                            0, 0,  0,  0, 0,    0,    0, 0, 0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(&area(), stored, kGameAreaBytes), 0);
    EXPECT_EQ(game_area_store(), 1) << "the store answers the flag";

    // Record and flag are wiped so that the values checked after the load can only have come from
    // the area.
    option_record = {};
    bgm_remap_set(0);
    // The load reduces the byte to 0 or 1: 7 here gives a flag of 1.
    area().music_set = 7;  // any non-zero value
    gi->LoadSettings();
    EXPECT_EQ(std::memcmp(&option_record[kOptSettingA], fields, 4), 0);
    EXPECT_EQ(option_record.progress(), -3);
    EXPECT_EQ(option_record[kOptVolumeA], 5);
    EXPECT_EQ(option_record[kOptVolumeB], 2);
    EXPECT_EQ(option_record[0x10C], 0);
    EXPECT_EQ(bgm_remap_flag(), 1);
    area().music_set = 0;
    gi->LoadSettings();
    EXPECT_EQ(bgm_remap_flag(), 0);
}

// The remap flag's writer on a load is LoadSettings (through the music
// start's setter); the shell's apply step after it writes nothing.
TEST_F(GameInterfaceTest, TheRemapFlagIsWrittenByTheLoadNotByTheApply) {
    area().music_set = 1;
    bgm_remap_set(0);
    gi->ApplySettings();
    EXPECT_EQ(bgm_remap_flag(), 0);
    settings_apply_to_game();
    EXPECT_EQ(bgm_remap_flag(), 1) << "the shell's apply runs the load first";
    EXPECT_EQ(bgm_remapped_track(3), 21);
}

TEST_F(GameInterfaceTest, TheLayoutTakesPlayerZerosEntries) {
    const int32_t words[8] = {3, 1, 2, 5, 2, 1, 1, 3};
    for (int i = 0; i < 8; ++i) settings().Player(0)[i] = words[i];
    // Player 1's row is all 2s, so a layout wrongly taken from it would differ from player 0's.
    for (int i = 0; i < 8; ++i) settings().Player(1)[i] = 2;
    gi->ApplyKeyConfig(0);
    // Entries 6, 7, 4, 5, 0, 2, 1, 3 in order; a value outside 1-3 becomes 0.
    const uint8_t layout[8] = {1, 3, 2, 1, 3, 2, 1, 0};
    EXPECT_EQ(std::memcmp(area().layout, layout, 8), 0);
    gi->ApplyKeyConfig(1);
    EXPECT_EQ(std::memcmp(area().layout, layout, 8), 0) << "another player changes nothing";
    gi->ResetKeyConfig(0);
    gi->ApplyKeyConfig(0);
    const uint8_t defaults[8] = {1, 2, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(area().layout, defaults, 8), 0) << "the default words give the default layout";
}

TEST_F(GameInterfaceTest, CheatIdsMapToSwitchesSixToEight) {
    // Pairs of cheat id and expected switch; -1 is the answer for an id without a switch, negative
    // ids included.
    const int32_t rows[][2] = {{0, 6}, {4, 7}, {5, 8}, {3, -1}, {1, -1}, {6, -1}, {-1, -1}, {8, -1}};
    for (const auto& row : rows) EXPECT_EQ(gi->UnlockIndex(row[0]), row[1]) << row[0];
}

TEST_F(GameInterfaceTest, SyncUnlocksTurnsOffWhatIsNotUnlocked) {
    struct Row {
        const char* what;
        uint8_t unlocked[3], on[3], after[3];
        bool weapon_entries_kept;
    };
    // The weapon entries depend on switch 8 after the locked switches have gone off: in the second
    // row it starts on, is turned off as locked, and the entries of value 3 are cleared with it.
    const Row rows[] = {
        {"all unlocked", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, true},
        {"none unlocked", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"switch 8 unlocked but off", {1, 1, 1}, {1, 0, 0}, {1, 0, 0}, false},
        {"only 8 unlocked", {0, 0, 1}, {1, 1, 1}, {0, 0, 1}, true},
    };
    for (const Row& row : rows) {
        set_cheats(row.unlocked, row.on);
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < 8; ++i) settings().Player(p)[i] = i == 2 || i == 5 ? 3 : 1;
        settings().Player(0)[GameSettings::kExtraButtons] = 3;
        gi->SyncUnlocks();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cheat_on(6 + i), row.after[i]) << row.what << " switch " << 6 + i;
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(settings().Player(p)[2], row.weapon_entries_kept ? 3 : 0) << row.what;
            EXPECT_EQ(settings().Player(p)[5], row.weapon_entries_kept ? 3 : 0) << row.what;
            EXPECT_EQ(settings().Player(p)[1], 1) << row.what;
        }
        EXPECT_EQ(settings().Player(0)[GameSettings::kExtraButtons], 3) << "only the first 8 entries";
    }
}

TEST_F(GameInterfaceTest, KeyConfigurationRowsFollowSwitchEight) {
    // i % 4 puts the value 3 at entries 3 and 7 of each player's row.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 8; ++i) settings().Player(p)[i] = i % 4;
    sd->localPlayer = 1;
    const uint8_t unlocked[3] = {1, 1, 1}, on[3] = {0, 0, 1};
    set_cheats(unlocked, on);
    uint8_t rows[10] = {};
    // A non-zero start value shows that the call itself writes 0 to the flags.
    int32_t flags = 9;
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 3);
    EXPECT_EQ(rows[0], 5);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[2], 28);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(settings().Player(1)[3], 3) << "the weapon change stays with switch 8 on";

    const uint8_t off[3] = {0, 0, 0};
    set_cheats(unlocked, off);
    // Without this wipe the 28 left by the first call would still stand in rows[2].
    std::memset(rows, 0, sizeof rows);
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 2);
    EXPECT_EQ(rows[2], 0);
    // Asking for the layout also edits the settings: entries 3 and 7 drop from 3 to 0, the rest
    // keep their values.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(settings().Player(1)[i], i % 4 == 3 ? 0 : i % 4) << i;
    EXPECT_EQ(settings().Player(0)[3], 3) << "only the current player's entries";
}

}  // namespace
