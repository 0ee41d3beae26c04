// The module's music: the 79-track table as the shell's music thread reads it
// (back to back, the tracks that play once, the one chain 77 -> 78), and the
// music start that leaves a paused music paused.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/engine/startup/bgm_tracks.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/game_sound_tables.h"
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

TEST(BgmPlay, ARequestWhileThePauseHoldsStaysPaused) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::temp_dir("disc");
    struct Seen {
        int result = -2, paused = -1, resumed = -1, outside = 0, negative = 0;
    } seen;
    auto r = harness::run_console(c, [&] {
        bgm_reset();
        bgm_pause();
        seen.result = bgm_play(77, nullptr, 0);
        seen.paused = bgm_paused();
        bgm_resume();
        seen.resumed = bgm_paused();
        seen.outside = bgm_play(79, nullptr, 0);
        seen.negative = bgm_play(-1, nullptr, 0);
        bgm_stop();
        bgm_kill_thread();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(seen.result, 0);
    EXPECT_EQ(seen.paused, 1);
    EXPECT_EQ(seen.resumed, 0);
    EXPECT_EQ(seen.outside, -1);
    EXPECT_EQ(seen.negative, -1);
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
