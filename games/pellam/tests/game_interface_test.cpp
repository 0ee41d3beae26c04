// PELLAM's game interface: the settings area's defaults and check value, the
// round trip of the game's cells through the shared settings block, the
// score export's bytes, the cheat map, the key configuration, and a damaged
// or out-of-range area on its way into the game.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "games/pellam/interfaces/game_interface.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "shell/platform/settings_store.h"
#include "shell/save/save_slots.h"

namespace {

using pellam::mem;
using pellam_test::bcd;

// Gives the tests their own arithmetic and snapshots: sum and store_check recompute check values
// from raw bytes, so a wrong check in the game's code is not confirmed by that same code, while
// play_some and cells put a known state into the game's memory and read it back for comparison.
class GameInterface : public pellam_test::InterfacesTest {
protected:
    // The byte sum a test computes itself, over `n` bytes of the area.
    uint32_t sum(size_t from, size_t n) {
        // The longest range summed here is 600 bytes, at most 600 * 255 = 153000, so the 32-bit
        // sum cannot wrap.
        uint32_t s = 0;
        for (size_t i = from; i < from + n; ++i) s += area_byte(i);
        return s;
    }
    // The check a store leaves for the table at `table_offset`: the pack's
    // bytes are the area's 280..282, one table and 595..598.
    uint32_t store_check(size_t table_offset) { return sum(280, 3) + sum(table_offset, 104) + sum(595, 4); }

    // Cells of a game that has been played a while.
    void play_some() {
        // The single-byte cells get values other than a reset's (0x0E against 0x0F, 0x34 against
        // 0x30, music level 5 against 8), so a test can tell restored cells from defaults. Keep
        // them different when a default changes.
        mem.music_source = 1;
        mem.switches_a = 0x0E;
        mem.switches_b = 0x34;
        // The two fills do not overlap, 0x40 to 0x67 here and 0x90 to 0xCB in the pair table, so
        // bytes copied from the wrong table or shifted by one show up in a comparison.
        for (int i = 0; i < 40; ++i) mem.rank_table[i] = static_cast<uint8_t>(0x40 + i);
        for (int i = 0; i < 60; ++i) mem.pair_table[i] = static_cast<uint8_t>(0x90 + i);
        bcd(mem.top_score, 4567890);
        bcd(mem.saved_top_score, 4567890);
        mem.award_flag = 1;
        mem.vibration_switch = 1;
        mem.music_level = 5;
        mem.effect_level = 3;
        // Lives 4 and difficulty 3 are the highest values LoadSettings lets through; anything
        // larger would come back from a round trip reduced.
        mem.lives_option = 4;
        mem.difficulty_option = 3;
    }
    // A snapshot compared member by member through the defaulted operator. A cell added here must
    // also be copied in cells(), since a forgotten one stays zero on both sides and compares
    // equal.
    struct Cells {
        uint8_t music_source, switches_a, switches_b;
        std::array<uint8_t, 40> rank;
        std::array<uint8_t, 60> pair;
        std::array<uint8_t, 4> top, saved_top;
        uint8_t award, vibration, music, effect, lives, difficulty;
        bool operator==(const Cells&) const = default;
    };
    static Cells cells() {
        Cells c{};
        c.music_source = mem.music_source;
        c.switches_a = mem.switches_a;
        c.switches_b = mem.switches_b;
        std::memcpy(c.rank.data(), mem.rank_table, 40);
        std::memcpy(c.pair.data(), mem.pair_table, 60);
        std::memcpy(c.top.data(), mem.top_score, 4);
        std::memcpy(c.saved_top.data(), mem.saved_top_score, 4);
        c.award = mem.award_flag;
        c.vibration = mem.vibration_switch;
        c.music = mem.music_level;
        c.effect = mem.effect_level;
        c.lives = mem.lives_option;
        c.difficulty = mem.difficulty_option;
        return c;
    }
};

// Each byte is first filled with its offset times 7, modulo 256, so an untouched byte can be
// recognised by its offset: byte 4 keeps 28 and byte 300 keeps 2100 - 2048 = 52. None of the
// listed defaults happens to equal its fill.
TEST_F(GameInterface, ResetSettingsWritesTheDefaultsAndTheAreaSum) {
    for (size_t i = 0; i < 616; ++i) area_byte(i) = static_cast<uint8_t>(i * 7);
    gi->ResetSettings();
    const std::vector<std::pair<size_t, uint8_t>> defaults = {
        {280, 0}, {281, 15}, {282, 48}, {595, 0}, {596, 0}, {597, 8}, {598, 8}, {612, 2}, {613, 1}};
    for (auto [offset, value] : defaults) EXPECT_EQ(area_byte(offset), value) << "byte " << offset;
    // The sum stops before byte 600, so the lives and difficulty at 612 and 613 are not covered by
    // the check.
    EXPECT_EQ(area().check, sum(0, 600));
    // The key configuration and the score tables are not the reset's.
    EXPECT_EQ(area_byte(4), 28);
    EXPECT_EQ(area_byte(300), static_cast<uint8_t>(300 * 7));
}

TEST_F(GameInterface, ResetHighScoresSetsOneLevelsTable) {
    std::memset(area().tables, 0x77, sizeof area().tables);
    gi->ResetHighScores(1);
    gi->ResetHighScores(3);  // no such level: nothing
    gi->ResetHighScores(-1);
    const pellam::ScoreTable& t = area().tables[1];
    // Scores are packed two decimal digits to a byte, highest first, so {0, 1, 0, 0} is 10000 and
    // the pairs' {0, 2, 0, 0} is 20000.
    for (const pellam::RankEntry& e : t.rank) EXPECT_EQ(std::vector<uint8_t>(e.score, e.score + 4), (std::vector<uint8_t>{0, 1, 0, 0}));
    for (const pellam::PairEntry& e : t.pair) EXPECT_EQ(std::vector<uint8_t>(e.score, e.score + 4), (std::vector<uint8_t>{0, 2, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(t.top_score, t.top_score + 4), (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(area().tables[0].rank[0].score[0], 0x77);
    EXPECT_EQ(area().tables[2].top_score[3], 0x77);
    EXPECT_EQ(area_byte(595), 0) << "nothing written behind the tables";
}

// Level 1 is chosen before the cells are stored, because the level decides which table receives
// them: table 1, at 283 + 104 = 387.
TEST_F(GameInterface, StoreSaveColdStartLoadBringsBackTheCells) {
    settings_reset_defaults();
    settings_set_game_level(1);
    play_some();
    const Cells played = cells();
    const std::array<uint8_t, 104> table0 = [&] {
        std::array<uint8_t, 104> t{};
        std::memcpy(t.data(), &area().tables[0], 104);
        return t;
    }();

    // The save: the system-data file image, with the game's cells stored
    // into the settings block on the way.
    const uint32_t length = system_image_build();
    ASSERT_GT(length, kSettingsStoreSize);
    EXPECT_EQ(area().check, pellam::pack_check_value(pellam::option_pack));
    // Checked twice on purpose: the line above asks the game's own pack, this one adds up the
    // area's bytes, so a pack and a check that are wrong in the same way still fail.
    EXPECT_EQ(area().check, store_check(387));
    EXPECT_EQ(area_byte(612), 4);
    EXPECT_EQ(area_byte(613), 3);
    EXPECT_EQ(std::memcmp(&area().tables[0], table0.data(), 104), 0) << "only the current level's table is stored";
    // Copied out now because the save buffer itself is wiped below, along with the settings block
    // and the game's memory.
    const std::vector<uint8_t> file(SaveDataBuffer, SaveDataBuffer + length);

    // Cold start of a new run: nothing of the game is left, the shell resets.
    static const pellam::Emu8Memory kCleared{};
    pellam::mem = kCleared;
    std::memset(SettingsStoreBlock, 0, kSettingsStoreSize);
    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    settings_reset_defaults();
    settings_apply_to_game();
    // Proves that the defaults really replaced the played state, so the equality further down can
    // only come from the loaded file.
    EXPECT_EQ(mem.music_level, 8);
    EXPECT_EQ(mem.switches_a, 0x0F);
    EXPECT_EQ(mem.lives_option, 2);

    // The file is loaded back.
    std::memcpy(SaveDataBuffer, file.data(), file.size());
    // Taking the image only refills the settings block; the game's cells change with the
    // settings_apply_to_game after it.
    ASSERT_TRUE(system_image_take(length));
    settings_apply_to_game();
    EXPECT_TRUE(cells() == played);
    // The port image is the complement of the cell: 0x0E inverted is 0xF1.
    EXPECT_EQ(mem.switches_a_port, 0xF1) << "the program reads its switches from the port images";
    EXPECT_EQ(pellam::port.music_level_volume[0], 80);
}

TEST_F(GameInterface, LoadSettingsChoosesTheOutputModeFromTheSharedBlock) {
    gi->ResetSettings();
    // Any nonzero byte means stereo; 0x80 makes sure that the whole byte is tested and not just
    // its lowest bit.
    for (auto [stereo_byte, mono] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0x80, 0}}) {
        SettingsStoreBlock[8] = static_cast<uint8_t>(stereo_byte);
        gi->LoadSettings();
        EXPECT_EQ(pellam::mono_output(), mono) << "byte 8 = " << stereo_byte;
    }
}

TEST_F(GameInterface, ApplySettingsClearsOnlyThePlayersScores) {
    std::memset(mem.score_p1, 0x11, sizeof mem.score_p1);
    std::memset(mem.score_p2, 0x22, sizeof mem.score_p2);
    gi->ApplySettings();
    // Four bytes are cleared for each player, but at different places: bytes 0 to 3 for the first
    // and 2 to 5 for the second. The fill around them must survive.
    EXPECT_EQ(std::vector<uint8_t>(mem.score_p1, mem.score_p1 + 10),
              (std::vector<uint8_t>{0, 0, 0, 0, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}));
    EXPECT_EQ(std::vector<uint8_t>(mem.score_p2, mem.score_p2 + 10),
              (std::vector<uint8_t>{0x22, 0x22, 0, 0, 0, 0, 0x22, 0x22, 0x22, 0x22}));
}

// ---- Export -----------------------------------------------------------------------

uint16_t char_at(const uint8_t* entry, int i) {
    // Characters are 16 bits wide, low byte first, and follow the eight digit bytes. A 28-byte
    // entry so has room for (28 - 8) / 2 = 10 of them.
    return static_cast<uint16_t>(entry[8 + 2 * i] | entry[8 + 2 * i + 1] << 8);
}

TEST_F(GameInterface, ExportHighScoresGivesDigitsAndNameCharacters) {
    pellam::RankEntry& e = area().tables[1].rank[2];
    const uint8_t score[4] = {0x00, 0x12, 0x34, 0x50};
    const uint8_t name[4] = {0x10, 0x0B, 0x2F, 0x11};
    std::memcpy(e.score, score, 4);
    std::memcpy(e.name, name, 4);
    // Filled with 0xEE so that the zeros expected behind the name can only come from the export's
    // own clearing.
    std::vector<uint8_t> buffer(kHighScoreExportSize, 0xEE);
    settings_export_high_scores(buffer.data());  // clears, then the game fills
    // A level takes 140 bytes, five entries of 28, so level 1, rank 2 starts at 140 + 56 = 196.
    const uint8_t* entry = buffer.data() + 140 * 1 + 28 * 2;
    EXPECT_EQ(std::vector<uint8_t>(entry, entry + 8), (std::vector<uint8_t>{0, 0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(char_at(entry, 0), 0x20);
    EXPECT_EQ(char_at(entry, 1), 0x21);
    EXPECT_EQ(char_at(entry, 2), 0x84);
    EXPECT_EQ(char_at(entry, 3), 0x41);
    EXPECT_EQ(char_at(entry, 4), 0);
    for (int b = 18; b < 28; ++b) EXPECT_EQ(entry[b], 0) << "byte " << b << " stays as the shell cleared it";
}

TEST_F(GameInterface, NameCodesThroughTheSubstitutions) {
    const std::vector<std::pair<uint8_t, uint16_t>> cases = {
        {0x10, 0x20}, {0x2F, 0x84}, {0x0E, 0x3F}, {0x2B, 0x99}, {0x3F, 0x80}, {0x2C, 0x9B},
        {0x0D, 0x88}, {0x0B, 0x21}, {0x0A, 0x92}, {0x00, 0x30}, {0x11, 0x41}, {0x2A, 0x5A}};
    // Most codes in the list are substituted, while digits and letters are shifted by 0x30: 0x11
    // gives 0x41, but 0x0B gives 0x21 instead of 0x3B. The cast makes a failure print the code as
    // a number, as a uint8_t would print as a character.
    for (auto [code, text] : cases) EXPECT_EQ(pellam::score_name_char(code), text) << "code " << int(code);
}

TEST_F(GameInterface, ExportHighScores2PutsBothNamesWithASpace) {
    pellam::PairEntry& e = area().tables[2].pair[4];
    const uint8_t score[4] = {0x09, 0x87, 0x65, 0x40};
    const uint8_t name[8] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x2F};
    std::memcpy(e.score, score, 4);
    std::memcpy(e.name, name, 8);
    std::vector<uint8_t> buffer(kHighScoreExportSize, 0);
    settings_export_high_scores2(buffer.data());
    const uint8_t* entry = buffer.data() + 140 * 2 + 28 * 4;
    EXPECT_EQ(std::vector<uint8_t>(entry, entry + 8), (std::vector<uint8_t>{0, 9, 8, 7, 6, 5, 4, 0}));
    // Four codes, a space, four codes and the closing zero fill all ten character places of the
    // entry.
    const uint16_t expected[10] = {0x41, 0x42, 0x43, 0x44, 0x20, 0x45, 0x46, 0x47, 0x84, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(char_at(entry, i), expected[i]) << "character " << i;
    EXPECT_FALSE(pellam::export_long_names());
    // The single entries go back to four codes.
    settings_export_high_scores(buffer.data());
    // Place 4 held the space between the two names a moment ago; it must be the closing zero
    // again, or the long form has leaked into the single export.
    EXPECT_EQ(char_at(buffer.data() + 140 * 2 + 28 * 4, 4), 0);
}

// ---- Cheats, keys, layout ------------------------------------------------------------

TEST_F(GameInterface, UnlockIndexMapsTheThreeCheats) {
    // Only the ids 0, 4 and 8 have an index; the cases between and beyond them, and a negative id,
    // give -1, which cheat_is_on must answer with 0 rather than use as an index.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 50}, {4, 51}, {8, 52}, {1, -1}, {12, -1}, {-1, -1}};
    for (auto [id, index] : cases) EXPECT_EQ(gi->UnlockIndex(id), index) << "cheat " << id;
    sd->cheatSwitches[51] = 1;
    EXPECT_EQ(cheat_is_on(4), 1);
    EXPECT_EQ(cheat_is_on(12), 0);
}

TEST_F(GameInterface, SyncUnlocksSwitchesOffWhatIsNotUnlocked) {
    // All four switches start on, so the test sees which ones get turned off. An unlocked cheat
    // keeps its switch, and index 10 lies outside the game's 50 to 52.
    for (int i : {10, 50, 51, 52}) sd->cheatSwitches[i] = 1;
    sd->cheatUnlocks[50] = 1;
    sd->cheatUnlocks[51] = 0;
    sd->cheatUnlocks[52] = 0;
    gi->SyncUnlocks();
    EXPECT_EQ(sd->cheatSwitches[50], 1);
    EXPECT_EQ(sd->cheatSwitches[51], 0);
    EXPECT_EQ(sd->cheatSwitches[52], 0);
    EXPECT_EQ(sd->cheatSwitches[10], 1) << "not one of the game's cheats";
}

TEST_F(GameInterface, ResetKeyConfigAssignsButtonSevenOnly) {
    int32_t* words = area().settings.Player(1);
    for (int i = 0; i < 22; ++i) words[i] = 99;
    gi->ResetKeyConfig(1);
    for (int i = 0; i < 22; ++i) {
        // The reset writes words 0 to 7 and word 20; the others keep the 99, so a reset that
        // clears the player's whole row fails here.
        const int32_t expected = i < 7 ? 0 : i == 7 ? 1 : i == 20 ? 0 : 99;
        EXPECT_EQ(words[i], expected) << "word " << i;
    }
    gi->ResetKeyConfig(3);  // no such player
    EXPECT_EQ(area().settings.words[66], 0);
}

TEST_F(GameInterface, ApplyKeyConfigMapsTheWordsInButtonOrder) {
    // Indexed by the byte in the fire row, giving the configuration word it is read from. Word 7,
    // the one a reset assigns, therefore lands in byte 1.
    const int kWordOfButton[8] = {6, 7, 4, 5, 0, 2, 1, 3};
    for (int button = 0; button < 8; ++button) {
        int32_t* words = area().settings.Player(1);
        // Cleared on each pass so that exactly one word is set and a single byte of the row has to
        // follow it.
        for (int i = 0; i < 8; ++i) words[i] = 0;
        words[kWordOfButton[button]] = 1;
        gi->ApplyKeyConfig(1);
        const uint8_t* row = pellam::fire_button_map(1);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(row[i], i == button ? 1 : 0) << "button " << button << ", byte " << i;
    }
    // Only the value 1 (the fire action) fires.
    area().settings.Player(0)[7] = 2;
    gi->ApplyKeyConfig(0);
    EXPECT_EQ(pellam::fire_button_map(0)[1], 0);
}

TEST_F(GameInterface, ApplyKeyConfigOfTheThirdPlayerLeavesTheTwoFireRows) {
    // With all eight words set, a write into either fire row would turn on more than byte 1, the
    // only one expected.
    for (int i = 0; i < 8; ++i) area().settings.Player(2)[i] = 1;
    gi->ApplyKeyConfig(2);
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(pellam::fire_button_map(p)[i], i == 1 ? 1 : 0);
}

TEST_F(GameInterface, KeyLayoutAndSaveStatus) {
    uint8_t rows = 0;
    int32_t flags = 0;
    EXPECT_EQ(gi->GetKeyConfigLayout(&rows, &flags), 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(flags, 1);
    area_byte(280) = 1;
    EXPECT_EQ(gi->GetSaveStatus(), 1);
    EXPECT_EQ(game_title_index(), 7);
    EXPECT_EQ(static_cast<void*>(gi->GetSettings()), static_cast<void*>(SettingsStoreBlock + 4904));
}

// ---- What comes from outside --------------------------------------------------------

TEST_F(GameInterface, LoadSettingsKeepsLevelAndOptionsInRange) {
    struct Case {
        uint8_t level, lives, difficulty;
        int table;
        uint8_t want_lives, want_difficulty;
    };
    // The last two cases are out of range: a level above 2 uses table 2, lives stop at 4 and
    // difficulty at 3.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {2, 4, 3, 2, 4, 3}, {3, 5, 4, 2, 4, 3}, {255, 255, 200, 2, 4, 3},
    };
    for (int t = 0; t < 3; ++t) std::memset(&area().tables[t], 0x10 + t, sizeof(pellam::ScoreTable));
    for (const Case& c : cases) {
        area_byte(272) = c.level;
        area_byte(612) = c.lives;
        area_byte(613) = c.difficulty;
        // The check has to cover the table that the limited level selects, here at 283 + 104 * 2 =
        // 491 for level 255. Otherwise the load would take the area for damaged and give defaults,
        // and the limits would go untested.
        area().check = store_check(283 + 104 * static_cast<size_t>(c.table));
        gi->LoadSettings();
        EXPECT_EQ(mem.rank_table[0], 0x10 + c.table) << "level " << int(c.level);
        EXPECT_EQ(mem.lives_option, c.want_lives) << "level " << int(c.level);
        EXPECT_EQ(mem.difficulty_option, c.want_difficulty) << "level " << int(c.level);
        gi->StoreSettings();  // and back, into the same table
        EXPECT_EQ(area().tables[c.table].rank[0].score[0], 0x10 + c.table);
    }
}

TEST_F(GameInterface, ADamagedAreaGivesTheDefaults) {
    settings_reset_defaults();
    settings_set_game_level(1);
    play_some();
    gi->StoreSettings();
    // Flipping one bit moves the byte sum by 64, so the check cannot still match. The byte must
    // lie in the current level's table, as a store's check does not cover the other two.
    area().tables[1].rank[3].score[1] ^= 0x40;  // one byte changed on the medium
    gi->LoadSettings();
    EXPECT_EQ(mem.switches_a, 0x0F);
    EXPECT_EQ(mem.switches_b, 0x30);
    EXPECT_EQ(mem.music_level, 8);
    EXPECT_EQ(mem.lives_option, 2);
    EXPECT_EQ(mem.difficulty_option, 1);
    EXPECT_EQ(std::vector<uint8_t>(mem.rank_table, mem.rank_table + 4), (std::vector<uint8_t>{0, 1, 0, 0}));
    // The area now holds the defaults with a check that holds.
    EXPECT_EQ(area().check, store_check(387));
    EXPECT_EQ(area_byte(281), 0x0F);
}

TEST_F(GameInterface, TheCheckHoldsInBothFormsAndAfterALevelChange) {
    // A reset's form: the area's own sum.
    gi->ResetSettings();
    // Differs from the default 0x0F, so reading it back shows that the area was accepted and not
    // replaced by defaults. The check is summed again after the change for the same reason.
    area_byte(281) = 0x0E;
    area().check = sum(0, 600);
    gi->LoadSettings();
    EXPECT_EQ(mem.switches_a, 0x0E);

    // A store's form, then the shell chooses another level: the other
    // level's table is loaded, not the defaults.
    settings_set_game_level(0);
    play_some();
    gi->StoreSettings();
    std::memset(&area().tables[2], 0x33, sizeof(pellam::ScoreTable));
    // The check was stored over table 0, and the load now reads table 2. The 0x33 fill is neither
    // a default (0) nor a played value (0x40), so the first rank byte tells which table was taken.
    settings_set_game_level(2);
    gi->LoadSettings();
    EXPECT_EQ(mem.rank_table[0], 0x33);
    EXPECT_EQ(mem.switches_b, 0x34);

    // The sound remix chosen outside the game after a store, either way.
    for (uint8_t remix : {0, 1, 0}) {
        // Byte 280 is part of the store's sum, and play_some stored a 1 there, so writing 0 leaves
        // the sum one short of the check. The load must accept this and keep the table.
        area_byte(280) = remix;
        gi->LoadSettings();
        EXPECT_EQ(mem.music_source, remix);
        EXPECT_EQ(mem.rank_table[0], 0x33) << "not taken for damage";
    }
}

}  // namespace
