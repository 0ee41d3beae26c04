// The end of a composed frame, with the module's sound started: the ending's
// exit (once the ending has started, its music has ended and its exit is
// ready, a button of player 1 newly down soft-resets and unwinds the run:
// nothing after it runs; START would open the shell's pause menu, so the
// cases press others) and the stream's start-up (a music command's stream
// waited for while the music thread is busy, then started, and the pending
// resumable command given again).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/tests/sound/sound_fixture.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace {

using namespace morevant;
using morevant_test::frames;
using morevant_test::track_reached;

// The pad service's buffers, and player 1's buttons on the console's pad
// from the next vertical blank.
uint8_t g_pads[2][34], g_actuators[2][4];
void pad1_buttons(uint32_t buttons) {
    console::test::pad_release_all();
    if (buttons != 0) console::test::pad_hold(buttons);
    frames(1);
}

constexpr uint32_t kPadCross = console::ctrl::kCross, kPadCircle = console::ctrl::kCircle;

// The sound as main starts it, the pad service on the test's buffers and the
// video layer as with_video starts it.
void with_sound_and_video(const std::function<void()>& body) {
    bool ended = false;  // the body ran to its end in the run
    morevant_test::run_with_sound([&](morevant_test::SoundLayer&) {
        settings_set_display_mode(0);
        settings_set_screen_size(0);
        settings_set_wallpaper_set(0);
        psx_draw_reset();
        psx_gpu_reset(0);
        morevant_test::video_cells_clear();
        video_start();
        reset_game_state();
        reset_tile_prims();
        pad_service_init(g_pads[0], g_pads[1], g_actuators[0], g_actuators[1]);
        pad1_buttons(0);
        body();
        pad_service_stop();
        morevant_test::video_cells_clear();
        ended = true;
    });
    EXPECT_TRUE(ended);
}

// The music thread stopped and ended; no music command pending.
void music_ended() {
    sound_api_bgm_stop();
    for (int i = 0; i < 60 && sound_api_bgm_busy() != 0; ++i) frames(1);
    sound_cells_reset();
}

int g_composed = 0;
bool g_after = false;
uint32_t g_buttons = 0;
bool g_held_before = false;
// Two frames after one before them: the case's buttons up in the frames
// before (or already down), down at the second.
void two_frames() {
    compose_frame();
    ++g_composed;
    pad1_buttons(g_buttons);
    compose_frame();
    ++g_composed;
    g_after = true;
}

TEST(VideoFrameEnd, TheEndingsExitTakesANewPressOnceItsMusicHasEndedAndItIsReady) {
    with_sound_and_video([] {
        struct Case {
            const char* name;
            int32_t started, ready;
            bool music_playing;
            uint32_t buttons;
            bool held_before;
            bool exits;
        };
        const Case cases[] = {
            {"a new press", 1, 1, false, kPadCross, false, true},
            {"a new press of CIRCLE", 1, 1, false, kPadCircle, false, true},
            {"a button held from before", 1, 1, false, kPadCross, true, false},
            {"no press", 1, 1, false, 0, false, false},
            {"the exit not ready", 1, 0, false, kPadCross, false, false},
            {"no ending", 0, 1, false, kPadCross, false, false},
            {"the music still playing", 1, 1, true, kPadCross, false, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            main_cells_reset();
            music_ended();
            if (c.music_playing) {
                sound_command(0x05);
                ASSERT_EQ(track_reached(4), 4);
                pending_music = kNoPendingMusic;
            }
            // The frame before, with no ending to leave.
            pad1_buttons(c.held_before ? c.buttons : 0);
            compose_frame();
            ending_started = c.started;
            ending_exit_ready = c.ready;
            g_buttons = c.buttons;
            g_held_before = c.held_before;
            g_composed = 0;
            g_after = false;
            run_until_abort(two_frames);
            EXPECT_EQ(g_after, !c.exits) << "nothing after the exit runs";
            EXPECT_EQ(g_composed, c.exits ? 1 : 2);
            EXPECT_EQ(soft_reset_request, c.exits ? 1 : 0);
            EXPECT_EQ(ending_exit_ready, c.exits ? 0 : c.ready);
        }
        pad1_buttons(0);
        music_ended();
        main_cells_reset();
    });
}

TEST(VideoFrameEnd, TheStreamStartsOnceTheMusicThreadIsIdleAndThePendingCommandIsGivenAgain) {
    with_sound_and_video([] {
        // Command 5: track 4, resumable (pending 5); the stream state 0.
        sound_command(0x05);
        ASSERT_EQ(track_reached(4), 4);
        ASSERT_EQ(pending_music, 5);
        ASSERT_EQ(music_stream_state, kStreamStarted);
        // The next frame: state 1, the wait flag set; while the music thread
        // is busy the frames wait and give no command.
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(f);
            compose_frame();
            EXPECT_EQ(music_stream_state, 1);
            EXPECT_EQ(video.sound_wait_flag, 1);
            EXPECT_EQ(bgm_thread_track(), 4);
            frames(1);
        }
        // Idle: the frame starts the stream (state 2, no wait) and gives the
        // pending command again, which starts track 4 anew (state 0).
        sound_api_bgm_stop();
        for (int i = 0; i < 60 && sound_api_bgm_busy() != 0; ++i) frames(1);
        ASSERT_EQ(bgm_thread_track(), -1);
        compose_frame();
        EXPECT_EQ(video.sound_wait_flag, 0);
        EXPECT_EQ(music_stream_state, kStreamStarted);
        EXPECT_EQ(track_reached(4), 4);
        compose_frame();
        EXPECT_EQ(music_stream_state, 1);
        // With no pending command an idle stream stays started and nothing
        // starts.
        music_ended();
        music_stream_state = kStreamStarted;
        compose_frame();
        compose_frame();
        EXPECT_EQ(music_stream_state, kStreamIdle);
        EXPECT_EQ(video.sound_wait_flag, 0);
        frames(10);
        EXPECT_EQ(bgm_thread_track(), -1);
    });
}

}  // namespace
