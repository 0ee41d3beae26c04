// The sound requests on the test disc's sound files: codes to effects and to
// music tracks, the volume options, the looping effects and their
// keep-alive, the stop codes, and codes past the table.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "console/graphics/display.h"
#include "games/vantrel/data/sound_banks.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using namespace vantrel;

// Stands in for the memory card's record. The sound code reaches it through card_record, so it has
// to last for the whole run.
uint8_t g_record[kCardRecordSize];

// The module's sound started on the test disc, volumes at full, nothing
// playing or flagged.
void run_with_sound(const std::function<void()>& body) {
    // Each call starts a console of its own, so no voice or track is carried over from one run to
    // the next.
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    harness::run_console(c, [&] {
        load_system_modules();
        game_interface_attach();
        std::memset(g_record, 0, sizeof g_record);
        // 8 is the full setting of both volume options.
        g_record[kCardMusicVolume] = g_record[kCardEffectVolume] = 8;
        card_record = g_record;
        music_variant = 0;
        std::memset(sound_playing, 0, sizeof sound_playing);
        loop_flags = 0;
        sound_start();
        // If the game's effect bank did not load, the lambda returns here and the body is not run.
        ASSERT_GT(se_bank_loaded(kSeBankGame), 0);
        body();
        card_record = nullptr;
    });
}

void frames(int n) {
    for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
}

// The track the music thread takes up, within a second.
int track_started() {
    // The music thread takes a request up some time after it is made, so this looks once a frame,
    // up to 60 times. It returns as soon as there is a track, and a negative number if none came.
    for (int i = 0; i < 60 && bgm_thread_track() < 0; ++i) frames(1);
    return bgm_thread_track();
}

TEST(SoundRequests, EffectCodesPlayTheirEffects) {
    // Pairs of code and effect. The effect can't be worked out from the code by one fixed offset:
    // 10 plays 9, but 12 plays 10 and 27 plays 13.
    const int cases[][2] = {{1, 0},  {2, 1},   {10, 9},  {12, 10}, {13, 11},
                            {14, 12}, {27, 13}, {32, 14}, {33, 15}, {34, 16}};
    run_with_sound([&] {
        for (const auto& c : cases) {
            sound_request(c[0]);
            EXPECT_EQ(se_is_playing(c[1]), 1) << "code " << c[0];
            EXPECT_EQ(sound_playing[c[0]], 1) << "code " << c[0];
            // Each effect is stopped before the next code, so every case starts with its own
            // effect silent.
            sound_stop_code(c[0]);
            EXPECT_EQ(se_is_playing(c[1]), 0) << "code " << c[0];
            EXPECT_EQ(sound_playing[c[0]], 0) << "code " << c[0];
        }
    });
}

TEST(SoundRequests, MusicCodesPlayTheirTracks) {
    // Code, variant and track. In these cases the track is the code less 17, so 26 gives 9, except
    // that variant 1 turns code 17 from track 0 to 10.
    const int cases[][3] = {{17, 0, 0}, {17, 1, 10}, {18, 0, 1}, {26, 0, 9}, {28, 0, 11}, {31, 1, 14}};
    for (const auto& c : cases) {
        run_with_sound([&] {
            music_variant = static_cast<uint8_t>(c[1]);
            sound_request(c[0]);
            EXPECT_EQ(track_started(), c[2]) << "code " << c[0] << " variant " << c[1];
            EXPECT_EQ(sound_playing[c[0]], 1);
            sound_request(16);
            EXPECT_EQ(sound_playing[c[0]], 0) << "code 16 clears the music flags";
            // Gives the music thread time to act, so a stop caused by code 16 would be seen.
            frames(2);
            EXPECT_EQ(bgm_thread_track(), c[2]) << "the track plays on";
        });
    }
}

TEST(SoundRequests, CodesPastTheTableAreBounded) {
    run_with_sound([] {
        // Going past 255 matters: a code cut down to a byte would turn 257 into 1 and start that
        // code's effect, which the checks below would notice.
        for (int code = 35; code <= 300; ++code) sound_request(code);
        sound_request(-1);
        const uint8_t none[kSoundCodes] = {};
        EXPECT_EQ(0, std::memcmp(none, sound_playing, sizeof none)) << "no flag for codes past the table";
        EXPECT_EQ(loop_flags, 0);
        for (int e = 0; e < kSeEffects; ++e) EXPECT_EQ(se_is_playing(e), 0) << e;
        frames(10);
        EXPECT_EQ(bgm_thread_track(), -1) << "no track past the module's fifteen";
        // Stop codes past the table must not change the flags either.
        for (int code = 35; code <= 255; ++code) sound_stop_code(code);
        EXPECT_EQ(0, std::memcmp(none, sound_playing, sizeof none));
    });
}

TEST(SoundRequests, VolumeOptionsScaleTheOutput) {
    // The option and the volume it stands for, option * 127 / 8 rounded down: 4 gives 63. Options
    // above 8 count as 8, so 12 gives 127.
    const int cases[][2] = {{8, 127}, {4, 63}, {0, 0}, {12, 127}};
    run_with_sound([&] {
        for (const auto& c : cases) {
            // The expected levels are read back after setting the volume directly, so the test
            // doesn't depend on how the mixer and the music store it.
            sound_api_se_volume(c[1]);
            const int expected_effects = se_output_volume();
            sound_api_bgm_volume(c[1]);
            const int expected_music = bgm_stored_volume();
            // Both volumes are moved to 1, a level no case asks for, so the requests below have to
            // set them again.
            sound_api_se_volume(1);
            sound_api_bgm_volume(1);
            g_record[kCardEffectVolume] = g_record[kCardMusicVolume] = static_cast<uint8_t>(c[0]);
            // The options take effect when a sound is requested, so one effect and one music track
            // are asked for.
            sound_request(2);
            sound_request(18);
            EXPECT_EQ(se_output_volume(), expected_effects) << "option " << c[0];
            EXPECT_EQ(bgm_stored_volume(), expected_music) << "option " << c[0];
        }
    });
}

TEST(SoundRequests, TheLoopingEffectsAreKeptAliveUntilStopped) {
    run_with_sound([] {
        sound_request(1);
        EXPECT_EQ(loop_flags, 0x01);
        // Stopping the effect directly leaves its loop flag set, and that flag is what makes the
        // keep-alive start it again.
        se_stop_effect(0);  // the effect ran out
        sound_keep_alive();
        EXPECT_EQ(se_is_playing(0), 1) << "started again";
        sound_request(11);
        EXPECT_EQ(se_is_playing(0), 0);
        sound_keep_alive();
        EXPECT_EQ(se_is_playing(0), 0) << "not restarted after code 11";

        sound_request(12);
        EXPECT_EQ(loop_flags, 0x10);
        sound_request(12);  // while it plays: stopped and started again
        // Counts the voices holding effect 10. Two would mean the second request had started
        // another copy over the first.
        int voices = 0;
        for (int v = 0; v < kSeVoices; ++v) voices += se_voice(v).effect == 10 ? 1 : 0;
        EXPECT_EQ(voices, 1);
        se_stop_effect(10);
        sound_keep_alive();
        EXPECT_EQ(se_is_playing(10), 1);
        sound_request(15);
        EXPECT_EQ(loop_flags, 0);
        EXPECT_EQ(se_is_playing(10), 1) << "code 15 leaves the sounds playing";
        // The loop flag is already clear, so this time the keep-alive must leave the effect
        // stopped.
        se_stop_effect(10);
        sound_keep_alive();
        EXPECT_EQ(se_is_playing(10), 0);
    });
}

TEST(SoundRequests, CodeZeroStopsTheEffectsAndLeavesTheMusic) {
    run_with_sound([] {
        sound_request(2);
        sound_request(13);
        sound_request(19);
        // Waits until the music has really started, so that the check after code 0 is made on a
        // playing track.
        EXPECT_EQ(track_started(), 2);
        sound_request(0);
        EXPECT_EQ(se_is_playing(1), 0);
        EXPECT_EQ(se_is_playing(11), 0);
        EXPECT_EQ(sound_playing[2] + sound_playing[13], 0);
        EXPECT_EQ(sound_playing[19], 1);
        EXPECT_EQ(bgm_thread_track(), 2);
    });
}

}  // namespace
