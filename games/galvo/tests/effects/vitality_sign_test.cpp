// Type 33, the low-vitality sign: its place, the vitality that starts the
// stage's danger music, untimed training, the knock-out, the text-cleared byte.
#include <gtest/gtest.h>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

using VitalitySignTest = EffectsGuard;

constexpr uint8_t kSign = 33;

// The danger music of stages 0-11 and the stream track of music codes 121-132.
constexpr int kDanger[12] = {121, 122, 123, 124, 125, 126, 127, 128, 132, 131, 129, 130};
// Maps codes 121-132 to tracks 32-43 in order, and holds only for that range. The stages do not
// follow code order at the end: stage 8 has code 132, hence track 43.
constexpr int track_of_danger(int code) { return code - 121 + 32; }

TEST_F(VitalitySignTest, TheSignIsFixedToTheScreenAtItsPlaceAndDrawnUntilTheTextIsCleared) {
    // Raised first, so that reading 0 after the frame shows the start cleared it. Raised again
    // later, it only hides the sign; the record stays in use.
    text_cleared = 1;
    EffectObject& o = *spawn(kSign);
    frame();
    EXPECT_EQ(text_cleared, 0) << "the start clears the byte";
    EXPECT_EQ(o.scroll_layer, 0xFF);
    EXPECT_EQ(o.layer, 1);
    EXPECT_EQ(o.x_px(), 192);
    EXPECT_EQ(o.y_px(), 199);
    frame();
    EXPECT_TRUE(listed(o));
    text_cleared = 1;
    frame();
    EXPECT_FALSE(listed(o));
    EXPECT_EQ(o.in_use, 1);
}

TEST_F(VitalitySignTest, SideZeroBelow48OrSideOneAt48OrLessStartsTheDangerMusic) {
    struct Case {
        // The two sides have different limits. Side 0 starts the music below 48, so 48 does not
        // and 47 does; side 1 starts it at 48 and not at 49. Either side is enough.
        int16_t v0, v1;
        bool starts;
    } const kCases[] = {
        {48, 144, false}, {47, 144, true}, {144, 48, true}, {144, 49, false}, {48, 49, false}, {0, 0, true},
    };
    on_console([&] {
        for (const Case& c : kCases) {
            obj_pools_reset();
            // A marker outside the values expected here (31-42), so an untouched entry can be told
            // from a started track.
            music_state.disc_entry = 0xEE;
            fighters[0].vitality = c.v0;
            fighters[1].vitality = c.v1;
            EffectObject& o = *spawn(kSign);
            frame();
            // The first frame is the sign's start; the vitality has taken effect by the second.
            frame();
            EXPECT_EQ(o.sub_state, c.starts ? 1 : 0) << c.v0 << " / " << c.v1;
            // The disc entry is one less than the track: stage 0 has code 121, track 32, entry 31.
            EXPECT_EQ(music_state.disc_entry, c.starts ? track_of_danger(kDanger[0]) - 1 : 0xEE) << c.v0 << " / " << c.v1;
        }
    });
}

TEST_F(VitalitySignTest, EachStagePlaysItsOwnDangerMusic) {
    on_console([&] {
        for (int stage = 0; stage < 12; ++stage) {
            obj_pools_reset();
            run_state.stage = uint16_t(stage);
            // Well under side 0's limit, so the stage alone decides what differs between the
            // passes.
            fighters[0].vitality = 10;
            EffectObject& o = *spawn(kSign);
            frame();
            frame();
            ASSERT_EQ(o.sub_state, 1);
            EXPECT_EQ(music_state.disc_entry, track_of_danger(kDanger[stage]) - 1) << "stage " << stage;
        }
    });
}

TEST_F(VitalitySignTest, UntimedTrainingNeverStartsTheMusic) {
    play_kind = 3;
    training_dummy_action = 0;  // training without the clock
    fighters[0].vitality = 1;
    EffectObject& o = *spawn(kSign);
    // More than the two frames that start the music in the other tests, at a vitality that would
    // start it there.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(o.sub_state, 0);
    EXPECT_TRUE(listed(o)) << "it is still drawn";
}

TEST_F(VitalitySignTest, AKnockOutTurnsTheSignBackToItsFirstImageForTheRestOfTheRound) {
    on_console([&] {
        fighters[1].vitality = 40;
        EffectObject& o = *spawn(kSign);
        frame();
        const uint16_t first = o.image;
        frame();
        ASSERT_EQ(o.sub_state, 1);
        // The two images alternate, 4 and 7 frames.
        int changes = 0;
        uint16_t last = o.image;
        // Two full loops of 11 frames with two changes each, so the count is 4 wherever in the
        // loop it begins.
        for (int i = 0; i < 22; ++i) {
            frame();
            if (o.image != last) ++changes, last = o.image;
        }
        EXPECT_EQ(changes, 4) << "22 frames of a 4 + 7 loop";
        // The knock-out is a vitality below zero; at 0 the sign still goes to phase 1, as the 0 /
        // 0 case above shows.
        fighters[0].vitality = -1;
        frame();
        EXPECT_EQ(o.sub_state, 2);
        EXPECT_EQ(o.image, first);
        // Longer than one 11-frame loop.
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(o.image, first) << "phase 2 does nothing more";
        EXPECT_EQ(o.in_use, 1) << "it stays until the pools are reset";
        EXPECT_TRUE(listed(o));
    });
}

}  // namespace
}  // namespace galvo
