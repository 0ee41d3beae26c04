// Music streaming: chaining at the seams, pause and hold, volumes and fades,
// start failures, and the main thread's arithmetic.
#include <gtest/gtest.h>

#include <vector>

#include "console/kernel/contexts_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

using sound_test::Frame;

const GameSoundTables& game_tables() { return fake_game::sound_tables(); }

int32_t frames_of(int track) { return (game_tables().bgm_tracks[track].size - 24) / 4; }

bool silent(const Frame& f) { return f.left == 0 && f.right == 0; }

// Plays until the music thread has ended (bounded).
void stop_and_wait() {
    bgm_stop();
    for (int i = 0; i < 600 && bgm_thread_ended() == 0; ++i) sound_test::run_frames(1);
}

struct Chain {
    int start;
    std::vector<int> tracks;  // in the order they must sound; the last one loops
};

TEST(Music, ChainsIntoTheNextTrackWithoutGapOrRepeat) {
    const Chain cases[] = {{2, {2, 16}}, {5, {5, 6, 2, 16}}, {0, {0}}};
    for (const Chain& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<Frame> pcm;
        int64_t wanted = 1000;
        for (int t : c.tracks) wanted += frames_of(t);
        harness::run_console(sound_test::sound_disc(game_tables()), [&] {
            sound_test::start_sound();
            ASSERT_EQ(bgm_play_track(c.start), 0);
            sound_test::run_frames(static_cast<int>(wanted / 735) + 20);
            stop_and_wait();
            pcm = sound_test::channel_frames(1);
        });
        size_t at = 0;
        while (at < pcm.size() && silent(pcm[at])) ++at;
        // Each track whole, then the last one again from its start (it loops).
        std::vector<int> order = c.tracks;
        order.push_back(c.tracks.back());
        for (size_t k = 0; k < order.size(); ++k) {
            const int t = order[k];
            const int32_t n = k + 1 == order.size() ? 1000 : frames_of(t);
            for (int32_t f = 0; f < n; ++f, ++at) {
                ASSERT_LT(at, pcm.size()) << "track " << t << " frame " << f;
                ASSERT_EQ(pcm[at].right, sound_test::track_mark(t)) << "track " << t << " frame " << f;
                ASSERT_EQ(pcm[at].left, f & 0x7FFF) << "track " << t << " frame " << f;
            }
        }
    }
}

// A request while music plays: the old track's waiting frames are dropped
// silently and the new track follows on the same music thread.
TEST(Music, ANewRequestReplacesTheTrackOnTheSameThread) {
    std::vector<Frame> pcm;
    int most_threads = 0;
    harness::run_console(sound_test::sound_disc(game_tables()), [&] {
        sound_test::start_sound();
        ASSERT_EQ(bgm_play_track(0), 0);
        sound_test::run_frames(10);
        ASSERT_EQ(bgm_play_track(3), 0);
        for (int i = 0; i < 30; ++i) {
            sound_test::run_frames(1);
            int n = 0;
            for (const auto& t : console::test::threads())
                if (t.name == "bgm_thread" && t.state != "ended") ++n;
            most_threads = std::max(most_threads, n);
        }
        EXPECT_EQ(bgm_thread_track(), 3);
        stop_and_wait();
        pcm = sound_test::channel_frames(1);
    });
    EXPECT_EQ(most_threads, 1);
    size_t at = 0;
    while (at < pcm.size() && silent(pcm[at])) ++at;
    int track = 0;
    int expected = 0;
    size_t of_new = 0;
    for (; at < pcm.size(); ++at) {
        if (silent(pcm[at])) continue;
        if (track == 0 && pcm[at].right == sound_test::track_mark(3)) {
            track = 3;
            expected = 0;
        }
        ASSERT_EQ(pcm[at].right, sound_test::track_mark(track)) << at;
        ASSERT_EQ(pcm[at].left, expected) << at;
        expected = (expected + 1) % frames_of(track);  // both tracks loop
        if (track == 3) ++of_new;
    }
    EXPECT_GT(of_new, 20u * 735u);
}

struct Interruption {
    const char* what;
    void (*begin)();
    void (*end)();
};

// The music stops for 30 frames and then goes on exactly where it stopped.
TEST(Music, PauseAndHoldSilenceTheMusicAndResumeWhereItStopped) {
    const Interruption cases[] = {
        {"pause", [] { bgm_pause(); }, [] { bgm_resume(); }},
        {"hold", [] { bgm_hold(30); }, [] {}},
    };
    for (const Interruption& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Frame> pcm;
        harness::run_console(sound_test::sound_disc(game_tables()), [&] {
            sound_test::start_sound();
            ASSERT_EQ(bgm_play_track(0), 0);
            sound_test::run_frames(20);
            c.begin();
            sound_test::run_frames(30);
            c.end();
            sound_test::run_frames(30);
            EXPECT_EQ(bgm_held(), 0);
            EXPECT_EQ(bgm_paused(), 0);
            stop_and_wait();
            pcm = sound_test::channel_frames(1);
        });
        size_t at = 0;
        while (at < pcm.size() && silent(pcm[at])) ++at;
        int expected = 0;
        size_t longest_silence = 0;
        size_t silence = 0;
        size_t sounding = 0;
        const int total = frames_of(0);
        for (; at < pcm.size(); ++at) {
            if (silent(pcm[at])) {
                longest_silence = std::max(longest_silence, ++silence);
                continue;
            }
            silence = 0;
            ++sounding;
            ASSERT_EQ(pcm[at].right, sound_test::track_mark(0)) << at;
            ASSERT_EQ(pcm[at].left, expected) << "frame lost or repeated at " << at;
            expected = (expected + 1) % total;
        }
        EXPECT_GT(sounding, 40u * 735u);
        // 30 frames are 22050 sample frames; silence comes in 2048-frame blocks
        // behind what was already queued. The trailing silence after the stop
        // is shorter than one block.
        EXPECT_GE(longest_silence, 22050u - 4096u);
        EXPECT_LE(longest_silence, 22050u + 4096u);
    }
}

TEST(Music, VolumeChangesAndFadeOutShowInThePcmAndTheFadeEndsTheMusic) {
    std::vector<Frame> pcm;
    harness::run_console(sound_test::sound_disc(game_tables()), [&] {
        sound_test::start_sound();
        ASSERT_EQ(bgm_play_track(0), 0);
        sound_test::run_frames(10);
        bgm_set_volume(64);
        sound_test::run_frames(10);
        bgm_set_volume(127);
        bgm_fade_out(60);
        EXPECT_EQ(bgm_thread_ended(), 0);
        sound_test::run_frames(60);
        EXPECT_EQ(bgm_playing(), 0) << "the fade's end stops the music";
        for (int i = 0; i < 600 && bgm_thread_ended() == 0; ++i) sound_test::run_frames(1);
        EXPECT_EQ(bgm_thread_ended(), 1);
        EXPECT_EQ(bgm_thread_busy(), 0);
        pcm = sound_test::channel_frames(1);
    });
    // The track's right channel is a constant 1000: at output volume v it
    // reads (1000 x v) >> 15.
    const int16_t full = 1000;
    const int16_t half = static_cast<int16_t>((1000 * 258 * 64) >> 15);
    const int16_t high = static_cast<int16_t>((1000 * 32766) >> 15);
    size_t at = 0;
    while (at < pcm.size() && pcm[at].right != full) ++at;
    ASSERT_LT(at, pcm.size());
    while (at < pcm.size() && pcm[at].right == full) ++at;
    ASSERT_LT(at, pcm.size());
    EXPECT_EQ(pcm[at].right, half) << "volume 64 follows unity without a step between";
    while (at < pcm.size() && pcm[at].right == half) ++at;
    ASSERT_LT(at, pcm.size());
    EXPECT_LE(pcm[at].right, high);
    // From here the fade: never louder than the block before, down to near silence.
    int16_t last = pcm[at].right;
    size_t faded = 0;
    for (; at < pcm.size(); ++at) {
        if (pcm[at].right == 0) continue;
        EXPECT_LE(pcm[at].right, last) << at;
        last = pcm[at].right;
        ++faded;
    }
    EXPECT_GT(faded, 40u * 735u);
    EXPECT_LT(last, 20);
}

// Each track played to its stop runs on a music thread that ends and deletes
// itself: track after track, the thread's stack goes back each time, so a long
// attract that starts its music over and over holds no more stacks than the
// first track did.
TEST(Music, TrackAfterTrackTheEndedMusicThreadsGiveTheirStacksBack) {
    std::vector<size_t> in_use;
    size_t before = 0;
    harness::run_console(sound_test::sound_disc(game_tables()), [&] {
        sound_test::start_sound();
        before = console::test::stack_pool_bytes_in_use();
        for (int track = 0; track < 6; ++track) {
            ASSERT_EQ(bgm_play_track(track % 2), 0);
            sound_test::run_frames(20);
            stop_and_wait();
            ASSERT_EQ(bgm_thread_ended(), 1) << "track " << track;
            in_use.push_back(console::test::stack_pool_bytes_in_use());
        }
    });
    for (size_t track = 0; track < in_use.size(); ++track)
        EXPECT_EQ(in_use[track], before) << "after track " << track;
}

TEST(Music, StartFailuresLeaveNoPlayingStateAndNoEndlessRetry) {
    auto disc = sound_test::sound_disc(game_tables());
    harness::run_console(disc, [&] {
        sound_test::start_sound();
        console::test::fail_create_thread("bgm_thread");
        EXPECT_EQ(bgm_play_track(3), -1);
        EXPECT_EQ(bgm_playing(), 0) << "no \"playing\" without a thread";
        EXPECT_EQ(bgm_thread_busy(), 0);
        EXPECT_EQ(bgm_thread_ended(), 1);
    });
    // A file that is not there, asked for with repeat on: the chain ends at once.
    harness::run_console(disc, [&] {
        sound_test::start_sound();
        EXPECT_EQ(bgm_play(1, "disc0:/PSP_GAME/USRDIR/NONE.DAT", 1), 0);
        sound_test::run_frames(5);
        EXPECT_EQ(bgm_thread_ended(), 1);
        EXPECT_EQ(bgm_thread_busy(), 0);
        EXPECT_EQ(bgm_thread_track(), -1);
    });
    // Music asked for once the audio output has stopped (a track played after
    // the sound's shutdown, once and looping): channel 1 takes no block, and
    // the thread ends instead of decoding on without ever waiting (the
    // watchdog would stop the program).
    for (int repeat : {0, 1}) {
        SCOPED_TRACE(repeat);
        console::RunConfig c = disc;
        c.watchdog_seconds = 10;
        const console::RunResult r = harness::run_console(c, [&] {
            sound_test::start_sound();
            sound_shutdown();
            EXPECT_EQ(bgm_play(3, nullptr, repeat), 0);
            sound_test::run_frames(5);
            EXPECT_EQ(bgm_thread_ended(), 1);
            EXPECT_EQ(bgm_thread_busy(), 0);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// ---- The main thread's arithmetic (no music thread involved) ---------------

TEST(MusicState, VolumesAndTrackLengths) {
    struct Volume {
        double master;
        int first;
        int second;
        float expected;
    };
    const Volume volumes[] = {
        {1.0, 127, 127, 32766.0f},
        {2.0, 127, 127, 32768.0f},           // capped
        {0.5, 100, kBgmVolumeKeep, 12900.0f},  // the stored 100 with the new master
        {1.0, -5, -5, 0.0f},                 // no negative output volume
    };
    for (const Volume& v : volumes) {
        SCOPED_TRACE(v.master);
        sound_api_reset();
        bgm_set_volume(v.first);
        sound_api_set_bgm_master_volume(v.master);
        bgm_set_volume(v.second);
        EXPECT_EQ(bgm_output_volume(), v.expected);
    }
    sound_api_reset();
    const int32_t lengths[][2] = {{2, 16404 + 161444}, {5, 35724 + 21164 + 16404 + 161444}, {21, 155004},
                                  {22, 0}, {-1, 0}};
    for (const auto& l : lengths) EXPECT_EQ(bgm_track_length(l[0]), l[1]) << l[0];
    // Track numbers outside the table are refused and change nothing.
    for (int track : {22, 100, -1}) {
        EXPECT_EQ(bgm_play(track, nullptr, 1), -1) << track;
        EXPECT_EQ(bgm_playing(), 0);
    }
}

TEST(MusicState, FadesAndTheHoldCountdown) {
    sound_api_reset();
    bgm_set_volume(127);
    bgm_fade_to(60, 0);  // 32766 in steps of -546 (integer division)
    for (int i = 0; i < 59; ++i) bgm_update();
    EXPECT_EQ(bgm_output_volume(), 32766.0f - 59 * 546);
    bgm_pause();  // a fade runs on while paused
    bgm_update();
    EXPECT_EQ(bgm_output_volume(), 6.0f);
    EXPECT_EQ(bgm_playing(), 0);

    bgm_set_volume(127);
    bgm_fade_to(0, 64);  // zero frames: the step never runs
    for (int i = 0; i < 5; ++i) bgm_update();
    EXPECT_EQ(bgm_output_volume(), 32766.0f);

    bgm_hold(3);  // paused: the countdown waits
    for (int i = 0; i < 10; ++i) bgm_update();
    EXPECT_EQ(bgm_held(), 0);
    bgm_resume();
    for (int i = 0; i < 3; ++i) {
        bgm_update();
        EXPECT_EQ(bgm_held(), 1) << i;
    }
    bgm_update();
    EXPECT_EQ(bgm_held(), 0);
    bgm_hold(0);
    bgm_hold(-4);
    bgm_update();
    EXPECT_EQ(bgm_held(), 0);
}

}  // namespace
