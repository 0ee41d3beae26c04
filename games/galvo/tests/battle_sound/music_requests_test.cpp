// The battle's music requests: the music track table, each stage's music,
// code 0 and codes without a track, the track a sound replaces, stop and fade.
#include "games/galvo/engine/battle_sound/music_requests.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/battle_sound/battle_sound_guard.h"

namespace galvo {
namespace {

// Music requests go from a code to a track number and from there to an index one lower, which the
// music state keeps in a byte. The first two tests check the tables behind this. The others make
// requests inside on_console and read music_state and the sound queue. Stage music takes the same
// path, starting from the run's stage.
TEST(MusicTrackTable, CodesGiveTheirStreamTracks) {
    // Rows of (first code, last code, track of the first code); tracks count
    // up with the codes inside a row, and every code outside the rows has none.
    struct Row {
        // For example, the row 24 to 31 starts at track 22, so code 31 gives 22 + (31 - 24) = 29.
        int first, last, track;
    } const kRows[] = {{1, 17, 1}, {19, 22, 18}, {24, 31, 22}, {52, 53, 30}, {121, 132, 32}, {140, 141, 44}};
    int expected[144] = {};
    for (const Row& r : kRows)
        for (int c = r.first; c <= r.last; ++c) expected[c] = r.track + (c - r.first);
    for (int code = 0; code < 144; ++code) EXPECT_EQ(music_track_of(code), expected[code]) << "code " << code;
    EXPECT_EQ(expected[18], 0);
    EXPECT_EQ(expected[23], 0);
    EXPECT_EQ(music_track_of(132), 43);
    EXPECT_EQ(music_track_of(141), 45);
    for (int code : {144, 200, 65535, -1}) EXPECT_EQ(music_track_of(code), 0) << "code " << code << " uses entry 0";
}

TEST(StageMusicTable, EachStageHasItsMusicCode) {
    // Stages 3 and 4 have codes 5 and 4, stages 8 to 11 are out of order too, and the last three
    // share code 13, so the code cannot be worked out from the stage number.
    const uint8_t kExpected[15] = {1, 2, 3, 5, 4, 6, 7, 8, 12, 11, 9, 10, 13, 13, 13};
    for (int s = 0; s < 15; ++s) EXPECT_EQ(kStageMusic[s], kExpected[s]) << "stage " << s;
}

TEST_F(BattleSoundTest, MusicPlayAsksForTheTrackIndexOfItsCode) {
    struct Case {
        int code;
        int index;  // track - 1, as the music request's byte keeps it
    } const kCases[] = {{1, 0}, {17, 16}, {19, 17}, {31, 28}, {52, 29}, {121, 31}, {132, 42}, {141, 44}};
    on_console([&] {
        for (const Case& c : kCases) {
            // 0xEE is above the highest index, 44 for track 45, so a request that wrote nothing
            // would be noticed.
            music_state.disc_entry = 0xEE;
            music_state.playing = 0;
            music_play(c.code);
            EXPECT_EQ(music_state.disc_entry, c.index) << "code " << c.code;
            EXPECT_EQ(music_state.playing, 1);
        }
        music_play_forward(24);
        EXPECT_EQ(music_state.disc_entry, 21) << "the second entry point";
    });
}

TEST_F(BattleSoundTest, CodeZeroStopsTheMusicAndCodesWithoutATrackAskForIndex65535) {
    on_console([&] {
        music_play(5);
        ASSERT_EQ(music_state.playing, 1);
        // Code 0 has no track either, but it is handled as a stop, unlike the codes below that
        // merely lack one.
        music_play(0);
        EXPECT_EQ(music_state.playing, 0) << "code 0 stops";
        EXPECT_EQ(music_state.phase, 4);
        for (int code : {144, 18, 100}) {
            music_state.track = -1;
            music_play(code);
            EXPECT_EQ(music_state.playing, 1) << "code " << code << " is a start, not a stop";
            // Track 0 minus 1 wraps to 65535 in 16 bits, and the byte keeps its low half, 0xFF.
            EXPECT_EQ(music_state.disc_entry, 0xFF) << "index 65535, code " << code;
            EXPECT_EQ(music_state.track, -1) << "which has no track, code " << code;
        }
    });
}

TEST_F(BattleSoundTest, WithTheBankFlagTrackTwentyBecomesSound143AndTheMusicRunsOn) {
    on_console([&] {
        music_play(3);
        const uint8_t entry = music_state.disc_entry;
        load_common_sound_banks();
        // The flag is bit 1, so mode 2 has it set and mode 1 does not. Code 21 is track 18 + (21 -
        // 19) = 20, hence index 19 when it streams.
        sound_bank_mode = 2;
        music_play(21);
        EXPECT_EQ(queued_effects(14), 1) << "sound 143 (effect 14) queued in the music's place";
        EXPECT_EQ(music_state.disc_entry, entry) << "the current music is left running";
        EXPECT_EQ(music_state.playing, 1);
        sound_bank_mode = 1;  // bit 1 clear: track 20 streams
        music_play(21);
        EXPECT_EQ(music_state.disc_entry, 19);
        // The queue is not cleared between the two requests, so a count still at 1 means that the
        // second added nothing.
        EXPECT_EQ(queued_effects(14), 1) << "no second sound";
    });
}

TEST_F(BattleSoundTest, StageMusicPlaysTheStagesCode) {
    on_console([&] {
        // Stage 3's code 5 is track 5, stage 8's 12 track 12, stages 12-14
        // code 13, track 13.
        const int kCases[][2] = {{0, 0}, {3, 4}, {4, 3}, {8, 11}, {11, 9}, {12, 12}, {14, 12}};
        for (const auto& c : kCases) {
            run_state.stage = uint16_t(c[0]);
            music_state.disc_entry = 0xEE;
            stage_music_play();
            EXPECT_EQ(music_state.disc_entry, c[1]) << "stage " << c[0];
        }
        // Stage 15 is one past the 15 entries of the table; the request leaves the marker in
        // place.
        run_state.stage = 15;
        music_state.disc_entry = 0xEE;
        stage_music_play();
        EXPECT_EQ(music_state.disc_entry, 0xEE) << "no stage 15";
    });
}

TEST_F(BattleSoundTest, StopAndFadeOutAskTheMusicService) {
    on_console([&] {
        music_play(2);
        music_fade_out();
        EXPECT_EQ(music_state.fade, 1);
        EXPECT_EQ(music_state.fade_rate, 2) << "speed 2";
        // The stop is made while the fade is running and has to end both, or the fade flag would
        // outlast the music.
        music_stop();
        EXPECT_EQ(music_state.playing, 0);
        EXPECT_EQ(music_state.fade, 0);
    });
}

}  // namespace
}  // namespace galvo
