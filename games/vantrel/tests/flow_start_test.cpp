// START outside a game, as a person presses it on the pad: during the demo it
// resets the module to a new pass, which keeps the options and the top
// score, shows both scores 0 and starts with only its own tasks; on the
// title it opens the shell's play-mode menu, and choosing a new game there
// runs the game's start, its set-up and the stage start into the ship's
// take-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/tests/module_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace {

using namespace vantrel;

std::set<int> alive() {
    std::set<int> s;
    for (int slot = 0; slot < kTaskSlots; ++slot)
        if (slot != vantrel_test::kProbeSlot && task_is_alive(slot)) s.insert(slot);
    return s;
}

// START in the demo.
struct ResetSeen {
    int demo_frames = 0;
    bool reset_asked = false;
    uint8_t options = 0;
    uint8_t top[kScoreDigits] = {};
    std::set<int> first_frame_of_pass_2;
    uint8_t scores_in_pass_2[2][kScoreDigits] = {};
    uint8_t options_in_pass_2 = 0;
    uint8_t top_in_pass_2[kScoreDigits] = {};
    int warm_in_pass_2 = -1;
    int demo_in_pass_2 = -1;
};
ResetSeen g_reset;

[[noreturn]] void reset_probe() {
    bool first = true;
    for (;;) {
        task_sleep(1);
        if (vantrel_test::g_passes == 1) {
            if (demo_running == 1 && task_is_alive(1) != 0 && ++g_reset.demo_frames == 120) {
                // What the pass leaves: options of the player's own, a score
                // on the display.
                options_byte = 0x20;
                g_reset.options = options_byte;
                std::memcpy(g_reset.top, top_score, kScoreDigits);
                player_score[0][4] = 7;
                vantrel_test::press("START");
            }
            if (shell_reset_request != 0) g_reset.reset_asked = true;
            continue;
        }
        if (first) {
            first = false;
            g_reset.first_frame_of_pass_2 = alive();
            std::memcpy(g_reset.scores_in_pass_2, player_score, sizeof player_score);
            std::memcpy(g_reset.top_in_pass_2, top_score, kScoreDigits);
            g_reset.options_in_pass_2 = options_byte;
            g_reset.warm_in_pass_2 = warm_start;
            g_reset.demo_in_pass_2 = demo_running;
        }
    }
}

TEST(StartButton, DuringTheDemoResetsToANewPassThatKeepsOptionsAndTopScore) {
    g_reset = ResetSeen{};
    vantrel_test::run_module(harness::temp_dir("vantrel_start_demo"), 1000, reset_probe);
    ASSERT_EQ(g_reset.demo_frames >= 120, true) << "the demo ran";
    EXPECT_TRUE(g_reset.reset_asked);
    ASSERT_EQ(vantrel_test::g_passes, 2) << "the reset began a second pass";
    EXPECT_EQ(g_reset.warm_in_pass_2, 1);
    EXPECT_EQ(g_reset.first_frame_of_pass_2, (std::set<int>{0, 6, 16})) << "only the new pass's tasks";
    EXPECT_EQ(g_reset.options_in_pass_2, g_reset.options);
    EXPECT_EQ(std::memcmp(g_reset.top_in_pass_2, g_reset.top, kScoreDigits), 0);
    for (const auto& s : g_reset.scores_in_pass_2) EXPECT_EQ(std::vector<uint8_t>(s, s + kScoreDigits), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(g_reset.demo_in_pass_2, 0);
}

// START on the title, then new game in the play-mode menu.
struct StartSeen {
    int play_request = -2;
    uint8_t flags_first = 0, flags_last = 0;
    uint8_t players = 0;
    int player_flags = -1;
    int level = -1;
    int stage = -1;
    std::set<int> play_slots;
    std::vector<uint8_t> ship_y;
    bool took_off = false;
    int lives = -1;
    int large_bombers_shot = -1;
};
StartSeen g_start;

[[noreturn]] void start_probe() {
    int frames = 0;
    bool in_game = false;
    for (;;) {
        task_sleep(1);
        ++frames;
        // The options as a player left them: game level 1; and an earlier
        // game of the session that shot down five large bombers.
        if (frames == 99) second_option_byte = 0xBF, large_bombers_shot = 5;
        vantrel_test::new_game_from_title(frames);
        if ((play_flags & kInPlay) != 0) {
            if (!in_game) {
                in_game = true;
                g_start.flags_first = play_flags;
                g_start.play_request = play_mode_request;
            }
            g_start.flags_last = play_flags;
            g_start.players = players_in_game;
            g_start.player_flags = player_flags;
            g_start.level = game_level;
            g_start.stage = stage_index;
            g_start.lives = lives;
            g_start.large_bombers_shot = large_bombers_shot;
            // The slots as the take-off ends (the ship, left where it is,
            // meets the stage's first enemies later).
            if (task_is_alive(1) != 0 && !g_start.took_off) {
                g_start.play_slots = alive();
                g_start.ship_y.push_back(player_y);
                if (takeoff_running == 0) g_start.took_off = true;
            }
        }
    }
}

TEST(StartButton, OnTheTitleOpensThePlayMenuWhoseNewGameStartsTheFirstStage) {
    g_start = StartSeen{};
    vantrel_test::run_module(harness::temp_dir("vantrel_start_title"), 700, start_probe);
    second_option_byte = kDefaultOptions2;
    EXPECT_EQ(vantrel_test::g_passes, 1);
    EXPECT_EQ(g_start.play_request, kPlayRequestNewGame) << "the menu's choice";
    EXPECT_EQ(g_start.flags_first, 0x80) << "a game is played";
    EXPECT_EQ(g_start.flags_last, 0x83) << "the game resumed";
    EXPECT_EQ(g_start.players, 0x81) << "one player";
    EXPECT_EQ(g_start.player_flags & 1, 0) << "player 1 plays";
    EXPECT_EQ(g_start.stage, 0);
    EXPECT_EQ(g_start.level, 1) << "bits 6-5 of the second option byte";
    EXPECT_EQ(g_start.lives, lives_from_table());
    EXPECT_EQ(g_start.large_bombers_shot, 0) << "the first large bomber of the new game pays 2000";
    for (int s : {0, 1, 3, 4, 9, 6, 16}) EXPECT_EQ(g_start.play_slots.count(s), 1u) << "slot " << s;
    ASSERT_GT(g_start.ship_y.size(), 100u);
    EXPECT_EQ(g_start.ship_y.front(), 40) << "on the deck";
    EXPECT_GT(*std::max_element(g_start.ship_y.begin(), g_start.ship_y.end()), 60) << "the ship rises";
    EXPECT_TRUE(g_start.took_off);
}

}  // namespace
