// The START watcher outside a game: START on the title marks the player and
// opens the play-mode scene, elsewhere it skips the opening once; START with
// SELECT, a blocked START and START during a game are not taken; the
// wireless start marks players 1 to n + 1 (three at most) and starts the
// game in slot 0; the frame routine's wireless start ends whatever play is
// under way.
#include <gtest/gtest.h>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/tests/flow/flow_fixture.h"
#include "games/mira2/tests/flow/last_play.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/wireless/net_lobby_state.h"

namespace {

using namespace mira2;
using namespace mira2_test;

constexpr uint16_t kStart = 0x0800, kSelect = 0x0100;

// Buttons of player p's pad (no adapter: player 1 port 0, player 2 port 1).
void pad_buttons(int p, uint16_t buttons) {
    uint8_t* b = &port_buffers[p][2];
    port_buffers[p][1] = 0;
    b[0] = static_cast<uint8_t>(~buttons >> 8);
    b[1] = static_cast<uint8_t>(~buttons);
}

struct WatchCase {
    const char* name;
    int32_t title;
    uint8_t play_state;
    uint8_t start_block;
    int player;
    uint16_t buttons;
    int32_t marks[3];
    bool scene;
    uint8_t skip;
};

TEST(StartButtonWatcher, StartOnTheTitleOpensThePlayModeSceneAndElsewhereSkipsTheOpening) {
    const WatchCase cases[] = {
        {"START on the title", 1, kPlayNone, 0, 0, kStart, {1, 0, 0}, true, 0},
        {"player 2's START on the title", 1, kPlayNone, 0, 1, kStart, {0, 1, 0}, true, 0},
        {"START elsewhere", 0, kPlayNone, 0, 0, kStart, {0, 0, 0}, false, 1},
        {"START with SELECT", 1, kPlayNone, 0, 0, kStart | kSelect, {0, 0, 0}, false, 0},
        {"START blocked", 1, kPlayNone, 1, 0, kStart, {0, 0, 0}, false, 0},
        {"START during a game", 1, kPlayRunning, 0, 0, kStart, {0, 0, 0}, false, 0},
    };
    for (const WatchCase& c : cases) {
        bool scene = false;
        int32_t marks[3] = {};
        uint8_t skip = 0;
        run_flow(
            [&] {
                title_active = c.title;
                game_state.flow.play_state = c.play_state;
                game_state.flow.start_block = c.start_block;
                // Before the observer's slot, so that it sees the scene asked
                // for before the frame routine opens it.
                task_create(11, start_button_watcher);
            },
            [&](int frame) {
                // Pressed from frame 20 for two frames (the first reads hold
                // START and SELECT until they are let go once).
                pad_buttons(c.player, frame >= 20 && frame < 22 ? c.buttons : 0);
                if (scene_manager() != nullptr && scene_manager()->Request(0) == 4) {
                    scene = true;
                    scene_manager()->PopRequest();
                }
                if (frame < 40) return false;
                for (int p = 0; p < 3; ++p) marks[p] = start_marks[p];
                skip = game_state.flow.skip_opening;
                return true;
            },
            200);
        EXPECT_EQ(scene, c.scene) << c.name;
        for (int p = 0; p < 3; ++p) EXPECT_EQ(marks[p], c.marks[p]) << c.name << ", player " << p + 1;
        EXPECT_EQ(skip, c.skip) << c.name;
    }
}

TEST(StartButtonWatcher, TheWirelessStartMarksPlayersOneToNPlusOneThreeAtMost) {
    struct Case {
        int32_t entrants;
        int32_t marks[3];
    } cases[] = {{1, {1, 1, 0}}, {2, {1, 1, 1}}, {0, {1, 0, 0}}, {7, {1, 1, 1}}};
    for (const Case& c : cases) {
        int32_t marks[3] = {};
        bool started = false;
        int32_t start_word = -1;
        run_flow([] { task_create(15, start_button_watcher); },
                 [&](int frame) {
                     if (frame == 10) {
                         net_lobby().game_start = 1;
                         net_lobby().lobby_result = c.entrants;
                     }
                     if (frame < 12) return false;
                     for (int p = 0; p < 3; ++p) marks[p] = start_marks[p];
                     started = game_state.slots[0].entry == game_start;
                     start_word = net_lobby().game_start;
                     return true;
                 },
                 200);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(marks[p], c.marks[p]) << c.entrants << " entrants, player " << p + 1;
        EXPECT_TRUE(started) << c.entrants;
        EXPECT_EQ(start_word, 0) << "the session words are cleared";
    }
}

[[noreturn]] void idle_task() {
    for (;;) wait_frame();
}

// A wireless game that starts while a game runs, while its players are all
// out, or in the attract: the frame routine kills the play's tasks, clears
// its words (the game's state, the stage, each player's game), the players,
// their shots and the objects, and marks players 1 to n + 1 to enter.
TEST(FrameRoutine, TheWirelessStartEndsThePlayUnderWayWhateverItsState) {
    struct Case {
        uint8_t play_state;
        int32_t last_player;
        int32_t marks[3];
    } cases[] = {{kPlayRunning, 1, {1, 1, 0}}, {kPlayAllOut, 2, {1, 1, 1}}, {kPlayNone, 1, {1, 1, 0}}};
    NetLobbyState& L = net_lobby();
    const int32_t state = L.lobby_state, result = L.lobby_result, start = L.game_start;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "play state " << int{c.play_state});
        int32_t marks[3] = {-1, -1, -1};
        bool tasks_left = true;
        LastPlayLeft left;
        uint8_t play_state = 0xFF, stage = 0xFF, continue_state = 0xFF, player = 0xFF;
        run_flow([] {},
                 [&](int frame) {
                     if (frame == 10) {
                         GameFlowWords& f = game_state.flow;
                         f.play_state = c.play_state;
                         f.stage_number = 3;
                         f.continue_state[0] = kContinueInPlay;
                         f.players_in_game = 1;
                         game_state.players[0].head.state = kPlayerNormal;
                         last_play_leaves();
                         for (int16_t slot : {1, 5, 6, 9, 13}) task_create(slot, idle_task);
                         L.lobby_state = kLobbyResult;
                         L.lobby_result = c.last_player;
                     }
                     if (frame < 11) return false;
                     for (int p = 0; p < 3; ++p) marks[p] = start_marks[p];
                     tasks_left = false;
                     for (int16_t slot : {1, 5, 6, 9, 13}) tasks_left |= game_state.slots[slot].state != kTaskFree;
                     left = last_play_left();
                     const GameFlowWords& f = game_state.flow;
                     play_state = f.play_state;
                     stage = f.stage_number;
                     continue_state = f.continue_state[0];
                     player = game_state.players[0].head.state;
                     return true;
                 },
                 200);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(marks[p], c.marks[p]) << "player " << p + 1;
        EXPECT_FALSE(tasks_left);
        EXPECT_EQ(play_state, kPlayNone);
        EXPECT_EQ(stage, 0);
        EXPECT_EQ(continue_state, 0);
        EXPECT_EQ(player, 0);
        EXPECT_EQ(left.shots, 0);
        EXPECT_EQ(left.objects, 0);
        EXPECT_EQ(left.blockers, 0);
    }
    L.lobby_state = state;
    L.lobby_result = result;
    L.game_start = start;
}

}  // namespace
