// The sound settings screen, opened by request over the fake game: holding a
// direction edits the cursor's volume a step a frame with a preview on the
// first held frame and every 15th after, decide stores both volumes and hands
// them to the sound API, back puts the sound API's masters back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "shell/graphics/menus/tests/settings_scene_probe.h"

namespace {

using namespace menu_test;

constexpr int32_t kBack = 0, kCursor = 1, kDecide = 2;
constexpr int kFullLevel = 258 * 127;  // the effect output at full volume and master 1.0

void stored_volumes(float bgm, float se) {
    settings_set_bgm_master_volume(bgm);
    settings_set_se_master_volume(se);
    sound_api_set_bgm_master_volume(bgm);
    sound_api_set_se_master_volume(se);
}

// Right held on the BGM row for 35 frames, released for one, held for two
// more, then decide: the level climbs 0.01 a frame; the preview (the effect
// output set to the BGM row's level) comes on hold frames 1, 16 and 31 and
// again at once after the release; the music's level and the SE master stay
// until decide.
TEST(SoundScene, HoldingRaisesTheLevelAndPreviewsEvery15Frames) {
    run_menus([] {
        stored_volumes(0.5f, 0.8f);
        sound_api_bgm_volume(100);
        const float music_before = bgm_output_volume();
        open_screen(kSceneSound, hold(ctrl::kRight, 0, 35, hold(ctrl::kRight, 36, 38, hold(ctrl::kCross, 38, 39))));
        const std::vector<Pass> in = input_passes();
        ASSERT_EQ(in.size(), 39u);

        std::vector<int> preview_frames;
        int previous_out = in[0].se_out;
        for (int n = 0; n < 35; ++n) {
            const Pass& p = in[static_cast<size_t>(n)];
            EXPECT_NEAR(p.bgm, 0.5 + 0.01 * (n + 1), 1e-5) << n;
            EXPECT_NEAR(p.se, 0.8, 1e-6) << n;
            EXPECT_LT(std::fabs(p.gauge[0] - 100.0 * p.bgm), 1.0) << n;
            EXPECT_LT(std::fabs(p.gauge[1] - 100.0 * p.se), 1.0) << n;
            EXPECT_NEAR(p.se_master, 0.8, 1e-6) << n;  // after the preview, the edited SE level
            EXPECT_NEAR(p.bgm_master, 0.5, 1e-6) << n;
            EXPECT_EQ(p.bgm_out, music_before) << n;
            if (n == 0 || p.se_out != previous_out) preview_frames.push_back(n + 1);
            if (n == 0 || p.se_out != previous_out) {
                EXPECT_LE(std::abs(p.se_out - static_cast<int>(kFullLevel * p.bgm)), 258) << n;
            }
            previous_out = p.se_out;
        }
        EXPECT_EQ(preview_frames, (std::vector<int>{1, 16, 31}));
        // Released for a frame: the level stays; held again: a preview at once.
        EXPECT_NEAR(in[35].bgm, in[34].bgm, 1e-7);
        EXPECT_EQ(in[35].se_out, in[34].se_out);
        EXPECT_NE(in[36].se_out, in[35].se_out);
        EXPECT_EQ(in[37].se_out, in[36].se_out);
        EXPECT_NEAR(in[37].bgm, 0.87, 1e-5);

        // Decide: both stored, the sound API's masters set, the music takes its new master.
        const Pass& d = in[38];
        EXPECT_EQ(d.step, kSettingsStepTearDown);
        EXPECT_NEAR(settings_bgm_master_volume(), 0.87, 1e-5);
        EXPECT_NEAR(settings_se_master_volume(), 0.8, 1e-6);
        EXPECT_NEAR(d.bgm_master, 0.87, 1e-5);
        EXPECT_NEAR(d.se_master, 0.8, 1e-6);
        EXPECT_NE(d.bgm_out, music_before);
        EXPECT_LE(std::fabs(d.bgm_out - 258.0 * 100 * d.bgm_master), 258.0);
        EXPECT_EQ(d.sounds, (std::vector<int32_t>{kDecide}));
        EXPECT_EQ(all_sounds(), (std::vector<int32_t>{kDecide}));  // the preview's entry is not in the bank
    });
}

// Back after editing the SE row: the stored volumes stay, the sound API's
// masters go back to them; while the SE level is edited, the SE master takes
// it only with each preview.
TEST(SoundScene, BackPutsTheMastersBack) {
    run_menus([] {
        stored_volumes(0.5f, 0.8f);
        sound_api_bgm_volume(100);
        const float music = bgm_output_volume();
        // Down to the SE row, left held for 20 frames, back.
        open_screen(kSceneSound, hold(ctrl::kDown, 0, 1, hold(ctrl::kLeft, 1, 21, hold(ctrl::kCircle, 21, 22))));
        const std::vector<Pass> in = input_passes();
        ASSERT_EQ(in.size(), 22u);
        EXPECT_EQ(in[0].cursor, kSoundRowSe);
        EXPECT_EQ(in[0].selected, kSoundRowSe);
        EXPECT_EQ(in[0].sounds, (std::vector<int32_t>{kCursor}));
        for (int n = 1; n <= 20; ++n) {
            const Pass& p = in[static_cast<size_t>(n)];
            EXPECT_NEAR(p.se, 0.8 - 0.01 * n, 1e-5) << n;
            EXPECT_NEAR(p.bgm, 0.5, 1e-6) << n;
            const float previewed = in[n >= 16 ? 16 : 1].se;  // hold frames 1 and 16
            EXPECT_NEAR(p.se_master, previewed, 1e-6) << n;
        }
        const Pass& b = in[21];
        EXPECT_EQ(b.step, kSettingsStepTearDown);
        EXPECT_NEAR(b.bgm_master, 0.5, 1e-6);
        EXPECT_NEAR(b.se_master, 0.8, 1e-6);
        EXPECT_EQ(b.bgm_out, music);
        EXPECT_EQ(b.sounds, (std::vector<int32_t>{kBack}));
        EXPECT_NEAR(settings_bgm_master_volume(), 0.5, 1e-6);
        EXPECT_NEAR(settings_se_master_volume(), 0.8, 1e-6);
        EXPECT_NEAR(sound_api_se_master_volume(), 0.8, 1e-6);
    });
}

// The rows and the edit follow the display's directions: on the rotated
// display left is next and down is increase. Previous and next both toggle
// the row, pressed or repeated.
TEST(SoundScene, DirectionsFollowTheDisplay) {
    const struct Case {
        int32_t mode;
        uint32_t previous, next, increase;
    } cases[] = {
        {0, ctrl::kUp, ctrl::kDown, ctrl::kRight},
        {2, ctrl::kRight, ctrl::kLeft, ctrl::kDown},
    };
    for (const Case& c : cases) {
        run_menus([&] {
            settings_set_display_mode(c.mode);
            stored_volumes(0.5f, 0.5f);
            // next; increase for 3 frames; previous; increase for 2 frames; decide.
            open_screen(kSceneSound,
                        hold(c.next, 0, 1,
                             hold(c.increase, 1, 4,
                                  hold(c.previous, 4, 5, hold(c.increase, 5, 7, hold(ctrl::kCross, 7, 8))))));
            const std::vector<Pass> in = input_passes();
            ASSERT_EQ(in.size(), 8u) << c.mode;
            EXPECT_EQ(in[0].cursor, kSoundRowSe) << c.mode;
            // The window is open around its centre, turned with the display.
            const std::vector<int32_t> frame(in[0].frame, in[0].frame + 4);
            EXPECT_EQ(frame, c.mode == 2 ? (std::vector<int32_t>{28, 89, 216, 150})
                                         : (std::vector<int32_t>{132, 41, 216, 150}));
            EXPECT_EQ(in[0].title, 8);
            EXPECT_EQ(in[0].title_width, 216);
            EXPECT_EQ(in[4].cursor, kSoundRowBgm) << c.mode;
            EXPECT_EQ(in[4].selected, kSoundRowBgm) << c.mode;
            EXPECT_NEAR(settings_se_master_volume(), 0.53, 1e-5) << c.mode;
            EXPECT_NEAR(settings_bgm_master_volume(), 0.52, 1e-5) << c.mode;
            EXPECT_EQ(all_sounds(), (std::vector<int32_t>{kCursor, kCursor, kDecide})) << c.mode;
        });
    }
}

// Both levels stay within 0.0 to 1.0, whatever is held or stored, and the
// gauges show 0 to 100.
TEST(SoundScene, LevelsStayWithinRange) {
    const struct Case {
        float stored;
        uint32_t button;
        int frames;
        float level;
        int32_t gauge;
    } cases[] = {
        {0.98f, ctrl::kRight, 5, 1.0f, 100},
        {1.0f, ctrl::kRight, 2, 1.0f, 100},
        {0.03f, ctrl::kLeft, 6, 0.0f, 0},
        {1.5f, 0, 1, 1.0f, 100},  // stored out of range
        {-0.2f, 0, 1, 0.0f, 0},
    };
    for (const Case& c : cases) {
        run_menus([&] {
            stored_volumes(c.stored, 0.5f);
            open_screen(kSceneSound, hold(c.button, 0, c.frames, hold(ctrl::kCross, c.frames, c.frames + 1)));
            const std::vector<Pass> in = input_passes();
            ASSERT_EQ(in.size(), static_cast<size_t>(c.frames + 1)) << c.stored;
            EXPECT_EQ(in[static_cast<size_t>(c.frames) - 1].bgm, c.level) << c.stored;
            EXPECT_EQ(in[static_cast<size_t>(c.frames) - 1].gauge[0], c.gauge) << c.stored;
            EXPECT_EQ(settings_bgm_master_volume(), c.level) << c.stored;
        });
    }
}

// The scene table's row 2 makes the sound settings screen, row 3 the display
// settings screen.
TEST(SettingsScenes, TheTableRowsMakeTheScreens) {
    for (int32_t id : {kSceneSound, kSceneDisplay}) {
        ASSERT_NE(scene_factory(id), nullptr) << id;
        std::unique_ptr<CScene> scene(scene_factory(id)(id));
        if (id == kSceneSound) {
            EXPECT_NE(dynamic_cast<CSoundScene*>(scene.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<CDisplayScene*>(scene.get()), nullptr);
        }
    }
}

}  // namespace
