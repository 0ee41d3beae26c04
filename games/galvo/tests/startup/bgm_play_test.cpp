// The module's music: the 79-track table as the shell's music thread reads it
// (back to back, the tracks that play once, the one chain 77 -> 78), and the
// music start that leaves a paused music paused, played through the shell's
// music thread.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/engine/startup/bgm_tracks.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

TEST(BgmTracks, TheTableOfTheMusicFile) {
    const GameSoundTables& t = game_sound_tables();
    EXPECT_EQ(std::string(t.bgm_path), "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/BGM.DAT");
    ASSERT_EQ(t.bgm_track_count, 79);
    const std::set<int> once = {12, 14, 15, 16, 17, 18, 19, 20, 45, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                56, 57, 58, 59, 60, 61, 62, 63, 76, 77};
    int32_t offset = 0;
    for (int i = 0; i < 79; ++i) {
        SCOPED_TRACE(i);
        const BgmTrack& k = t.bgm_tracks[i];
        EXPECT_EQ(k.offset, offset);
        EXPECT_GT(k.size, 0);
        offset += k.size;
        EXPECT_EQ(k.loop, once.count(i) != 0 ? 0 : 1);
        EXPECT_EQ(k.volume, 1.0f);
        EXPECT_EQ(k.next, i == 77 ? 78 : -1);
    }
    EXPECT_EQ(t.bgm_tracks[78].loop, 1) << "the chain ends in a loop";
}

bool silent(const sound_test::Frame& f) { return f.left == 0 && f.right == 0; }

int32_t frames_of(int track) { return (kBgmTracks[static_cast<size_t>(track)].size - 24) / 4; }

// Track 77 asked for while the music is paused: nothing sounds until the
// resume, then track 77 whole from its first frame, track 78 whole, and 78
// again from its start (it loops). The music file is laid out by the table,
// each frame saying which track and frame it is.
TEST(BgmPlay, APausedRequestWaitsForTheResumeThenTrack77RunsInto78) {
    std::vector<sound_test::Frame> pcm;
    size_t paused_frames = 0;
    int paused_flag = -1, outside = 0, negative = 0;
    const int64_t wanted = frames_of(77) + frames_of(78) + 1000;
    auto r = harness::run_console(sound_test::sound_disc(game_sound_tables()), [&] {
        sound_test::start_sound();
        bgm_pause();
        ASSERT_EQ(bgm_play(77, nullptr, 0), 0);
        paused_flag = bgm_paused();
        sound_test::run_frames(30);
        paused_frames = sound_test::channel_frames(1).size();
        bgm_resume();
        sound_test::run_frames(static_cast<int>(wanted / 735) + 20);
        outside = bgm_play(79, nullptr, 0);
        negative = bgm_play(-1, nullptr, 0);
        bgm_stop();
        for (int i = 0; i < 600 && bgm_thread_ended() == 0; ++i) sound_test::run_frames(1);
        pcm = sound_test::channel_frames(1);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(paused_flag, 1);
    EXPECT_GT(paused_frames, 0u) << "the channel ran silent while paused";
    EXPECT_EQ(outside, -1);
    EXPECT_EQ(negative, -1);
    for (size_t k = 0; k < paused_frames && k < pcm.size(); ++k) ASSERT_TRUE(silent(pcm[k])) << "paused, frame " << k;
    size_t at = paused_frames;
    while (at < pcm.size() && silent(pcm[at])) ++at;
    const int order[3] = {77, 78, 78};
    for (int k = 0; k < 3; ++k) {
        const int t = order[k];
        const int32_t n = k == 2 ? 1000 : frames_of(t);
        for (int32_t f = 0; f < n; ++f, ++at) {
            ASSERT_LT(at, pcm.size()) << "track " << t << " frame " << f;
            ASSERT_EQ(pcm[at].right, sound_test::track_mark(t)) << "track " << t << " frame " << f;
            ASSERT_EQ(pcm[at].left, f & 0x7FFF) << "track " << t << " frame " << f;
        }
    }
}

TEST(BgmPlay, AMusicThreadThatCannotBeCreatedGivesMinusOne) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::temp_dir("disc");
    int result = 0, playing = -1;
    auto r = harness::run_console(c, [&] {
        bgm_reset();
        console::test::fail_create_thread("bgm_thread");
        result = bgm_play(3, nullptr, 0);
        playing = bgm_playing();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(result, -1);
    EXPECT_EQ(playing, 0);
}

}  // namespace
}  // namespace galvo
