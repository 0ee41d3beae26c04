// The screen overlay: the alpha's course over delay and frames, the effect
// volume and music gain following it pass by pass and restored after it, the
// mended delay of 0 and refused 0 frames, the rectangle drawn over every other
// layer, and the life from start-up to shutdown.
#include "shell/graphics/fade_overlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/bgm_internal.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/shell_reset.h"

namespace {

using namespace gtest_support;

// What the mixer keeps for an effect volume of v (0-128) at master volume 1.
int se_out(int v) { return v * 258 > 32768 ? 32768 : v * 258; }

struct Pass {
    int32_t alpha;
    int se;
    float gain;
    int32_t fading;
};

// One overlay update per pass; what the overlay and the sound show after it.
std::vector<Pass> passes(int n) {
    std::vector<Pass> out;
    for (int i = 0; i < n; ++i) {
        overlay_update();
        out.push_back({overlay_object()->alpha.value, se_output_volume(), bgm_state().scale, overlay_is_fading()});
    }
    return out;
}

void fresh_overlay() {
    overlay_reset();
    sound_api_master_reset();
    se_reset();
    bgm_reset();
    overlay_init();
    overlay_set_rect(0, 0, 480, 272);
}

// While the alpha moves, each pass sets the sound from the alpha it starts
// with; the first pass after the movement puts the sound back to full.
void expect_sound_follows(int32_t alpha_before, const std::vector<Pass>& course) {
    bool was_fading = overlay_object() != nullptr;  // the caller started a fade
    bool restored = false;
    for (size_t i = 0; i < course.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "pass " << i + 1);
        const Pass& p = course[i];
        if (was_fading) {
            EXPECT_EQ(p.se, se_out(127 - alpha_before / 2));
            EXPECT_FLOAT_EQ(p.gain, 1.0f - static_cast<float>(alpha_before) / 255.0f);
        } else if (!restored) {
            EXPECT_EQ(p.se, se_out(128));
            EXPECT_FLOAT_EQ(p.gain, 1.0f);
            restored = true;
        }
        was_fading = p.fading != 0;
        alpha_before = p.alpha;
    }
    EXPECT_TRUE(restored) << "the sound was never put back";
}

TEST(FadeOverlay, AlphaAndSoundFollowEachOtherPassByPass) {
    struct Case {
        const char* name;
        uint32_t start;  // alpha the overlay holds first (set with overlay_set_colour)
        int32_t delay;
        uint32_t argb;
        int32_t frames;
        int passes;
        std::vector<std::pair<int, int32_t>> alpha_at;  // (pass, alpha after it)
        int last_fading_pass;
    };
    const Case cases[] = {
        {"to black at once", 0, 1, 0xFF000000, 30, 32, {{1, 8}, {2, 16}, {29, 232}, {30, 255}, {32, 255}}, 29},
        {"from black after 60", 0xFF000000, 60, 0x00000000, 30, 91,
         {{1, 255}, {59, 255}, {60, 247}, {88, 23}, {89, 0}, {91, 0}}, 88},
        // A delay of 0 starts like a delay of 1 instead of waiting for ever.
        {"delay 0", 0, 0, 0xFF000000, 2, 4, {{1, 127}, {2, 255}, {4, 255}}, 1},
        {"half way up", 0x40000000, 1, 0x80000000, 4, 6, {{1, 80}, {3, 112}, {4, 128}, {6, 128}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_pack({}, [&] {
            fresh_overlay();
            if (c.start != 0) {
                overlay_set_colour(c.start);
                passes(2);
            }
            ASSERT_EQ(overlay_object()->alpha.value, static_cast<int32_t>(c.start >> 24));
            overlay_start_fade(c.delay, c.argb, c.frames);
            EXPECT_EQ(overlay_is_fading(), 1);
            const std::vector<Pass> course = passes(c.passes);
            for (auto [pass, alpha] : c.alpha_at) EXPECT_EQ(course[pass - 1].alpha, alpha) << "pass " << pass;
            for (int i = 0; i < c.passes; ++i)
                EXPECT_EQ(course[i].fading, i + 1 <= c.last_fading_pass ? 1 : 0) << "pass " << i + 1;
            expect_sound_follows(static_cast<int32_t>(c.start >> 24), course);
            overlay_reset();
        });
    }
}

TEST(FadeOverlay, ZeroFramesAreRefusedWithoutMovingOrTouchingTheSound) {
    with_pack({}, [] {
        fresh_overlay();
        overlay_set_colour(0x60000000);
        passes(2);
        sound_api_se_volume(50);
        bgm_set_volume_scale(0.25f);
        overlay_start_fade(1, 0xFF0000FF, 0);
        EXPECT_EQ(overlay_is_fading(), 0);
        for (const Pass& p : passes(3)) {
            EXPECT_EQ(p.alpha, 0x60);
            EXPECT_EQ(p.se, se_out(50));
            EXPECT_FLOAT_EQ(p.gain, 0.25f);
        }
        overlay_reset();
    });
}

TEST(FadeOverlay, CoversItsRectangleOverEveryLayerAndVanishesAtZero) {
    with_pack({}, [] {
        fresh_overlay();
        CSharedRef<CSpriteMng> m;
        overlay_set_rect(100, 50, 40, 30);
        // A white rectangle on layer 9 under the overlay.
        auto* under = static_cast<SprRectFlat*>(m->GetPrimCursor());
        const auto draw_frame = [&](bool with_under) {
            begin_target();
            if (with_under) {
                under = static_cast<SprRectFlat*>(m->GetPrimCursor());
                under->head = spr_header(kSprRectFlat, -1);
                under->head.blend = kSprBlendOff;
                under->x = 0, under->y = 0, under->w = 480, under->h = 272;
                under->color = 0xFFFFFFFF;
                const int32_t layer = 9;
                m->SetPrimBuffer(&layer, under + 1, 1);
            }
            overlay_update();
            overlay_draw();
            m->DrawAll();
            m->ResetTags();
        };
        overlay_start_fade(1, 0xFF0000FF, 1);
        draw_frame(true);
        EXPECT_EQ(pixel(110, 60), 0xFF0000FFu);
        EXPECT_EQ(pixel(139, 79), 0xFF0000FFu);
        EXPECT_EQ(pixel(140, 60), 0xFFFFFFFFu);  // outside the rectangle
        EXPECT_EQ(pixel(99, 60), 0xFFFFFFFFu);
        draw_frame(false);  // the screen stays covered after the fade
        EXPECT_EQ(pixel(110, 60), 0xFF0000FFu);
        overlay_start_fade(1, 0x000000FF, 1);
        draw_frame(true);  // at alpha 0 the picture under it shows again
        EXPECT_EQ(pixel(110, 60), 0xFFFFFFFFu);
        overlay_reset();
    });
}

TEST(FadeOverlay, NothingHappensWithoutAnOverlayAndShutdownMidFadeLeavesNoneBehind) {
    with_pack({}, [] {
        overlay_reset();
        overlay_update();
        overlay_draw();
        overlay_set_rect(0, 0, 480, 272);
        overlay_start_fade(1, 0xFF000000, 10);
        EXPECT_EQ(overlay_object(), nullptr);
        EXPECT_EQ(overlay_is_fading(), 0);

        fresh_overlay();
        overlay_start_fade(1, 0xFF000000, 10);
        passes(3);
        overlay_shutdown();  // the list stays, without the overlay or its alpha
        overlay_update();
        overlay_draw();
        EXPECT_EQ(overlay_is_fading(), 0);
        overlay_init();  // a later graphics start-up: a fresh overlay at rest
        const std::vector<Pass> course = passes(2);
        EXPECT_EQ(course.back().alpha, 0);
        EXPECT_EQ(course.back().fading, 0);
        overlay_reset();
    });
}

}  // namespace
