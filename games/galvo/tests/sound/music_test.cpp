// Music numbers to tracks, the phases after a start, pause and fades.
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {
namespace {

TEST_F(SoundTest, MusicNumbersPlayTheTracksOfTheirSet) {
    on_console([&] {
        struct Case {
            int set, number, track;  // track -1: nothing played
        };
        // In set 0, numbers 0 and 1 lie 33 tracks up. In set 1, 0 and 20 are their own tracks, 21
        // and 30 lie 33 up (54 and 63), 31 and 42 lie 10 down (21 and 32), and 43 is 33 up again
        // (76). Numbers -1, 44 and 45 ignore the set.
        const Case kCases[] = {
            {0, 44, 77}, {1, 44, 77}, {0, 45, -1}, {1, 45, -1}, {0, 0, 33}, {1, 0, 0},
            {0, -1, 3},  {1, -1, 3},  {0, 1, 34},  {1, 20, 20}, {1, 21, 54}, {1, 30, 63},
            {1, 31, 21}, {1, 42, 32}, {1, 43, 76}, {0, 99, -1}, {1, -5, -1},
        };
        for (const Case& c : kCases) {
            music_state.track = -1;
            engine_records.current_options.bytes[kOptionRemix] = uint8_t(c.set);
            music_request(1, c.number);
            EXPECT_EQ(music_state.track, c.track) << "set " << c.set << " music " << c.number;
            // These hold for the rows without a track too: 99 or -5 leaves the track at -1, yet
            // the request still enters phase 7 as a start.
            EXPECT_EQ(music_state.state, 2);
            EXPECT_EQ(music_state.phase, 7);
            EXPECT_EQ(music_state.playing, 1);
            EXPECT_EQ(music_state.started, 1);
        }
    });
}

TEST_F(SoundTest, AStartRunsThroughItsPhasesIntoPlaying) {
    on_console([&] {
        music_request(1, 5);
        // The request sets phase 7, so the first step already gives 6. Six steps reach phase 2,
        // and the seventh shows that it stays there.
        const int kPhases[] = {6, 6, 6, 5, 1, 2, 2};
        for (int expected : kPhases) {
            music_phase_step();
            EXPECT_EQ(music_state.phase, expected);
        }
        EXPECT_EQ(music_state.volume, 127);
        // Pause while started: phase 3 until resumed.
        music_request(2, 0);
        music_phase_step();
        EXPECT_EQ(music_state.phase, 3);
        music_request(3, 0);
        music_phase_step();
        EXPECT_EQ(music_state.phase, 2);
        EXPECT_EQ(music_state.started, 0);
        // Unlike the steps before it, a stop changes the phase in the request itself, and the next
        // step takes 4 to 0 and clears playing.
        music_request(4, 0);
        EXPECT_EQ(music_state.phase, 4);
        music_phase_step();
        EXPECT_EQ(music_state.phase, 0);
        EXPECT_EQ(music_state.playing, 0);
    });
}

TEST_F(SoundTest, RateFourFadeLowersByOneAndEndsAtVolumeZero) {
    on_console([&] {
        music_request(1, 44);
        // Seven steps bring a start to phase 2 at full volume. The asserts matter because each
        // volume below is counted from 127.
        for (int i = 0; i < 7; ++i) music_phase_step();
        ASSERT_EQ(music_state.phase, 2);
        ASSERT_EQ(music_state.volume, 127);
        music_request(6, 4);
        // Frame 123 leaves 127 - 123 = 4, the last volume that keeps the fade running.
        for (int frame = 1; frame <= 123; ++frame) {
            music_phase_step();
            ASSERT_EQ(music_state.volume, 127 - frame) << "frame " << frame;
            ASSERT_EQ(music_state.fade, 1);
        }
        music_phase_step();  // 127 - 124 = 3: below 4 ends the fade
        EXPECT_EQ(music_state.fade, 0);
        EXPECT_EQ(music_state.volume, 0);
        EXPECT_EQ(music_state.phase, 4);
        EXPECT_EQ(bgm_stored_volume(), 0) << "the music volume is 0";
        EXPECT_EQ(music_state.track, 77) << "the track is not stopped for another";
        music_phase_step();
        EXPECT_EQ(music_state.phase, 0);
    });
}

TEST_F(SoundTest, MusicLevelSetsTheMusicVolume) {
    on_console([&] {
        // Sixteen per level up to 7 (112). Level 8 would be 128 and is held at 127, as are 9 and
        // 10.
        const int kVolumes[] = {0, 16, 32, 48, 64, 80, 96, 112, 127, 127, 127};
        for (int level = 0; level <= 10; ++level) {
            engine_records.current_options.bytes[49] = uint8_t(level);
            music_stereo_apply();
            EXPECT_EQ(bgm_stored_volume(), kVolumes[level]) << "level " << level;
        }
        engine_records.current_options.bytes[kOptionMono] = 1;
        music_stereo_apply();
        EXPECT_EQ(music_state.mono, 1);
    });
}

TEST_F(SoundTest, ResetClearsTheMusicFlags) {
    on_console([&] {
        // A start followed by a pause leaves the flags set, so the zeros below come from the
        // reset.
        music_request(1, 3);
        music_request(2, 0);
        music_state_reset();
        EXPECT_EQ(music_state.state, 0);
        EXPECT_EQ(music_state.phase, 0);
        EXPECT_EQ(music_state.paused, 0);
        EXPECT_EQ(music_state.playing, 0);
        music_phase_step();  // no track started: nothing runs
        EXPECT_EQ(music_state.phase, 0);
    });
}

}  // namespace
}  // namespace galvo
