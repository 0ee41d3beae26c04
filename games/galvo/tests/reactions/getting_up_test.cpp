// Down, rising and dizziness after a flight, and action 10 (thrown) through
// to standing or to the knock-out.
#include <gtest/gtest.h>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

// Steps fighter 1 through getting up on a tiny animation table: each set entry points to the same
// variants, and each variant to frames_[0], so whichever animation the engine starts, it begins at
// a known frame.
class GettingUpTest : public ThrowsGuard {
protected:
    void SetUp() override {
        ThrowsGuard::SetUp();
        // The step functions take no argument; they work on current_fighter, so it has to be
        // fighter 1 before any of them runs.
        hot_state().current_fighter = &fighters[1];
        // Every animation of both sides starts at frame 0.
        for (uint32_t& v : variants_) v = console::Ref32<const FighterFrame>(&frames_[0]).raw();
        for (uint32_t& set : sets_) set = console::Ref32<const uint32_t>(variants_).raw();
        for (int side = 0; side < 2; ++side)
            hot_state().fighter_table[side].words[11] = console::Ref32<const uint32_t>(sets_).raw();
        // The frames are static and the tests change their durations and attributes, so each
        // set-up clears them before giving them 8 frames apiece.
        for (FighterFrame& fr : frames_) fr = FighterFrame{};
        for (FighterFrame& fr : frames_) fr.head.duration = 8;
        f().anim = frame(0);
        f().frame_timer() = 8;
        f().set_y_px(40);
        f().pad_driven = 1;
    }
    FighterRecord& f() { return fighters[1]; }
    const uint8_t* frame(int n) const { return reinterpret_cast<const uint8_t*>(&frames_[n]); }
    // Stood up: the standing action (0) at its walking step.
    bool standing() { return f().action() == 0 && f().step == 1; }
    static inline FighterFrame frames_[4];
    static inline uint32_t variants_[4];
    static inline uint32_t sets_[64];
};

TEST_F(GettingUpTest, DownThenRisingThenStanding) {
    f().step = 2;
    f().set_count(10);
    // A count of 10 lasts ten calls: nine leave the fighter down in step 2, the tenth moves him on
    // to rising.
    for (int n = 0; n < 9; ++n) down_step();
    EXPECT_EQ(f().step, 2);
    down_step();
    EXPECT_EQ(f().step, 3);
    EXPECT_EQ(f().effect_guard, 60);

    // The rising frame's event (a non-zero low byte) stands the fighter up.
    frames_[0].head.duration = 1;
    frames_[1].head.attribute = 0x0005;
    // With one frame left on the timer, a single rising_step ends frame 0 and reaches frame 1,
    // which carries the event.
    f().frame_timer() = 1;
    f().edition = 2;
    f().ground_invuln = 1;
    rising_step();
    EXPECT_TRUE(standing());
    EXPECT_EQ(f().ground_invuln, 0);
    EXPECT_GT(f().throw_protect, 0);
}

TEST_F(GettingUpTest, RisingDizzyGoesOnToTheDizzyStep) {
    frames_[1].head.attribute = 0x0005;
    f().frame_timer() = 1;
    f().step = 3;
    // The same event with a dizzy_timer still running leads to step 4 instead of standing, and
    // gives no throw protection.
    f().dizzy_timer = 60;
    rising_step();
    EXPECT_FALSE(standing());
    EXPECT_EQ(f().step, 4);
    EXPECT_EQ(f().throw_protect, 0);
}

TEST_F(GettingUpTest, MashingThreeTakesTheRestOfTheFrameOffTheDizziness) {
    f().edition = 1;  // attack buttons mash 1, a new direction 2
    f().step = 4;
    f().substep() = 0;
    dizzy_step();
    EXPECT_EQ(f().dizzy, 1);
    EXPECT_EQ(f().substep(), 1);

    // Set after the call that enters the dizziness, so that the countdown below starts from known
    // numbers.
    f().dizzy_timer = 100;
    f().anim = frame(0);
    f().frame_timer() = 8;
    dizzy_step();  // no mash
    EXPECT_EQ(f().dizzy_timer, 99);
    EXPECT_EQ(f().frame_timer(), 7);
    f().buttons_new = 0x2000;  // 2: not yet
    dizzy_step();
    EXPECT_EQ(f().mash, 2);
    EXPECT_EQ(f().dizzy_timer, 98);
    // This replaces the direction bit, so the step adds only the attack's 1 to the 2 already
    // there. The timer drops from 98 to 97 as usual, then loses the 6 left of the frame, giving
    // 91, and the mash starts again from 0.
    f().buttons_new = 0x0010;  // 3 in all: the frame's 6 frames left come off
    dizzy_step();
    EXPECT_EQ(f().mash, 0);
    EXPECT_EQ(f().dizzy_timer, 97 - 6);
    EXPECT_EQ(f().anim.get(), frame(1));  // the frame ended now

    f().buttons_new = 0;
    // With no button pressed, the timer's own last count ends the dizziness.
    f().dizzy_timer = 1;
    dizzy_step();
    EXPECT_EQ(f().dizzy, 0);
    EXPECT_TRUE(standing());
}

TEST_F(GettingUpTest, ADecidedRoundEndsTheDizziness) {
    f().step = 4;
    // Starts past the set-up sub-step, so this one call meets the decided round; fighter 1 is on
    // the losing side.
    f().substep() = 1;
    round_work.round_winner = 1;  // side 0 won
    f().dizzy = 1;
    dizzy_step();
    EXPECT_EQ(f().action(), 9);
    EXPECT_EQ(f().round_end_kind, 1);
    EXPECT_EQ(f().dizzy, 0);
}

TEST_F(GettingUpTest, ThrownFlightEndsDownOrKnockedOut) {
    const struct {
        int16_t vitality;
        // With 30 damage pending, 100 leaves 70 and the fighter lies down in step 2 of action 10;
        // 10 leaves -20, not clamped to 0, and he goes to phase 2.
        uint8_t phase, action, step;
    } cases[] = {{100, 1, 10, 2}, {10, 2, 1, 0}};
    for (const auto& c : cases) {
        // The first case leaves phase, step and vitality changed, so each case puts back the whole
        // start of the throw.
        f().phase() = 1;
        f().action() = 10;
        f().step = f().substep() = 0;
        f().throw_kind = 2;
        f().hit_stop = 3;
        f().vitality = f().vitality_seen = c.vitality;
        f().pending_damage = 30;
        f().set_y_px(40);
        f().anim = frame(0);
        int frames = 0;
        // Ends at the down step or at the change of phase, whichever the case brings; the limit
        // keeps a flight that never lands from hanging the test.
        while (f().step < 2 && f().phase() == 1 && frames < 400) {
            thrown_run();
            ++frames;
        }
        EXPECT_LT(frames, 400);
        EXPECT_EQ(f().phase(), c.phase) << c.vitality;
        EXPECT_EQ(f().action(), c.action) << c.vitality;
        EXPECT_EQ(f().step, c.step) << c.vitality;
        EXPECT_EQ(f().vitality, c.vitality - 30);
        EXPECT_EQ(f().flying, 0);
        // Only a survivor gets the count that down_step then runs off.
        if (c.phase == 1) { EXPECT_EQ(f().count(), 10); }
    }
}

}  // namespace
}  // namespace galvo
