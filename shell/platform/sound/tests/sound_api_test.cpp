// The sound API: start-up once, pause and resume of all sound, master
// volumes, the end of the music as the API reports it.
#include <gtest/gtest.h>

#include <string>

#include "console/audio/audio_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

// Checks the sound API's start, pause and master volumes through its public entries, looking at
// threads and bgm_ state for the effects. The first two tests need a simulated console, as they
// start real mixer and music threads; the last is plain arithmetic and runs without one. Ended
// threads can stay in the kernel's list, so this count leaves them out.
int threads_named(const std::string& name) {
    int n = 0;
    for (const auto& t : console::test::threads())
        if (t.name == name && t.state != "ended") ++n;
    return n;
}

TEST(SoundApi, StartsOnceAndReportsARefusedReservation) {
    auto disc = sound_test::sound_disc(fake_game::sound_tables());
    harness::run_console(disc, [] {
        sound_test::start_sound();
        EXPECT_TRUE(sound_initialised());
        EXPECT_EQ(sound_api_init(), 0) << "a second start does nothing";
        EXPECT_EQ(threads_named("se thread"), 1);
        sound_api_shutdown();
        EXPECT_FALSE(sound_initialised());
        EXPECT_EQ(threads_named("se thread"), 0);
    });
    harness::run_console(disc, [] {
        // Makes the next start fail at the wave output, before the flag is set. The failure is
        // used up by that start, so the one below succeeds.
        console::test::audio_fail_reservation(true);
        sound_test::start_sound();
        EXPECT_FALSE(sound_initialised());
        sound_api_update();  // nothing runs before the start
        EXPECT_EQ(sound_api_init(), 0) << "the next start tries again";
        EXPECT_TRUE(sound_initialised());
    });
}

TEST(SoundApi, PauseAllStopsEffectsAndHoldsMusicUntilResumeAll) {
    harness::run_console(sound_test::sound_disc(fake_game::sound_tables()), [] {
        sound_test::start_sound();
        ASSERT_EQ(sound_api_bgm_play(0), 0);
        ASSERT_EQ(sound_api_se_play(1), 0);
        sound_test::run_frames(10);
        sound_api_pause_all();
        EXPECT_EQ(sound_api_se_is_playing(1), 0);
        EXPECT_EQ(bgm_paused(), 1);
        sound_test::run_frames(10);
        sound_api_resume_all();
        EXPECT_EQ(bgm_paused(), 0);
        sound_test::run_frames(5);
        EXPECT_EQ(sound_api_se_is_playing(1), 0) << "effects are not restarted";
        EXPECT_EQ(sound_api_bgm_busy(), 1);
        EXPECT_EQ(bgm_thread_track(), 0);
        // Stopped: "ended" only once the music thread has left.
        EXPECT_EQ(sound_api_bgm_stop(), 0);
        // The stop only asks the music thread to leave, so the end is not reported yet.
        EXPECT_EQ(sound_api_bgm_ended(), 0);
        // Gives up after 600 frames, so a thread that never leaves fails the next check instead of
        // hanging the test.
        for (int i = 0; i < 600 && sound_api_bgm_ended() == 0; ++i) sound_test::run_frames(1);
        EXPECT_EQ(sound_api_bgm_ended(), 1);
        EXPECT_EQ(sound_api_bgm_busy(), 0);
        // The ended state stays set until it is cleared, so afterwards the music is neither busy
        // nor ended.
        sound_api_bgm_clear_ended();
        EXPECT_EQ(sound_api_bgm_ended(), 0);
    });
}

TEST(SoundApi, MasterVolumesApplyWhenTheVolumesAreSetAgain) {
    // Volumes are statics that outlive a test, so each value is put back first.
    sound_api_reset();
    EXPECT_EQ(sound_api_bgm_master_volume(), 1.0);
    EXPECT_EQ(sound_api_se_master_volume(), 1.0);
    sound_api_bgm_volume(100);
    // 0.5 survives the trip through float exactly; a value such as 0.1 would not compare equal.
    EXPECT_EQ(sound_api_set_bgm_master_volume(0.5), 0.5);
    EXPECT_EQ(bgm_output_volume(), 25800.0f) << "setting the master alone changes nothing";
    // Recomputes from the stored 100: 100 x 0.5 x 258 = 12900.
    sound_api_bgm_volume(kBgmVolumeKeep);
    EXPECT_EQ(bgm_output_volume(), 12900.0f);
    EXPECT_EQ(sound_api_set_se_master_volume(0.25), 0.25);
    sound_api_se_volume(127);
    // 127 x 0.25 = 31.75 is cut to 31 before the factor 258, giving 7998 and not 8191.
    EXPECT_EQ(se_output_volume(), 258 * 31);
    EXPECT_EQ(sound_api_true(3, 4), 1);
}

}  // namespace
