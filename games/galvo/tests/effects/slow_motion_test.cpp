// Type 56, the slow motion after a knock-out, and type 58, handed to
// character 10's module.
#include <gtest/gtest.h>

#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

using SlowMotionTest = EffectsGuard;

constexpr uint8_t kSlowMotion = 56;

TEST_F(SlowMotionTest, SubTypeZeroSlowsSixtyFramesByTwoOthers180ByThree) {
    struct Case {
        uint8_t subtype;
        // The period is expected in both slowmo_divider and slowmo_period.
        uint8_t frames, period;
    } const kCases[] = {{0, 60, 2}, {1, 180, 3}, {7, 180, 3}};
    for (const Case& c : kCases) {
        obj_pools_reset();
        // Cleared for each case, since sub-types 1 and 7 expect the same values and a leftover
        // from one would pass for the other.
        slowmo_frames = slowmo_divider = slowmo_period = 0;
        EffectObject& o = *spawn(kSlowMotion, c.subtype);
        effect_fields(&o).variant = 1;
        o.owner = &fighters[1];
        // A wait for this count would leave slowmo_frames at 0 after the single frame below.
        fighters[1].hit_stop = 9;  // variant 1 does not wait
        frame();
        EXPECT_EQ(slowmo_frames, c.frames) << "sub-type " << int(c.subtype);
        EXPECT_EQ(slowmo_divider, c.period);
        EXPECT_EQ(slowmo_period, c.period);
        EXPECT_EQ(o.in_use, 0) << "it ends in the frame it sets the slow motion";
    }
}

TEST_F(SlowMotionTest, VariantZeroWaitsForItsFightersHitStop) {
    EffectObject& o = *spawn(kSlowMotion, 0);
    effect_fields(&o).variant = 0;
    o.owner = &fighters[0];
    fighters[0].hit_stop = 3;
    // The test lowers the hit stop itself, after each frame. The object sees 3, 2 and 1 and waits,
    // then sees 0 in the fourth frame, where it sets the slow motion and ends.
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(slowmo_frames, 0);
        EXPECT_EQ(o.in_use, 1);
        --fighters[0].hit_stop;
    }
    frame();
    EXPECT_EQ(slowmo_frames, 60);
    EXPECT_EQ(o.in_use, 0);
}

TEST_F(SlowMotionTest, UntimedTrainingAndSpecialStagesHaveNone) {
    struct Case {
        // Play kind 3 with dummy action 0 is untimed training and gets no slow motion; the same
        // kind with action 1 does. The special stage flag rules it out in ordinary play too.
        uint8_t play_kind, dummy_action, special;
        bool slows;
    } const kCases[] = {{3, 0, 0, false}, {3, 1, 0, true}, {0, 0, 1, false}, {0, 0, 0, true}};
    for (const Case& c : kCases) {
        obj_pools_reset();
        play_kind = c.play_kind;
        training_dummy_action = c.dummy_action;
        run_state.special_stage = c.special;
        slowmo_frames = 0;
        // Raised beforehand because the two outcomes differ here: a refused slow motion clears it,
        // a granted one leaves it at 1.
        slowmo_pending = 1;
        EffectObject& o = *spawn(kSlowMotion, 0);
        // Variant 1 skips the hit stop wait, so one frame is enough to settle each case.
        effect_fields(&o).variant = 1;
        frame();
        EXPECT_EQ(slowmo_frames, c.slows ? 60 : 0) << "play " << int(c.play_kind) << " special " << int(c.special);
        EXPECT_EQ(slowmo_pending, c.slows ? 1 : 0);
        EXPECT_EQ(o.in_use, 0);
    }
}

// Type 58 runs character 10's victory object: its start places it at the
// height of 117 in the owner's sprite bank, 133 + side.
TEST_F(SlowMotionTest, TypeFiftyEightRunsCharacterTensVictoryObject) {
    EffectObject& o = *spawn(58, 1);
    o.owner = &fighters[1];
    frame();
    EXPECT_EQ(o.state, 1);
    // The owner is side 1, so the bank is 133 + 1.
    EXPECT_EQ(o.bank, 134);
    EXPECT_EQ(o.y_px(), 117);
}

}  // namespace
}  // namespace galvo
