// Type 32, the hit spark: its colours by variant and side, the random nudge,
// the five frames of the coloured sparks and the end of the plain ones.
#include <gtest/gtest.h>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/tests/effects/effects_guard.h"
#include "games/galvo/tests/effects/random_draws.h"

namespace galvo {
namespace {

using HitSparkTest = EffectsGuard;

// Spawns a type 32 object and fills in what its start reads, so it must be called before the first
// frame(). The variant lives in the effect fields and the side is given through the owner pointer.
// The position is in whole pixels, before the random nudge.
EffectObject& spark(uint8_t subtype, int8_t variant, int owner_side, int x = 100, int y = 60) {
    EffectObject& o = *EffectsGuard::spawn(32, subtype);
    effect_fields(&o).variant = variant;
    o.owner = &fighters[owner_side];
    o.set_x_px(x);
    o.set_y_px(y);
    return o;
}

TEST_F(HitSparkTest, ColouredSparksTakeTheSideOrVariantPalette) {
    struct Case {
        uint8_t subtype;
        int8_t variant;
        int side;
        // The value own_palette must have: 1 for sub-types 0-2 in these rows, 0 for 3 and 5.
        uint8_t override_on;
        // Compared only when override_on is 1, so the 0 in the plain rows is a filler. Variant 0
        // follows the side (11 for side 0, 14 for side 1), variant 1 gives 52 on both sides, and
        // variant 2 gives 11 even on side 1.
        int16_t palette;
    } const kCases[] = {
        {0, 0, 0, 1, 11}, {1, 0, 1, 1, 14}, {2, 0, 1, 1, 14}, {0, 1, 0, 1, 52}, {2, 1, 1, 1, 52},
        {1, 2, 1, 1, 11}, {3, 0, 1, 0, 0},  {5, 1, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        obj_pools_reset();
        EffectObject& o = spark(c.subtype, c.variant, c.side);
        // No coloured row expects 0, so a match shows that the start wrote the palette.
        o.palette = 0;
        frame();
        EXPECT_EQ(o.layer, 0);
        EXPECT_EQ(o.own_palette, c.override_on) << "sub-type " << int(c.subtype) << " variant " << int(c.variant);
        if (c.override_on) {
            EXPECT_EQ(o.palette, c.palette) << "sub-type " << int(c.subtype) << " variant " << int(c.variant) << " side "
                                            << c.side;
        }
    }
}

TEST_F(HitSparkTest, TheNudgeIsPickedByBitsTwoAndThreeOfOneDraw) {
    struct Case {
        int bits;
        int dx, dy;
    } const kCases[] = {{0, -2, 0}, {1, 2, -2}, {2, 0, 0}, {3, -2, 2}};
    for (const Case& c : kCases) {
        obj_pools_reset();
        // Picks a state by its outcome instead of a fixed seed. State 4, for example, has b = 12
        // >> 8 = 0 and draws 4, whose bits 2 and 3 read as 1, so the spark at 100, 60 must land at
        // 102, 58.
        random_state = state_for([&](uint8_t r) { return ((r >> 2) & 3) == c.bits; });
        uint16_t after = random_state;
        // draw_from advances its argument, so it works on a copy and leaves random_state for the
        // spark to draw from.
        draw_from(after);
        EffectObject& o = spark(0, 0, 0, 100, 60);
        frame();
        EXPECT_EQ(o.x_px(), 100 + c.dx) << "bits " << c.bits;
        EXPECT_EQ(o.y_px(), 60 + c.dy) << "bits " << c.bits;
        EXPECT_EQ(random_state, after) << "one draw";
    }
}

TEST_F(HitSparkTest, ColouredSparksShowFiveFramesTheThirdInPlainColoursThenEnd) {
    // Frames each image lasts; they add up to 19, the total checked after the loop.
    const int kDurations[] = {4, 4, 2, 4, 5};
    const int kPlain = 2;
    for (uint8_t sub = 0; sub <= 2; ++sub) {
        obj_pools_reset();
        EffectObject& o = spark(sub, 0, 0);
        frame();  // the start: the first frame loaded, not drawn
        EXPECT_FALSE(listed(o));
        int elapsed = 1;
        // The start frame already counts as the first of image 0's four, so that image begins at t
        // = 1 and is drawn three times. The loop then runs 3 + 4 + 2 + 4 + 5 = 18 frames, and with
        // the start elapsed reaches 19.
        for (int f = 0; f < 5; ++f)
            for (int t = f == 0 ? 1 : 0; t < kDurations[f]; ++t, ++elapsed) {
                frame();
                ASSERT_EQ(o.in_use, 1) << "sub-type " << int(sub) << " frame " << f;
                EXPECT_TRUE(listed(o)) << "sub-type " << int(sub) << " frame " << f;
                EXPECT_EQ(o.own_palette, f == kPlain ? 0 : 1) << "sub-type " << int(sub) << " frame " << f << " +" << t;
            }
        EXPECT_EQ(elapsed, 19);
        // Ending takes two frames: the 20th only changes state and keeps the record in use, the
        // 21st releases it.
        frame();  // the animation ends: the end state, not drawn
        EXPECT_FALSE(listed(o));
        EXPECT_EQ(o.in_use, 1);
        frame();  // the end state frees the record
        EXPECT_EQ(o.in_use, 0);
        // The pool was reset before this single spawn, so a full free count means nothing is left
        // behind.
        EXPECT_EQ(effect_free, kEffectCount);
    }
}

TEST_F(HitSparkTest, PlainSparksRunTheirAnimationInPlainColoursAndFreeThemselves) {
    for (uint8_t sub = 3; sub <= 5; ++sub) {
        obj_pools_reset();
        EffectObject& o = spark(sub, 0, 1);
        int drawn = 0;
        // The limit of 60 stops a spark that never ends from hanging the test; the in_use check
        // below then fails.
        for (int i = 0; i < 60 && o.in_use; ++i) {
            frame();
            // Frames that draw nothing are skipped, so the colour is checked only when the spark
            // is shown.
            if (listed(o)) {
                ++drawn;
                EXPECT_EQ(o.own_palette, 0);
            }
        }
        EXPECT_EQ(o.in_use, 0) << "sub-type " << int(sub);
        // Without this a spark that was never drawn would pass, as the colour check would never
        // run.
        EXPECT_GT(drawn, 0) << "sub-type " << int(sub);
    }
}

}  // namespace
}  // namespace galvo
