// The music hooks and the per-frame music step on the console's music: the
// arcade set's tracks, delays and stage tracks, the remixed set's start
// countdown, fade-in, jingle and resume, the tempo request of the remixed
// high-score tune, the stop of everything and the restart's silence.
#include <gtest/gtest.h>

#include <functional>

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/sound/bgm.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

// A console run with the port's sound started as at power-on, in the set asked.
void with_music(uint8_t remixed, const std::function<void()>& body) {
    in_console([&] {
        program_start();
        port_reset();
        sound_init();
        sound_volume_apply();
        cd_audio_setup();
        remix = remixed;
        body();
    });
}

// Music steps until `done` holds; the number run (at most `limit`).
int steps_until(const std::function<bool()>& done, int limit = 3000) {
    int n = 0;
    while (!done() && n < limit) {
        music_frame_step();
        ++n;
    }
    return n;
}

TEST(FennimorMusic, ArcadeHooksPlayTheirTracks) {
    struct Case {
        const char* name;
        void (*hook)();
        int track;  // the current track after it; -1: none recorded
    };
    const Case cases[] = {
        {"a", music_hook_a, 12}, {"b", music_hook_b, 11}, {"d", music_hook_d, 0},  {"e", music_hook_e, 14},
        {"f", music_hook_f, 3},  {"g", music_hook_g, 1},  {"h", music_hook_h, 2},  {"j", music_hook_j, 4},
        {"k", music_hook_k, 5},  {"l", music_hook_l, 6},  {"m", music_hook_m, 7},  {"n", music_hook_n, 8},
        {"p", music_hook_p, 10}, {"q", music_hook_q, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_music(0, [&] {
            music.current_track = -1;
            c.hook();
            EXPECT_EQ(music.current_track, c.track);
            EXPECT_EQ(music.last_track, kNoTrack);  // no remixed track plays
        });
    }
}

TEST(FennimorMusic, RemixedHooksStartTheirTracksAfterTheCountdown) {
    struct Case {
        const char* name;
        void (*hook)();
        uint8_t mode;  // Z80 0xE005
        int track;
    };
    const Case cases[] = {
        {"a", music_hook_a, 3, 38}, {"b", music_hook_b, 3, 37}, {"c", music_hook_c, 3, 15}, {"e", music_hook_e, 3, 35},
        {"f", music_hook_f, 3, 18}, {"g", music_hook_g, 3, 16}, {"h", music_hook_h, 3, 17}, {"j", music_hook_j, 3, 26},
        {"l", music_hook_l, 3, 32}, {"m in play", music_hook_m, 3, 33}, {"n", music_hook_n, 3, 40},
        {"p", music_hook_p, 3, 36}, {"q", music_hook_q, 3, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_music(1, [&] {
            Z80Memory[kGameMode] = c.mode;
            music.current_track = -1;
            c.hook();
            EXPECT_EQ(music.last_track, c.track);
            EXPECT_EQ(music.current_track, -1);
            EXPECT_EQ(music.xa_countdown, 5);
            // Silent until the countdown has run, then faded in by 4 a frame.
            EXPECT_EQ(bgm_stored_volume(), 0);
            EXPECT_EQ(steps_until([] { return music.xa_countdown == 0; }), 5);
            EXPECT_EQ(music.last_track, c.track);
            EXPECT_EQ(music.xa_volume, 1);
            music_frame_step();
            EXPECT_EQ(music.xa_volume, 5);
            EXPECT_EQ(bgm_stored_volume(), 5);
            steps_until([] { return music.xa_volume == music_volume; });
            EXPECT_EQ(bgm_stored_volume(), music_volume);
        });
    }
    // Outside play the remixed set's game-over tune gives way to the arcade's.
    with_music(1, [] {
        Z80Memory[kGameMode] = 1;
        music_hook_m();
        EXPECT_EQ(music.current_track, 7);
    });
}

TEST(FennimorMusic, TheRemixedJingleReturnsToTheStageMusic) {
    with_music(1, [] {
        Z80Memory[kGameMode] = 3;
        music_hook_f();
        steps_until([] { return music.xa_countdown == 0; });
        music_hook_k();
        EXPECT_EQ(music.last_track, 31);
        EXPECT_EQ(vib_timer_d[0], 1216);  // the extra life's long vibration
        // 1216 frames later the stage music saved as resume track.
        EXPECT_EQ(steps_until([] { return music.last_track != 31; }), 1215);
        EXPECT_EQ(music.last_track, 41);
        EXPECT_EQ(music_cue, 0);
    });
}

TEST(FennimorMusic, TheArcadeDelayedTunesAndTheStageTracks) {
    with_music(0, [] {
        // The name entry's tune starts 15 frames after its hook.
        music_hook_o();
        EXPECT_EQ(steps_until([] { return music.current_track == 9; }), 15);
    });
    struct Case {
        const char* name;
        bool bonus;
        int kind, variant;
        int track;
    };
    const Case cases[] = {
        {"stage kind 2", false, 2, 0, 65},  {"stage kind 5", false, 5, 0, 62}, {"stage kind 6", false, 6, 0, 61},
        {"no stage kind", false, 7, 0, 3},  {"bonus variant 1", true, 0, 1, 75}, {"bonus variant 3", true, 0, 3, 73},
        {"bonus variant 4", true, 0, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_music(0, [&] {
            Z80Memory[kGameMode] = 3;
            c.bonus ? music_hook_j() : music_hook_f();
            music.stage_kind = c.kind;  // as the stage's set-up leaves it
            music.stage_variant = c.variant;
            music_hook_k();
            EXPECT_EQ(music.current_track, 5);
            EXPECT_EQ(steps_until([] { return music.current_track != 5; }), 1215);
            EXPECT_EQ(music.current_track, c.track);
            EXPECT_EQ(music.return_track, c.track);
        });
    }
}

TEST(FennimorMusic, TheGameOverTuneSetsItsWait) {
    for (const uint8_t remixed : {0, 1}) {
        with_music(remixed, [&] {
            music_hook_n();
            EXPECT_EQ(game_over_wait, remixed ? 128 : 80);
        });
    }
}

TEST(FennimorMusic, TheRemixedHighScoreTuneAsksForTheNextTempo) {
    with_music(1, [] {
        music_hook_q();
        steps_until([] { return music.xa_countdown == 0; });
        EXPECT_EQ(music_cue, 4096);
        EXPECT_EQ(music.resume_track, 39);
        // The stage music's next tempo step: its remixed track 240 frames after
        // the tune began.
        EXPECT_EQ(music.seven_step, 6);
        EXPECT_EQ(steps_until([] { return music.last_track != 39; }), 238);
        EXPECT_EQ(music.last_track, remix_track(0, 4));
    });
}

TEST(FennimorMusic, StopAllAndTheRestartsSilence) {
    with_music(1, [] {
        music_hook_f();
        steps_until([] { return music.xa_volume == music_volume; });
        ASSERT_EQ(bgm_playing(), 1);
        music_silence();
        EXPECT_EQ(music.xa_volume, 0);
        EXPECT_EQ(bgm_paused(), 1);
        EXPECT_EQ(music.paused, 1);
        sound_stop_all();
        EXPECT_EQ(bgm_playing(), 0);
        EXPECT_EQ(music.xa_playing, 0);
        EXPECT_EQ(music.xa_countdown + music.seq_countdown, 0);
        EXPECT_EQ(music.last_file, kNoFile);
        EXPECT_EQ(music.last_channel, kNoFile);
        EXPECT_EQ(music.last_track, kNoTrack);
    });
}

}  // namespace
