/*
 * Tests the wrappers between the shell and the attached game, using a fake game that records slot
 * calls as strings. A test puts values into SettingsStoreBlock, the shared system data or the fake
 * game's state, calls a wrapper, then compares its result, the store's bytes or the recorded calls
 * in their order. These areas are shared between tests, so the fixture resets them before each
 * one. Fallback values are checked with no game attached.
 */
#include "shell/platform/game_interface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "shell/platform/settings_store.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace {

using Calls = std::vector<std::string>;

// Each test starts detached, with a zeroed store, a reset fake game, player 0 as the one being
// configured and the cheat switches off. A test that needs the game attaches it itself.
class GameInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_interface_detach();
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        sd->localPlayer = 0;
        std::memset(sd->cheatSwitches.Data(), 0, sd->cheatSwitches.Count());
    }
    // Detaches again so that tests running after this group do not find the fake game still
    // attached.
    void TearDown() override { game_interface_detach(); }

    // Drops whatever the attach itself recorded, so a later comparison sees just the calls made by
    // the wrappers under test.
    static void attach() {
        game_interface_attach();
        fake_game::clear_calls();
    }
    // The settings word at a byte offset of the store.
    static int32_t store_word(size_t offset) {
        // The store is a byte array, so the word is copied out; reading it through an int32_t
        // pointer would break the aliasing rules.
        int32_t v;
        std::memcpy(&v, &SettingsStoreBlock[offset], 4);
        return v;
    }
    static void set_store_word(size_t offset, int32_t v) { std::memcpy(&SettingsStoreBlock[offset], &v, 4); }
    // Each player has 22 words: 0 to 7 main buttons, 8 to 15 the alternative assignment, 16 to 19
    // further buttons, 20 autofire and 21 the stick option. With the region at byte 4904, player
    // 1's autofire word lies at 4904 + 4 * (22 + 20) = 5072.
    static size_t player_word(int p, int w) { return fake_game::kRegionOffset + 4 * (22 * p + w); }

    // Refers to the system data the wrappers read too, so a localPlayer or a switch set here
    // changes their answers.
    SystemDataRef sd;
};

TEST_F(GameInterfaceTest, WithoutAGameEveryWrapperGivesItsFallback) {
    settings_set_bgm_master_volume(0.25f);
    settings_set_se_master_volume(0.5f);
    // Makes a wrong read visible: a getter that touched the region would return 0x5A5A5A5A instead
    // of its fallback, and the saturation check would find its value in every button word and give
    // 1.
    std::memset(&SettingsStoreBlock[fake_game::kRegionOffset], 0x5A, sizeof(GameSettings));
    EXPECT_EQ(settings_display_mode(), 3);
    EXPECT_EQ(settings_screen_size(), 3);
    EXPECT_EQ(settings_game_level(), 3);
    EXPECT_EQ(settings_wallpaper_set(), 3);
    EXPECT_EQ(settings_autofire(0), 0);
    EXPECT_EQ(settings_stick_option(0), 0);
    EXPECT_EQ(settings_block(), nullptr);
    EXPECT_EQ(settings_save_status(), 0);
    EXPECT_EQ(key_config_value_saturated(0x5A5A5A5A), 0);
    EXPECT_EQ(cheat_is_on(fake_game::kCheatIds[0]), 0);
    uint8_t rows = 9;
    // Starts away from 0 to show that the wrapper writes the flags even when it returns 0.
    int32_t flags = 9;
    EXPECT_EQ(settings_key_config_layout(&rows, &flags), 0);
    EXPECT_EQ(flags, 0);
    settings_set_display_mode(1);
    settings_reset_player_keys(0);
    settings_apply_to_game();
    settings_reset_defaults();
    EXPECT_EQ(settings_auto_save(), 1) << "the switch is always set";
    EXPECT_EQ(settings_bgm_master_volume(), 0.25f) << "the volumes keep their values";
    EXPECT_EQ(settings_se_master_volume(), 0.5f);
    EXPECT_EQ(store_word(fake_game::kRegionOffset), 0x5A5A5A5A) << "no game region was written";
    EXPECT_TRUE(fake_game::calls().empty());
}

TEST_F(GameInterfaceTest, FullResetRunsTheGameSlotsInOrder) {
    attach();
    // None of the four values set here is what the reset gives (0, 0, 3 and 1.0), so a word that
    // the reset misses fails a check below.
    settings_set_wallpaper_set(1);
    settings_set_game_level(2);
    settings_set_display_mode(0);
    settings_set_bgm_master_volume(0.1f);
    settings_reset_defaults();
    EXPECT_EQ(fake_game::calls(), (Calls{"ResetSettings", "ResetKeyConfig 0", "ResetKeyConfig 1", "ResetKeyConfig 2",
                                         "ResetDisplay", "ResetHighScores 0", "ResetHighScores 1",
                                         "ResetHighScores 2"}));
    EXPECT_EQ(settings_game_level(), 0);
    EXPECT_EQ(settings_wallpaper_set(), 0);
    EXPECT_EQ(settings_display_mode(), 3);
    // The 2 has to come from the store, since without a game this wrapper gives 3.
    EXPECT_EQ(settings_screen_size(), 2);
    EXPECT_EQ(settings_auto_save(), 1);
    EXPECT_EQ(settings_bgm_master_volume(), 1.0f);
    EXPECT_EQ(settings_se_master_volume(), 1.0f);
}

// The shell's words and the game's GameSettings sit at fixed byte offsets of
// the store, which the save file and the other titles share.
TEST_F(GameInterfaceTest, WordsLieAtTheirOffsetsInTheStore) {
    attach();
    settings_set_auto_save(1);
    settings_set_bgm_master_volume(0.75f);
    settings_set_se_master_volume(0.125f);
    EXPECT_EQ(store_word(12), 1);
    float f;
    std::memcpy(&f, &SettingsStoreBlock[14204], 4);
    EXPECT_EQ(f, 0.75f);
    std::memcpy(&f, &SettingsStoreBlock[14208], 4);
    EXPECT_EQ(f, 0.125f);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(settings_block()), &SettingsStoreBlock[4904]);

    struct Case {
        const char* name;
        size_t offset;
        int32_t (*read)();
    };
    // The three players' 3 * 22 = 66 words come first in the region, so the display mode is word
    // 66, at byte 4904 + 264 = 5168, and the wallpaper set is word 69, at byte 5180.
    const Case cases[] = {
        {"display mode", 4904 + 4 * 66, settings_display_mode},
        {"screen size", 4904 + 4 * 67, settings_screen_size},
        {"game level", 4904 + 4 * 68, settings_game_level},
        {"wallpaper set", 4904 + 4 * 69, settings_wallpaper_set},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pattern far beyond the values the other tests set shows that the getter returns the
        // stored word unclamped.
        set_store_word(c.offset, 0x11223344);
        EXPECT_EQ(c.read(), 0x11223344);
    }
    for (int p = 0; p < 3; ++p) {
        set_store_word(player_word(p, 20), 10 + p);
        EXPECT_EQ(settings_autofire(p), 10 + p);
    }
    EXPECT_EQ(settings_autofire(3), 0) << "no fourth player";
    EXPECT_EQ(settings_autofire(-1), 0);
}

TEST_F(GameInterfaceTest, StickOptionOnlyWhenOfferedAndTheScreenIsRotated) {
    attach();
    // A stored 1 may come back only in mode 2 and with a layout that carries
    // kKeyLayoutStickOption. In the other combinations the word stays set in the store, so the
    // wrapper has to hide it on reading.
    for (int32_t layout : {0, kKeyLayoutStickOption, 1 | kKeyLayoutStickOption, 1})
        for (int32_t mode : {0, 1, 2, 3})
            for (int32_t word : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "layout " << layout << " mode " << mode << " word " << word);
                fake_game::set_key_layout(1, layout);
                settings_set_display_mode(mode);
                set_store_word(player_word(1, 21), word);
                const bool offered = (layout & kKeyLayoutStickOption) != 0;
                EXPECT_EQ(settings_stick_option(1), offered && mode == 2 ? word : 0);
            }
    fake_game::use_base_key_layout(true);
    settings_set_display_mode(2);
    // Mode 2 and a stored 1 meet the other conditions, so the 0 can come only from the layout.
    set_store_word(player_word(0, 21), 1);
    EXPECT_EQ(settings_stick_option(0), 0) << "the base layout offers no stick option";
}

TEST_F(GameInterfaceTest, SaturationCountsTheMainAndFurtherButtonsOfTheConfiguredPlayer) {
    attach();
    struct Case {
        const char* name;
        int player;         // whose words hold the matches
        int local_player;   // the player being configured
        std::vector<int> words;
        int32_t action;
        int32_t expected;
    };
    // Six matches saturate a value, with main and further words counted together: words 0 to 3
    // plus 16 and 19 make 4 + 2 = 6, so the answer is 1. Words 0 to 2 plus five alternative ones
    // count as just 3, so the answer is 0.
    const Case cases[] = {
        {"5 main buttons", 0, 0, {0, 1, 2, 3, 4}, 7, 0},
        {"6 main buttons", 0, 0, {0, 1, 2, 3, 4, 5}, 7, 1},
        {"4 main and 2 further", 1, 1, {0, 1, 2, 3, 16, 19}, 7, 1},
        {"alternative words do not count", 0, 0, {0, 1, 2, 8, 9, 10, 11, 12}, 7, 0},
        {"another player's words", 2, 0, {0, 1, 2, 3, 4, 5, 6, 7}, 7, 0},
        {"action 0 counts nothing", 0, 0, {}, 0, 0},
        {"no such player", 0, 3, {0, 1, 2, 3, 4, 5, 6, 7}, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's matches. It also makes every word equal to the action in the
        // action 0 case, where the answer must still be 0.
        std::memset(settings_block(), 0, sizeof(GameSettings));
        for (int w : c.words) set_store_word(player_word(c.player, w), c.action);
        sd->localPlayer = c.local_player;
        EXPECT_EQ(key_config_value_saturated(c.action), c.expected);
    }
}

TEST_F(GameInterfaceTest, CheatIsOnReadsOnlyTheMappedSwitch) {
    attach();
    // With every switch on, a 0 in the cases below can come only from a missing or refused
    // mapping, not from a switch that is off.
    std::memset(sd->cheatSwitches.Data(), 1, sd->cheatSwitches.Count());
    struct Case {
        const char* name;
        int32_t id;
        int32_t forced_index;  // -2: the module's own mapping
        int32_t expected;
    };
    const Case cases[] = {
        {"mapped, on", fake_game::kCheatIds[0], -2, 1},
        {"unmapped", 3, -2, 0},
        {"mapping past the buffer", 9, 53, 0},
        {"mapping far past the buffer", 10, INT_MAX, 0},
        {"negative mapping", 11, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.forced_index != -2) fake_game::set_unlock_index(c.id, c.forced_index);
        fake_game::clear_calls();
        EXPECT_EQ(cheat_is_on(c.id), c.expected);
        // Refused ids ask the game for their mapping too, and exactly once.
        EXPECT_EQ(fake_game::calls(), Calls{"UnlockIndex " + std::to_string(c.id)});
    }
    // The other switches stay on, so the 0 shows that the id reads its own mapped switch.
    sd->cheatSwitches[fake_game::kCheatSwitches[1]] = 0;
    EXPECT_EQ(cheat_is_on(fake_game::kCheatIds[1]), 0);
}

TEST_F(GameInterfaceTest, ApplyLoadsThenAppliesThenPassesTheVolumes) {
    attach();
    // 0.5 and 0.25 are exact in binary, so the comparisons with double literals below hold; a
    // float 0.1 would not equal the double 0.1.
    settings_set_bgm_master_volume(0.5f);
    settings_set_se_master_volume(0.25f);
    // Set in the region alone, so finding 4 in the game proves the load. The second half sends 1
    // the other way, from the game to the region.
    fake_game::region().lives = 4;
    settings_apply_to_game();
    EXPECT_EQ(fake_game::calls(), (Calls{"LoadSettings", "ApplySettings"}));
    EXPECT_EQ(fake_game::game().lives, 4);
    EXPECT_EQ(sound_api_bgm_master_volume(), 0.5);
    EXPECT_EQ(sound_api_se_master_volume(), 0.25);

    fake_game::clear_calls();
    fake_game::game().lives = 1;
    settings_store_from_game();
    EXPECT_EQ(fake_game::calls(), Calls{"StoreSettings"});
    EXPECT_EQ(fake_game::region().lives, 1);
}

TEST_F(GameInterfaceTest, PlayerKeyResetClearsTheShellWordsThenAsksTheGame) {
    attach();
    // Numbering the words tells a kept one (word 8 stays 108) from a cleared one (0) and from a
    // new default.
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < 22; ++w) set_store_word(player_word(p, w), 100 + w);
    settings_reset_player_keys(1);
    EXPECT_EQ(fake_game::calls(), Calls{"ResetKeyConfig 1"});
    const int32_t* keys = settings_block()->Player(1);
    for (int w = 0; w < 8; ++w) EXPECT_NE(keys[w], 100 + w) << "the game's default assignment";
    for (int w = 8; w < 16; ++w) EXPECT_EQ(keys[w], 100 + w) << "the alternative assignment stays";
    for (int w = 16; w < 20; ++w) EXPECT_EQ(keys[w], 0);
    EXPECT_EQ(keys[20], 120) << "autofire stays";
    EXPECT_EQ(keys[21], 0);
    // The reset clears words 16 and 21 for player 1, so these two checks would catch a clear that
    // ran into a neighbouring player's words.
    EXPECT_EQ(settings_block()->Player(0)[21], 121);
    EXPECT_EQ(settings_block()->Player(2)[16], 116);
    // The call list still holds the entry of the valid reset, so a size of 1 means that players 3
    // and -1 never reached the game.
    settings_reset_player_keys(3);
    settings_apply_key_config(0, -1);
    EXPECT_EQ(fake_game::calls().size(), 1u) << "no slot call for a player outside 0..2";
}

TEST_F(GameInterfaceTest, HighScoreExportsStartFromAClearedBuffer) {
    attach();
    uint8_t buffer[kHighScoreExportSize];
    // Marks the old content: a byte that is neither cleared nor written by the export would still
    // read 0xAA.
    std::memset(buffer, 0xAA, sizeof buffer);
    settings_export_high_scores(buffer);
    EXPECT_EQ(fake_game::calls(), Calls{"ExportHighScores"});
    const uint8_t first[8] = {0, 0, 0, 5, 0, 0, 0, 0};  // 50000
    EXPECT_EQ(0, std::memcmp(buffer, first, 8));
    for (int e = 0; e < 15; ++e)
        for (int b = 18; b < kHighScoreEntrySize; ++b) EXPECT_EQ(buffer[e * kHighScoreEntrySize + b], 0);

    std::memset(buffer, 0xAA, sizeof buffer);
    settings_export_high_scores2(buffer);
    for (uint8_t b : buffer) ASSERT_EQ(b, 0) << "the base fills nothing in the second form";

    game_interface_detach();
    std::memset(buffer, 0xAA, sizeof buffer);
    settings_export_high_scores(buffer);
    for (uint8_t b : buffer) ASSERT_EQ(b, 0) << "without a game the table is empty";
}

TEST_F(GameInterfaceTest, AttachDetachAndTheSmallWrappers) {
    EXPECT_EQ(game_interface(), nullptr);
    game_interface_attach();
    CGameInterface* gi = game_interface();
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(CreateGameInterface(), gi) << "the game's one object";
    EXPECT_EQ(game_title_index(), 7);
    fake_game::clear_calls();
    // The wrapper has to answer 1 here, not the raw 5.
    fake_game::game().inPlay = 5;
    EXPECT_EQ(settings_save_status(), 1);
    cheats_validate();
    settings_reset_display();
    EXPECT_EQ(fake_game::calls(), (Calls{"GetSaveStatus", "SyncUnlocks", "ResetDisplay"}));
    game_interface_detach();
    EXPECT_EQ(game_interface(), nullptr);
    EXPECT_EQ(settings_display_mode(), 3);

    // Made with the game detached. This source keeps no score: the 100 is dropped and GetScore
    // still gives 0. The caller ends its use with Release.
    CDebugScoreSource* source = debug_score_source_create();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetScore(0), 0);
    source->SetScore(0, 100);
    EXPECT_EQ(source->GetScore(0), 0);
    source->Release();
    EXPECT_EQ(game_quit_query(), 0);
}

}  // namespace
