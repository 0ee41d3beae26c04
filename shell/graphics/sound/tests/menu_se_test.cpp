// The menus' sound player: the voice rotation, reserved voices, the volume
// every play sets, sounds the common bank does not hold, and stopping before
// and after the mixer has started.
#include <gtest/gtest.h>

#include "shell/graphics/sound/menu_se.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

void with_sound(void (*body)(CMenuSe&)) {
    const console::RunResult r = harness::run_console(sound_test::sound_disc(fake_game::sound_tables()), [&] {
        sound_test::start_sound();
        CSharedRef<CMenuSe> se;
        body(*se);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(MenuSe, RotatingPlaysVisitFiveVoices) {
    with_sound([](CMenuSe& se) {
        std::vector<int> voices;
        for (int i = 0; i < 6; ++i) {
            const int32_t voice = se.next_voice;
            EXPECT_EQ(se.Play(1, -1), 1);
            EXPECT_EQ(se_voice(voice).effect, 1);
            EXPECT_EQ(se_voice(voice).bank, kSeBankCommon);
            voices.push_back(voice);
        }
        EXPECT_EQ(voices, (std::vector<int>{3, 7, 11, 15, 19, 3}));
    });
}

TEST(MenuSe, AReservedVoiceMarkedBusyIsRefused) {
    with_sound([](CMenuSe& se) {
        se.reserved_busy[1] = 1;
        EXPECT_EQ(se.Play(2, 1), 0);
        EXPECT_EQ(se_voice(1).effect, -1);
        EXPECT_EQ(se.Play(2, 5), 1);  // not reserved: always plays
        EXPECT_EQ(se_voice(5).effect, 2);
        EXPECT_EQ(se.Play(2, 0), 1);
        se.reserved_busy[1] = 0;
    });
}

TEST(MenuSe, EveryPlaySetsTheEffectVolumeToFull) {
    with_sound([](CMenuSe& se) {
        se_set_volume(127);
        const int full = se_output_volume();
        se.SetVolume(20);  // another user's volume
        EXPECT_LT(se_output_volume(), full);
        EXPECT_EQ(se.Play(0, -1), 1);
        EXPECT_EQ(se_output_volume(), full);
    });
}

// Sounds 13-24 of the menus' table lie beyond the common bank's 12 entries:
// they play nothing, and neither the rotation nor the volume moves.
TEST(MenuSe, ASoundTheCommonBankDoesNotHoldPlaysNothing) {
    with_sound([](CMenuSe& se) {
        se.SetVolume(20);
        const int volume = se_output_volume();
        for (int32_t sound : {kCommonSeBankCount, 13, 17, 21, 24, 95, -1}) {
            for (int32_t voice : {-1, 0, 1, 2, 9}) {
                EXPECT_EQ(se.Play(sound, voice), 0) << sound << " on " << voice;
                EXPECT_EQ(se.next_voice, kMenuSeFirstVoice);
            }
        }
        for (int v = 0; v < kSeVoices; ++v) EXPECT_EQ(se_voice(v).effect, -1) << v;
        EXPECT_EQ(se_output_volume(), volume);
        EXPECT_EQ(menu_se_play(21), 0);
        EXPECT_EQ(menu_se_play(kCommonSeBankCount - 1), 1);  // the last entry plays
    });
}

TEST(MenuSe, StopAndFadeOut) {
    with_sound([](CMenuSe& se) {
        se.Play(1, -1);
        se.Play(1, 9);
        EXPECT_EQ(se.Stop(9), 1);
        EXPECT_EQ(se_voice(9).effect, -1);
        se.FadeOut(4, -1);
        EXPECT_EQ(se_voice(3).fade_mode, kSeFadeOut);
        EXPECT_EQ(se.Stop(-1), 1);
        EXPECT_EQ(se_voice(3).effect, -1);
    });
}

TEST(MenuSe, StopAllBeforeTheMixerHasStartedReturnsZero) {
    const console::RunResult r = harness::run_console([] {
        CSharedRef<CMenuSe> se;
        EXPECT_FALSE(se_initialised());
        EXPECT_EQ(se->Stop(-1), 0);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(MenuSe, TheRotationLivesAcrossUsesAndTheResetStartsItAgain) {
    with_sound([](CMenuSe&) {
        menu_se_play(1);
        {
            CSharedRef<CMenuSe> again;
            EXPECT_EQ(again->next_voice, 7);  // the module's own reference keeps the player
        }
        menu_se_reset();
        CSharedRef<CMenuSe> se;
        EXPECT_EQ(se->next_voice, kMenuSeFirstVoice);
    });
}

}  // namespace
