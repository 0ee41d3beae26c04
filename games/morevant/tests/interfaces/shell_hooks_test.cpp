// The module's versions of shell hooks and the port's hooks for the shell:
// the score from the game's digits, the music start's remap, the scene
// creation that stops the music before the end-of-play save, the
// console-style sound entries, the settings-save request and the title's
// hidden mode.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "console/graphics/display.h"
#include "games/morevant/interfaces/result_evaluator.h"
#include "games/morevant/interfaces/sound_start.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;

// The plain tests call the hooks directly; those that need sound or a scene manager do their work
// inside a running console. A started track is taken up by the music thread some frames later, so
// a test waits for it through the two helpers below before it relies on what plays.
class ShellHooksTest : public morevant_test::InterfacesTest {
protected:
    // The module's sound on the test disc.
    void with_sound(const std::function<void()>& body) {
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        harness::run_console(c, [&] {
            load_system_modules();
            game_interface_attach();
            // An ASSERT returns from the lambda it stands in. A failure here skips the body and
            // the two calls after it, leaving the detach to the fixture's TearDown, while a failed
            // ASSERT inside the body ends just the body, and the music stop and detach still run.
            ASSERT_EQ(psx_sound_start(), 0);
            body();
            sound_api_bgm_stop();
            game_interface_detach();
        });
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
    }
    // The track the music thread takes up within a second.
    static int track_started() {
        // A negative track means none has been taken up, and after 60 frames that value is
        // returned as it is. While an earlier track is still reported the loop ends at once with
        // the old number, so a change of track needs track_reached instead.
        for (int i = 0; i < 60 && bgm_thread_track() < 0; ++i) frames(1);
        return bgm_thread_track();
    }
    // Whether the music thread is on the track within a second.
    static bool track_reached(int track) {
        for (int i = 0; i < 60 && bgm_thread_track() != track; ++i) frames(1);
        return bgm_thread_track() == track;
    }
};

TEST_F(ShellHooksTest, TheScoreIsTheGamesEightDigits) {
    struct Row {
        uint8_t digits[8];
        int32_t player;
        uint32_t score;
    };
    // The first digit is the highest, so 0 0 1 2 3 4 5 6 reads as 123456. The result is capped at
    // 99999990: 99999989 passes unchanged and 99999999 comes down to the cap. With local player 1
    // the same digits give 0.
    const Row rows[] = {
        {{0, 0, 1, 2, 3, 4, 5, 6}, 0, 123456},
        {{9, 9, 9, 9, 9, 9, 8, 9}, 0, 99999989},
        {{9, 9, 9, 9, 9, 9, 9, 0}, 0, 99999990},
        {{9, 9, 9, 9, 9, 9, 9, 9}, 0, 99999990},
        {{0, 0, 1, 2, 3, 4, 5, 6}, 1, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    CResultEvaluator* e = create_result_evaluator();
    ASSERT_NE(e, nullptr);
    for (const Row& row : rows) {
        for (int i = 0; i < 8; ++i) *wram7e(0x0293u + i) = row.digits[i];
        sd->localPlayer = row.player;
        EXPECT_EQ(e->parse_score(), row.score) << row.digits[7] << " player " << row.player;
    }
    delete e;
}

TEST_F(ShellHooksTest, TheRemapReplacesThreeTracksWhileTheFlagIsOne) {
    // With the flag at 1, tracks 0, 3 and 4 become 20, 21 and 22, and tracks 1 and 20 stay as they
    // are. A flag of 2 remaps nothing: the test is for the value one, not for nonzero.
    const int32_t rows[][3] = {
        // flag, track, played
        {0, 3, 3},  {0, 0, 0},  {1, 0, 20}, {1, 3, 21}, {1, 4, 22},
        {1, 20, 20}, {0, 20, 20}, {1, 1, 1},  {2, 3, 3},
    };
    for (const auto& row : rows) {
        bgm_remap_set(row[0]);
        EXPECT_EQ(bgm_remapped_track(row[1]), row[2]) << "flag " << row[0] << " track " << row[1];
    }
    // The last row left the flag at 2, so the 1 returned here is the newly stored value, cut from
    // 0x101.
    EXPECT_EQ(bgm_remap_set(0x101), 1) << "the low byte";
    EXPECT_EQ(bgm_remap_flag(), 1);
}

TEST_F(ShellHooksTest, TheMusicStartPlaysTheRemappedTrackOfTheModulesFile) {
    with_sound([] {
        bgm_remap_set(1);
        ASSERT_EQ(bgm_play(3, nullptr, 0), 0);
        EXPECT_EQ(track_started(), 21);
        bgm_remap_set(0);
        ASSERT_EQ(sound_api_bgm_play(4), 0) << "the sound API's start goes through it too";
        // Track 21 from the first start may still be reported here, so this waits for the number 4
        // itself.
        EXPECT_TRUE(track_reached(4));
        // Tracks count from 0, so 22, the highest the remap yields, is the last valid one and 23
        // is refused.
        EXPECT_EQ(bgm_play(23, nullptr, 0), -1) << "past the module's 23 tracks";
    });
}

// A scene that stays open (the manager keeps its object).
class CStayScene : public CScene {
public:
    int32_t Update() override { return 0; }
    void Draw() override {}
    void Terminate() override {}
};
CScene* make_stay(int32_t) { return new CStayScene(); }

TEST_F(ShellHooksTest, TheEndOfPlaySaveSceneStopsTheMusicBeforeItOpens) {
    with_sound([] {
        // The factory table outlives this test's scene manager, so the previous factory is kept
        // and put back at the end; otherwise later users of the table would get the stay scene.
        const SceneFactory kept = scene_factory_set(kSceneResultSave, make_stay);
        {
            CSceneManager m;
            ASSERT_EQ(bgm_play(1, nullptr, 0), 0);
            EXPECT_EQ(track_started(), 1);
            m.PushRequest(kSceneResultSave);
            EXPECT_EQ(m.CreateScene(), 1);
            EXPECT_EQ(m.Top(), 0) << "the scene opened";
            EXPECT_EQ(bgm_playing(), 0) << "the music stopped before it";

            ASSERT_EQ(bgm_play(2, nullptr, 0), 0);
            EXPECT_TRUE(track_reached(2));
            m.PushRequest(kSceneResultSave);
            // CreateScene returns 1 here as it did when the scene opened, so the return value
            // can't tell the two cases apart; the music still playing does.
            EXPECT_EQ(m.CreateScene(), 1);
            EXPECT_EQ(m.Top(), 0) << "its object exists: nothing is created";
            EXPECT_NE(bgm_playing(), 0) << "and the music plays on";
            m.PushRequest(kScenePause);
            scene_factory_set(kScenePause, make_stay);
            m.CreateScene();
            EXPECT_NE(bgm_playing(), 0) << "another scene leaves the music";
            m.ReleaseScenes();
        }
        scene_factory_set(kScenePause, scene_make_pause_menu);
        scene_factory_set(kSceneResultSave, kept);
    });
}

TEST_F(ShellHooksTest, TheSoundStartStartsTheShellsSoundAndTheKeyOffByMaskDoesNothing) {
    with_sound([] {
        EXPECT_TRUE(sound_initialised());
        ASSERT_GT(se_bank_loaded(kSeBankGame), 0);
        ASSERT_EQ(sound_api_se_play_on_voice(19, 7), 0);
        // Bit 19 of the mask names the voice just started. The call returns 0 like the
        // one-argument form below, so the voice's own record has to show which of them acted.
        EXPECT_EQ(psx_voice_key_off(0, 1u << 19), 0);
        EXPECT_EQ(se_voice(19).effect, 7) << "the voice sounds on";
        EXPECT_EQ(psx_voice_key_off(19), 0) << "the shell's key-off of one voice keys it off";
        EXPECT_EQ(se_voice(19).state, kSeVoiceFree);
    });
}

// The sequence and disc-audio entries, which the shell's layer maps onto its
// music player, are empty: a sequence started there plays no music, and
// the others leave a track playing as it plays.
TEST_F(ShellHooksTest, TheSequenceAndDiscAudioEntriesAreEmpty) {
    with_sound([] {
        // This comes before any bgm_play because the check needs a music thread that has taken up
        // no track; the 30 frames give a wrongly started one time to appear.
        EXPECT_EQ(psx_seq_play(3, 1, 1), 0);
        frames(30);
        EXPECT_EQ(bgm_thread_track(), -1) << "no music started";
        ASSERT_EQ(bgm_play(2, nullptr, 0), 0);
        ASSERT_TRUE(track_reached(2));
        psx_seq_pause();
        psx_seq_stop(2);
        psx_seq_volume(2, 0, 0);
        psx_cd_audio_volume(0, 0, 0);
        EXPECT_EQ(psx_seq_pair_call(2, 3), 0);
        // A stop or pause might take effect some frames late, so the track is checked after a
        // wait.
        frames(10);
        EXPECT_NE(bgm_playing(), 0) << "the track plays on";
        EXPECT_EQ(bgm_thread_track(), 2);
    });
}

TEST_F(ShellHooksTest, ASettingsSaveRequestBecomesTheSaveSceneOnTheNextStep) {
    harness::run_console([] {
        for (const int32_t auto_save : {1, 0}) {
            settings_set_auto_save(auto_save);
            request_settings_save();
            EXPECT_EQ(settings_save_pending, 1);
            CSceneManager* m = scene_manager();
            // Minus one stands both for no manager and for an empty request list, so the two count
            // as the same state in the comparisons below.
            const int32_t before = m != nullptr ? m->Request(0) : -1;
            settings_save_step();
            // The request is used up in both passes, even when the automatic save is off and no
            // scene follows.
            EXPECT_EQ(settings_save_pending, 0);
            // The manager is fetched again because there may have been none before the step.
            m = scene_manager();
            if (auto_save != 0) {
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->Request(0), kSceneSaveFirst);
                // The save scene's request is taken off so that the second step is checked against
                // an empty list; left there, it would look like a second save.
                m->PopRequest();
            } else {
                EXPECT_EQ(m != nullptr ? m->Request(0) : -1, before) << "no save without the automatic save";
            }
            settings_save_step();
            EXPECT_EQ(m != nullptr ? m->Request(0) : -1, -1) << "a request is taken once";
        }
        settings_set_auto_save(0);
    });
}

TEST_F(ShellHooksTest, EightPressesSetTheHiddenModeAndAMistakeOrAPauseStartsAgain) {
    // The check with no buttons is the release. Without it, two equal neighbours in the sequence
    // would count as one held button. Each press therefore takes two frames.
    auto press = [](uint16_t buttons) {
        hidden_mode_check(buttons);
        hidden_mode_check(0);
    };
    for (int i = 0; i < 8; ++i) press(kHiddenSequence[i]);
    EXPECT_EQ(hidden_mode.flag, 1);
    EXPECT_EQ(hidden_mode.position, 0);
    press(kHiddenSequence[0]);
    EXPECT_EQ(hidden_mode.position, 0) << "nothing happens once the flag is set";

    // The flag must be cleared along with the position, since a set flag stops the check from
    // following presses.
    hidden_mode = {};
    for (int i = 0; i < 7; ++i) press(kHiddenSequence[i]);
    EXPECT_EQ(hidden_mode.position, 7);
    press(0x0040);
    EXPECT_EQ(hidden_mode.position, 0) << "a wrong press after seven right ones";
    EXPECT_EQ(hidden_mode.flag, 0);

    hidden_mode = {};
    for (int i = 0; i < 3; ++i) press(kHiddenSequence[i]);
    // The release inside the third press is the first frame without a right press, so these 58
    // make 59 and the next check is the 60th, which clears the position.
    for (int f = 0; f < 58; ++f) hidden_mode_check(0);
    EXPECT_EQ(hidden_mode.position, 3) << "59 frames since the last right press";
    hidden_mode_check(0);
    EXPECT_EQ(hidden_mode.position, 0) << "the 60th frame without one";

    hidden_mode = {};
    hidden_mode_check(kHiddenSequence[0]);
    hidden_mode_check(kHiddenSequence[0]);
    EXPECT_EQ(hidden_mode.position, 1) << "a button held counts once";
}

TEST_F(ShellHooksTest, TheSelectorStepsWhileCheatFiveIsOn) {
    harness::run_console([&] {
        hidden_mode.selector = 4;
        hidden_mode.flag = 1;
        hidden_mode_step(1);
        EXPECT_EQ(hidden_mode.flag, 0) << "cheat 5 off: the flag follows it";
        EXPECT_EQ(hidden_mode.selector, 4);

        // These are switches 6 to 8, so 8 is the one turned on; it is the switch this test calls
        // cheat 5.
        const uint8_t unlocked[3] = {1, 1, 1}, on[3] = {0, 0, 1};
        set_cheats(unlocked, on);
        // Each row moves the selector by 2, up for direction 1 and down for -1 and also for 0. It
        // wraps within 16: 0 down gives 14, and 14 up gives 0. Odd values stay odd, as 13 to 11
        // shows.
        const int32_t rows[][4] = {
            // selector, mode cell, direction, new selector
            {0, 0, 1, 2}, {0, 0, -1, 14}, {14, 0, 1, 0}, {12, 1, 1, 14}, {13, 1, -1, 11}, {3, 1, 1, 5}, {2, 0, 0, 0},
        };
        for (const auto& row : rows) {
            hidden_mode.selector = row[0];
            hidden_selector_mode = static_cast<uint8_t>(row[1]);
            hidden_mode_step(row[2]);
            // The first step left the flag at 0, so the step itself has to raise it again now that
            // the switch is on.
            EXPECT_EQ(hidden_mode.flag, 1);
            EXPECT_EQ(hidden_mode.selector, row[3]) << row[0] << " " << row[1] << " " << row[2];
        }
    });
}

}  // namespace
