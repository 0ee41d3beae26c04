// The lobby scene run frame by frame over the test disc: opening on request 9
// with its fades and looping music, leaving by back and by the quit row, the
// wireless switch off, the host's road with a scripted entrant to the start
// of a wireless game, and the lobby's screens as pictures.
#include <gtest/gtest.h>

#include <functional>

#include "console/net/net_testhooks.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/option_menu.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/windows/tests/text_contrast.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/bgm_internal.h"
#include "shell/wireless/lobby_panels.h"
#include "shell/wireless/lobby_option_panel.h"
#include "shell/wireless/lobby_scene.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"
#include "shell/wireless/tests/net_block_peer.h"
#include "testing/shell_harness/pack_run.h"

namespace {

using namespace nettest;
using Step = BlockPeer;

// A console run over the whole test disc with what the lobby draws with.
void with_lobby(const std::function<void()>& body) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(config, [&] {
        harness::pack_open_fresh();
        game_up();
        settings_reset_defaults();
        settings_set_display_mode(3);
        overlay_init();
        CSharedRef<CWindowMng> wm;
        wm->LoadResources();
        wm->Begin();
        lobbytest::start_font_module();
        CSharedRef<CMessageManager> mm;
        mm->display_mode = kMesDisplayNormal;
        destroy_option_menu();
        net_start_lobby(2);
        body();
        wm->End();
        wm->ReleaseResources();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The scene of row 9 driven one frame at a time as the scene manager would.
struct Lobby {
    CLobbyScene* scene = nullptr;
    int32_t frames = 0;
    bool done = false;

    Lobby() {
        SceneFactory make = scene_factory(kSceneLobby);
        EXPECT_NE(make, nullptr);
        if (make != nullptr) scene = static_cast<CLobbyScene*>(make(kSceneLobby));
    }
    ~Lobby() {
        if (scene != nullptr) {
            scene->Terminate();
            delete scene;
        }
    }
    // One frame; false once the scene has ended.
    bool frame() {
        if (done || scene == nullptr) return false;
        ++frames;
        gtest_support::begin_target();
        if (scene->Update() == kSceneFinished) {
            done = true;
        } else {
            scene->Draw();
        }
        CSharedRef<CSpriteMng> sm;
        sm->DrawAll();
        sm->ResetTags();
        wait_us(16667);
        return !done;
    }
    bool until(const std::function<bool()>& cond, int max = 2000) {
        for (int i = 0; i < max; ++i) {
            if (cond()) return true;
            if (!frame()) return cond();
        }
        return cond();
    }
    // Waits for the state with its panel taking input, then presses once.
    bool press_in(int32_t state, int32_t bits) {
        if (!until([&] { return scene->state == state && scene->active != nullptr && lobby_input_gate() == 1 &&
                                !scene->active->HasResult() && scene->next == nullptr; }))
            return false;
        lobbytest::pad(bits);
        frame();
        lobbytest::pad(0);
        return true;
    }
    // The scene's frame as drawn (its PNG kept when pictures are asked for);
    // every text of the message pages and caption strips in it stands 80 or
    // more of 255 in brightness apart from what lies behind it.
    console::Rgba picture(const char* name) {
        gtest_support::begin_target();
        scene->Draw();
        window_test::expect_readable_texts(name);
        return window_test::draw_picture(name);
    }
    bool to_end(int max = 2000) { return until([&] { return done; }, max); }
};

TEST(LobbyScene, OpensOnRequest9WithItsFadesAndMusicAndLeavesByBackOrQuit) {
    struct Case {
        const char* what;
        std::vector<int32_t> presses;  // in state 0
    };
    const Case cases[] = {
        {"back", {kLobbyBack}},
        {"the quit row", {kLobbyDown, kLobbyDown, kLobbyDecide}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        with_lobby([&] {
            Lobby lobby;
            ASSERT_NE(lobby.scene, nullptr);
            // Construction only starts the fade to black: nothing is built.
            EXPECT_EQ(lobby.scene->phase, kLobbyPhaseFadeOut);
            EXPECT_EQ(overlay_is_fading(), 1);
            EXPECT_EQ(lobby.scene->mode_panel, nullptr);
            EXPECT_EQ(lobby.scene->state, kLobbyLeaving);
            EXPECT_EQ(lobby.scene->previous_state, 21);
            ASSERT_TRUE(lobby.until([&] { return lobby.scene->phase == kLobbyPhaseRunning; }, 200));
            // 30 frames of fade after a 1-frame delay, then the build.
            EXPECT_GE(lobby.frames, 31);
            EXPECT_LE(lobby.frames, 34);
            EXPECT_EQ(lobby.scene->state, kLobbyChooseMode);
            EXPECT_EQ(lobby.scene->active, lobby.scene->mode_panel);
            EXPECT_EQ(overlay_is_fading(), 1) << "the fade back in";
            EXPECT_NE(bgm_playing(), 0);
            EXPECT_EQ(bgm_state().file_track.loop, 1);

            // The gate opens on the 7th frame the mode panel is ready (the
            // first of them has run when the panel reports itself ready).
            ASSERT_TRUE(lobby.until([&] { return lobby.scene->mode_panel->IsReady() != 0; }, 200));
            int ready = 0;
            while (lobby_input_gate() == 0 && ready < 20) {
                lobby.frame();
                ++ready;
            }
            EXPECT_EQ(ready, 6);

            for (int32_t bits : c.presses) ASSERT_TRUE(lobby.press_in(kLobbyChooseMode, bits));
            EXPECT_EQ(lobby.scene->state, kLobbyLeaving);
            EXPECT_EQ(lobby.scene->next, nullptr);
            ASSERT_TRUE(lobby.to_end(400));
            // The scene ends on black, the overlay to clear after 60 frames,
            // pad 0 blocked so the button does not reach the game.
            EXPECT_GT(scene_manager()->PadBlock(0), 90);
            EXPECT_EQ(overlay_is_fading(), 1);
            EXPECT_EQ(net_game_frame(), 0);
            EXPECT_EQ(net_lobby_game_start(), -1);
        });
    }
}

TEST(LobbyScene, TheWirelessSwitchOffEndsOnAnErrorMessageAndDecideLeaves) {
    struct Case {
        const char* what;
        bool in_join_panel;  // off once the join panel is up; else before start-up
        int32_t state, message;
    };
    const Case cases[] = {
        // Start-up still runs in that frame and fails: the error road by kind.
        {"off at start-up", false, kLobbyErrorOther, kLobbyMesLinkError},
        // The ad hoc control reports the switch: the fatal message.
        {"off in the join panel", true, kLobbyErrorFatal, kLobbyMesFatal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        with_lobby([&] {
            Lobby lobby;
            ASSERT_TRUE(lobby.press_in(kLobbyChooseMode, kLobbyDown));
            ASSERT_TRUE(lobby.press_in(kLobbyChooseMode, kLobbyDecide));  // join
            EXPECT_EQ(lobby.scene->state, kLobbyStartUp);
            if (c.in_join_panel) {
                ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyChooseHost && lobby_input_gate() == 1; }));
                wait_us(100000);
            }
            console::test::set_wlan_switch(0);
            // The control reports the switch to its handler (event 0, an error).
            if (c.in_join_panel) console::test::inject_adhocctl_event(0, static_cast<int>(0x80410B03u));
            ASSERT_TRUE(lobby.until([&] {
                return lobby.scene->active == lobby.scene->message_panel && lobby.scene->state == c.state &&
                       lobby_input_gate() == 1;
            })) << lobby.scene->state << " " << lobby.scene->previous_state;
            EXPECT_EQ(lobby.scene->message_panel->message, c.message);
            const console::Rgba pic = lobby.picture(c.in_join_panel ? "lobby_scene_switch_off"
                                                                                 : "lobby_scene_start_up_failed");
            EXPECT_EQ(window_test::at(pic, 5, 136), gtest_support::as5551(0xFFFFFFFF)) << "the message band";
            ASSERT_TRUE(lobby.press_in(c.state, kLobbyBack));  // back is not taken
            EXPECT_EQ(lobby.scene->state, c.state);
            ASSERT_TRUE(lobby.press_in(c.state, kLobbyDecide));
            EXPECT_EQ(lobby.scene->state, kLobbyLeaving);
            ASSERT_TRUE(lobby.to_end(400));
            EXPECT_EQ(net_game_frame(), 0);
            EXPECT_EQ(net_lobby_game_start(), -1);
            console::test::set_wlan_switch(1);
        });
    }
}

TEST(LobbyScene, TheHostTakesAScriptedEntrantAndTheWirelessGameStarts) {
    with_lobby([] {
        console::test::set_local_mac(kHostMac);
        Lobby lobby;
        ScriptedPeer entrant(kEntrantMac, "ENTRANT");
        ASSERT_TRUE(lobby.press_in(kLobbyChooseMode, kLobbyDecide));  // host
        EXPECT_EQ(lobby.scene->state, kLobbyHostOptions);
        ASSERT_TRUE(lobby.until([&] { return lobby_input_gate() == 1; }));
        lobby.picture("lobby_scene_host_options");
        ASSERT_TRUE(lobby.press_in(kLobbyHostOptions, kLobbyDecide));
        EXPECT_EQ(lobby.scene->state, kLobbyStartUp);
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyHostWaits && lobby_input_gate() == 1; }));
        {
            // The host panel's window over the scrolling logo tiles.
            const console::Rgba pic = lobby.picture("lobby_scene_host_list");
            EXPECT_NE(window_test::at(pic, 2, 2), window_test::at(pic, 240, 170)) << "window over the wallpaper";
            EXPECT_NE(window_test::at(pic, 2, 2), gtest_support::as5551(0xFF000000)) << "the wallpaper";
        }

        entrant.connect(group_text(net_lobby().lobby_group));
        entrant.matching_start(2);
        ASSERT_EQ(entrant.select(kHostMac), 0) << group_text(net_lobby().lobby_group);
        // Asked to take the entrant: the question starts on no.
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyHostAsked && lobby_input_gate() == 1; }));
        EXPECT_EQ(lobby.scene->message_panel->message, kLobbyMesTakeEntrant);
        EXPECT_EQ(lobby.scene->message_panel->cursor, 1);
        ASSERT_NE(lobby.scene->entrant_name, nullptr);
        EXPECT_STREQ(lobby.scene->entrant_name, "ENTRANT");
        ASSERT_TRUE(lobby.press_in(kLobbyHostAsked, kLobbyLeft));
        EXPECT_EQ(lobby.scene->message_panel->cursor, 0);
        ASSERT_TRUE(lobby.press_in(kLobbyHostAsked, kLobbyDecide));  // yes
        EXPECT_EQ(lobby.scene->state, kLobbyHostWaits);
        EXPECT_TRUE(lobby.scene->host_panel->EntryHeld(0));
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyHostWaits && lobby_input_gate() == 1; }));
        EXPECT_EQ(net_joined_count(kMemberJoined), 1);

        // Decide with an entrant: the game group and the exchanges.
        ASSERT_TRUE(lobby.press_in(kLobbyHostWaits, kLobbyDecide));
        EXPECT_EQ(lobby.scene->state, kLobbyConnecting);
        for (int i = 0; i < 3; ++i) lobby.frame();
        entrant.matching_stop();
        entrant.connect(group_text(net_lobby().game_group));
        EXPECT_EQ(group_text(net_lobby().game_group), kHostGroup);
        SystemDataRef sd;
        const int32_t unlocks = sd->cheatSwitches.Count();
        const int32_t keys = GameSettings::kWordsPerPlayer * 4;
        const int32_t scores = static_cast<int32_t>(sizeof(fake_game::HighScore) * fake_game::kEntries);
        BlockPeer bp(entrant, false, kHostMac);
        bp.add({Step::take(8), Step::send(ack_bytes()), Step::take(kOptionTableBytes), Step::send(ack_bytes()),
                Step::take(4), Step::take(unlocks), Step::send(ack_bytes()),
                Step::take(1), Step::send(ack_bytes()), Step::send({0}), Step::take(2),
                Step::take(2), Step::send(ack_bytes()),
                Step::take(keys), Step::send(ack_bytes()), Step::send(std::vector<uint8_t>(keys, 0)), Step::take(2),
                Step::take(scores), Step::send(ack_bytes()), Step::send(std::vector<uint8_t>(scores, 0)),
                Step::take(2)});
        bp.start();
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyOptionsAgreed; }, 600))
            << lobby.scene->state << " " << lobby.scene->previous_state;
        EXPECT_EQ(lobby_player_count(), 1);
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyOptionsShown && lobby_input_gate() == 1; }));
        lobby.picture("lobby_scene_agreed_options");
        ASSERT_TRUE(lobby.until([&] { return lobby.scene->state == kLobbyGameStarts; }, 600))
            << lobby.scene->state << " " << lobby.scene->previous_state;
        ASSERT_TRUE(lobby.to_end(400));
        wait_us(20000);
        bp.stop();
        EXPECT_TRUE(bp.done()) << bp.steps_run();

        // The game's next frame takes the lobby's result.
        EXPECT_EQ(net_game_frame(), 1);
        EXPECT_EQ(net_lobby_game_start(), 1);
        EXPECT_EQ(sd->playMode, 1);
        net_lobby_game_start_clear();
        net_session_end();
        net_restore_local_settings();
    });
}

}  // namespace
