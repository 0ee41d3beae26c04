// The sound back end on the test disc's sound files: effects on the voices of
// the voice table and their owners, the stop groups, effect numbers past the
// tables, the music commands (track request + 2, the rule for request 11
// during track 13, the variant tracks) and the volume options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/tests/sound_pads_fixture.h"
#include "shell/platform/sound/sound_api.h"

namespace {

using namespace mira2;
using mira2_test::SoundPadsTest;

// Drives the sound back end through its commands, and in places through the request ring, and
// checks the result at both ends: the game's own words (music_track, voice_owner, the options
// block) and what the platform's mixer and music thread report. Each test body runs inside
// run_with_sound, which starts the sound first and stops it with command 215 afterwards. The music
// thread follows music_track with a delay, so tests wait some frames before they read its track.
class SoundBackEnd : public SoundPadsTest {};

const uint8_t* owners() { return game_state.sound_pads.voice_owner; }

TEST_F(SoundBackEnd, EffectsPlayOnTheirVoicesAndOwnTheVoiceWhenMarked) {
    // An owner of 0 means the effect leaves its voice unowned. Voices 19 and 23 come up twice,
    // with different effects, so a later case also has to replace what an earlier one left
    // playing.
    const struct {
        int effect, voice, owner;
    } cases[] = {
        {1, 15, 0}, {4, 23, 4}, {0, 16, 0}, {7, 14, 0}, {8, 23, 8}, {31, 19, 31},
        {41, 2, 41}, {51, 0, 0}, {52, 1, 52}, {55, 19, 0}, {56, 18, 0},
    };
    run_with_sound([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "effect " << c.effect);
            // The 99s make sure that a 0 found afterwards was written by the start and not left
            // over from the fixture's clearing.
            game_state.sound_pads.voice_owner[c.voice] = 99;
            game_state.sound_pads.voice_second[c.voice] = 99;
            // Restarts the log for each case; without it the second case on voice 23 would count
            // two key-ons.
            console::test::keep_logs(true);
            sound_effect_command(c.effect);
            EXPECT_EQ(se_voice(c.voice).effect, c.effect);
            EXPECT_EQ(key_ons(c.voice), 1);
            EXPECT_EQ(owners()[c.voice], c.owner);
            EXPECT_EQ(game_state.sound_pads.voice_second[c.voice], 0);
        }
    });
}

TEST_F(SoundBackEnd, RequestThirtySevenPlaysEffectFourOnVoiceTwentyThreeAsItsOwner) {
    run_with_sound([] {
        sound_request(34);
        sound_request(37);
        // One step is enough for both codes, since a frame takes up to two different requests.
        // They become effects 34 - 33 = 1 and 37 - 33 = 4.
        sound_requests_start();
        EXPECT_EQ(se_voice(15).effect, 1);
        EXPECT_EQ(owners()[15], 0);
        EXPECT_EQ(se_voice(23).effect, 4);
        EXPECT_EQ(owners()[23], 4);
    });
}

TEST_F(SoundBackEnd, StopGroupsStopTheirVoices) {
    const struct {
        const char* name;
        int request;
        std::vector<int> stopped;  // voices
        bool music_stops;
    } cases[] = {
        {"240: voices 1, 2, 18-23 and the music", 240, {1, 2, 18, 19, 20, 21, 22, 23}, true},
        {"241: effect 48's voice", 241, {18}, false},
        {"242: effect 49's voice", 242, {18}, false},
        {"244: effect 22's voice", 244, {23}, false},
        {"245: effects 11, 4, 13", 245, {22, 23, 20}, false},
        {"246: effect 53's voice", 246, {2}, false},
        {"247: effects 31 and 34", 247, {19, 18}, false},
    };
    run_with_sound([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            music_command(2);
            EXPECT_EQ(track_taken_up(), 4);
            // Every voice sounding, owned by a mark of the test's.
            for (int v = 0; v < 24; ++v) {
                // Giving each voice the effect of its own number makes a surviving voice easy to
                // recognise. It also shows that a group stops by voice: request 241 silences voice
                // 18 although effect 18, not 48, is playing there.
                sound_api_se_play_on_voice(v, v);
                game_state.sound_pads.voice_owner[v] = 77;
            }
            // Cleared after the 24 starts, so the key-offs counted below come from the request
            // alone.
            console::test::keep_logs(true);
            sound_request(c.request);
            sound_requests_start();
            for (int v = 0; v < 24; ++v) {
                const bool stop = std::find(c.stopped.begin(), c.stopped.end(), v) != c.stopped.end();
                EXPECT_EQ(se_voice(v).effect, stop ? -1 : v) << "voice " << v;
                EXPECT_EQ(key_offs(v), stop ? 1 : 0) << "voice " << v;
                EXPECT_EQ(owners()[v], stop ? 0 : 77) << "voice " << v;
            }
            EXPECT_EQ(music_track, c.music_stops ? -1 : 4);
            frames(3);
            EXPECT_EQ(bgm_thread_track(), c.music_stops ? -1 : 4);
            // The thread must be back at -1 before the next case. track_taken_up returns at the
            // first track that isn't negative, so a leftover 4 would pass for the new start.
            music_stop();
            frames(3);
        }
    });
}

TEST_F(SoundBackEnd, CommandTwoFifteenStopsEverythingAndTwoTwentyOnlyTheVoices) {
    run_with_sound([] {
        // Both commands silence all 24 voices. 215 also clears the owners and stops the music,
        // while 220 leaves the owner marks at 77 and track 7 playing.
        for (int command : {215, 220}) {
            SCOPED_TRACE(command);
            music_command(5);
            EXPECT_EQ(track_taken_up(), 7);
            for (int v = 0; v < 24; ++v) {
                sound_api_se_play_on_voice(v, v);
                game_state.sound_pads.voice_owner[v] = 77;
            }
            sound_effect_command(command);
            for (int v = 0; v < 24; ++v) {
                EXPECT_EQ(se_voice(v).effect, -1) << v;
                EXPECT_EQ(owners()[v], command == 215 ? 0 : 77) << v;
            }
            EXPECT_EQ(music_track, command == 215 ? -1 : 7);
            music_stop();
            frames(3);
        }
    });
}

TEST_F(SoundBackEnd, EffectNumbersPastTheTablesPlayNothing) {
    run_with_sound([] {
        console::test::keep_logs(true);
        // Requests 90-239 would be effects 57-206; the unnamed commands likewise.
        for (int request = 90; request <= 239; ++request) {
            sound_request(request);
            // Stepping after each push keeps the ring from filling: 150 requests pushed in one go
            // would overrun its 64 slots, and the rest would be dropped before the back end saw
            // them.
            sound_requests_start();
        }
        // 215 and 220 are left out because they are real commands; -1 tries the lower end and 57
        // is the first number past the last effect, 56.
        for (int command : {-1, 57, 206, 210, 216, 217, 218, 219, 221, 255, 1000}) sound_effect_command(command);
        for (int v = 0; v < 24; ++v) {
            EXPECT_EQ(key_ons(v), 0) << v;
            EXPECT_EQ(owners()[v], 0) << v;
        }
        EXPECT_EQ(tracks_started(), 0);
    });
}

TEST_F(SoundBackEnd, RequestElevenDuringTrackThirteenDoesNotRestartTheMusic) {
    run_with_sound([] {
        console::test::keep_logs(true);
        music_command(11);
        EXPECT_EQ(music_track, 13);
        EXPECT_EQ(track_taken_up(), 13);
        frames(2);
        EXPECT_EQ(tracks_started(), 1);
        music_command(11);
        frames(10);
        // Ten frames leave time for a second start to show in the log. music_track would read 13
        // either way, so the log has to decide.
        EXPECT_EQ(tracks_started(), 1) << "the playing track goes on";
        EXPECT_EQ(bgm_thread_track(), 13);
        music_command(12);  // another request does start
        EXPECT_EQ(music_track, 14);
        frames(10);
        EXPECT_EQ(bgm_thread_track(), 14);
        // By the plus-two rule request 0 would give track 2; it is ignored instead and 14 stays.
        music_command(0);
        EXPECT_EQ(music_track, 14) << "request 0 is nothing";
    });
}

TEST_F(SoundBackEnd, TheMusicVariantOptionPlaysItsTracksDuringAGame) {
    // A variant needs both flag 1 and play state 128: request 3 gives track 0 with both, but the
    // usual 3 + 2 = 5 when either is missing. Requests 2, 3 and 7 share track 0, and 8, 9, 15 and
    // 16 share track 1. Requests 1, 10 and 17 have no variant and keep the plus-two rule.
    const struct {
        int request, flags, play, track;
    } cases[] = {
        {3, 1, 128, 0},  {3, 1, 0, 5},   {3, 0, 128, 5},  {2, 1, 128, 0}, {7, 1, 128, 0},
        {8, 1, 128, 1},  {9, 1, 128, 1}, {15, 1, 128, 1}, {16, 1, 128, 1}, {1, 1, 128, 3},
        {10, 1, 128, 12}, {17, 1, 128, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << c.request << " flags " << c.flags << " play " << c.play);
        // Bit 0x80 is set in every case, so the case with flags 0 shows that this bit alone
        // doesn't select the variants.
        image_[kSaveFlags] = static_cast<uint8_t>(c.flags | 0x80);
        game_state.flow.play_state = static_cast<uint8_t>(c.play);
        run_with_sound([&] {
            music_command(c.request);
            EXPECT_EQ(music_track, c.track);
            EXPECT_EQ(track_taken_up(), c.track);
        });
    }
}

TEST_F(SoundBackEnd, VolumeOptionsHoldAcrossEffectAndMusicStarts) {
    // The volumes fit level * 127 / 8 rounded down, so 4 gives 508 / 8 = 63 and 1 gives 15. Level
    // 12 is past the top and is held at 127.
    const struct {
        int level, volume;
    } cases[] = {{8, 127}, {4, 63}, {1, 15}, {0, 0}, {12, 127}};
    EXPECT_EQ(volume_of_level(4), 63);
    run_with_sound([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level);
            EXPECT_EQ(volume_of_level(c.level), c.volume);
            // The expected readings come from setting the volume directly and asking the back end,
            // so the checks compare reading with reading and not with the 0-127 value.
            sound_api_se_volume(c.volume);
            const int effects = se_output_volume();
            sound_api_bgm_volume(c.volume);
            const int music = bgm_stored_volume();

            music_volume_set(c.level);
            effect_volume_set(c.level);
            // The level is kept as given: 12 reads back as 12 here and in the options block,
            // though its volume is capped.
            EXPECT_EQ(music_volume_get(), c.level);
            EXPECT_EQ(effect_volume_get(), c.level);
            EXPECT_EQ(image_[kSaveMusicVolume], c.level);
            EXPECT_EQ(image_[kSaveEffectVolume], c.level);
            EXPECT_EQ(se_output_volume(), effects);
            EXPECT_EQ(bgm_stored_volume(), music);
            // A start keeps the player's levels.
            sound_effect_command(4);
            music_command(4);
            EXPECT_EQ(se_output_volume(), effects);
            EXPECT_EQ(bgm_stored_volume(), music);
        }
    });
}

TEST_F(SoundBackEnd, SoundInitTakesTheVolumesOfTheOptionsBlock) {
    image_[kSaveMusicVolume] = 4;
    image_[kSaveEffectVolume] = 2;
    run_with_sound([] {
        sound_api_se_volume(127 * 2 / 8);
        const int effects = se_output_volume();
        sound_api_bgm_volume(63);
        const int music = bgm_stored_volume();
        // Both volumes go to the top first, so sound_init has to bring them down to levels 2 and 4
        // (31 and 63) for the readings to match.
        sound_api_se_volume(127);
        sound_api_bgm_volume(127);
        mira2::sound_init();
        EXPECT_EQ(se_output_volume(), effects);
        EXPECT_EQ(bgm_stored_volume(), music);
        xa_init();
        xa_step();
        EXPECT_EQ(bgm_stored_volume(), music) << "the disc-stream player starts nothing";
        EXPECT_EQ(bgm_thread_track(), -1);
    });
}

}  // namespace
