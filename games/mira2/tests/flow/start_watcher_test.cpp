// The START watcher outside a game: START on the title marks the player and
// opens the play-mode scene, elsewhere it skips the opening once; START with
// SELECT, a blocked START and START during a game are not taken; the
// wireless start marks players 1 to n + 1 (three at most) and starts the
// game in slot 0.
#include <gtest/gtest.h>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/tests/flow/flow_fixture.h"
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

}  // namespace
