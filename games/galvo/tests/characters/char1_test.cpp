// Character 1 through the round step and its routines: the throw's turn
// and step, the computer's throw facing, the hold's frames, the dive's
// rebound and stop at the wall, the rapid punches' drift and change of
// strength, the arms object, and the computer's rapid punches.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/char1/char1_moves.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

constexpr uint8_t kArmsType = 79, kDustType = 77;

class Char1Test : public BoutTest {
protected:
    void begin(int16_t x0, int16_t x1, uint8_t edition = kGalvo) {
        round_begin(1, 1, 0x1234, 1, 0);
        for (uint8_t& e : rules_edition) e = edition;
        fighters[0].set_x_px(x0);
        fighters[1].set_x_px(x1);
        for (int n = 0; n < 12; ++n) one_pass();
    }
    // Side 0 in its rapid punches' step 2.
    void rapid_going() {
        script_play(presses(kLP, 4, 5), [] { return fighters[0].action() != 6; });
        ASSERT_EQ(fighters[0].action(), 6);
        for (int n = 0; n < 20 && fighters[0].step != 2; ++n) one_pass();
        ASSERT_EQ(fighters[0].step, 2);
    }
};

// Forward and a medium punch close by: the fighter turns round (back not
// held), throws at the event, and at the end turns back and steps 40 pixels
// the way it then faces; with back held it does not turn first.
TEST_F(Char1Test, TheThrowTurnsUnlessBackIsHeldAndStepsAtItsEnd) {
    for (const uint16_t direction : {kFwd, kBack}) {
        SCOPED_TRACE(direction == kFwd ? "forward" : "back");
        begin(100, 150);
        FighterRecord& f = fighters[0];
        pad_states[0].held = uint16_t(direction | kMP);
        one_pass();
        ASSERT_EQ(f.attack_variant, 3) << "the throw";
        one_pass();  // its first step
        pad_states[0].held = direction;
        EXPECT_EQ(f.facing, direction == kFwd ? 0 : 1) << "turned round unless back is held";
        const uint8_t facing = f.facing;
        // To the throw's last frame; there the fighter turns back and steps.
        for (int n = 0; n < 100 && !(f.step == 2 && uint16_t(f.frame_flags()) == 0x8000); ++n) one_pass();
        ASSERT_EQ(f.action(), 5);
        pad_states[0].held = 0;
        f.facing_wanted = uint8_t(facing ^ 1);  // the standing step that follows turns no more
        const int16_t x = f.x_px();
        one_pass();
        EXPECT_NE(f.action(), 5);
        // Turned back (the standing step may turn it again toward the
        // thrown opponent), 40 pixels the way it turned.
        EXPECT_EQ(f.x_px() - x, (facing ^ 1) == 1 ? 40 : -40);
        EXPECT_EQ(fighters[1].action(), 10) << "thrown down";
    }
}

// The computer's throw faces as the pad-driven one without back
// held, away from the direction it attacks in (not from its request byte,
// which is 1 whenever the throw is taken, and would always face left).
TEST_F(Char1Test, TheComputersThrowTurnsAwayFromItsDirection) {
    for (const uint8_t direction : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        begin(direction ? 100 : 150, direction ? 150 : 100);
        FighterRecord& f = fighters[0];
        f.pad_driven = 0;
        hot_state().current_fighter = &f;
        character_module_init();
        f.facing = direction;
        f.action() = 5, f.step = 0, f.attack_kind = 0, f.attack_button = 0, f.strength = 1;
        f.cpu_throw_request = 1, f.cpu_direction = direction, f.cpu_special_request = 0;
        f.gap = 10;
        char1_cpu_normal_attack();
        EXPECT_EQ(f.attack_variant, 3);
        EXPECT_EQ(f.facing, direction ^ 1);
        EXPECT_EQ(f.frame_new(), 1);
    }
}

// Up and a heavy punch close by: the hold squeezes and lasts 130 of its
// frames at most, then lets the opponent go.
TEST_F(Char1Test, TheHoldLastsAtMost130FramesAndSqueezes) {
    begin(100, 150);
    FighterRecord& f = fighters[0];
    FighterRecord& held = fighters[1];
    pad_states[0].held = kUp | kHP;
    one_pass();
    pad_states[0].held = 0;
    ASSERT_EQ(f.attack_variant, 4);
    ASSERT_EQ(held.thrower, -1);
    const int16_t before = held.vitality;
    int counted = 0;
    for (int n = 0; n < 2000 && f.action() == 5; ++n) {
        counted += f.hit_stop == 0;
        one_pass();
    }
    EXPECT_LE(counted, 131);
    EXPECT_LT(held.vitality, before);
    EXPECT_EQ(held.thrower, 0);
    EXPECT_EQ(f.thrower, 0);
}

// The heavy dive strikes the dummy: it hops back (the rebound's step 4,
// moving away) and ends standing.
TEST_F(Char1Test, ADiveThatStrikesHopsBack) {
    begin(100, 300);
    FighterRecord& f = fighters[0];
    script_play(charge(kBack, 60, kFwd, 0, kHP), [&] { return f.action() != 6; });
    bool hopped = false;
    for (int n = 0; n < 300 && f.action() == 6; ++n) {
        one_pass();
        hopped |= f.step == 4 && f.vx < 0;
    }
    EXPECT_TRUE(hopped);
    EXPECT_LT(fighters[1].vitality, kFullVitality);
    EXPECT_EQ(f.action(), 0);
}

// At the screen's edge on its side the dive's flight stops (step 5).
TEST_F(Char1Test, ADiveStopsAtTheWallAhead) {
    begin(100, 300);
    FighterRecord& f = fighters[0];
    hot_state().current_fighter = &f;
    Char1Work& w = char1_work(f);
    f.action() = 6, f.step = 3, f.hit_stop = 0;
    w.special_kind = 0, w.special_started = 1, w.special_hit = 0, w.dive_timer = 30;
    f.edge_contact = 2;
    char1_special_move();
    EXPECT_EQ(f.step, 5);
    f.step = 3, f.edge_contact = 1;  // the wall behind
    char1_special_move();
    EXPECT_EQ(f.step, 3);
}

// Sideways held during the rapid punches drifts the fighter: forward 0x12000
// a frame, back 0xA000, with its drift direction; nothing held, none.
TEST_F(Char1Test, TheRapidPunchesDriftWithTheStick) {
    begin(100, 300);
    FighterRecord& f = fighters[0];
    rapid_going();
    struct Case {
        uint16_t held;
        int32_t dx;
        uint8_t dir;
    } const cases[] = {{kFwd, 0x12000, 1}, {kBack, -0xA000, 255}, {0, 0, 0}, {kFwd | kUp, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held);
        const int32_t x = f.x;
        char1_work(f).rapid_timer = 15;
        pad_states[0].held = c.held;
        one_pass();
        ASSERT_EQ(f.action(), 6);
        EXPECT_EQ(f.x - x, c.dx);
        EXPECT_EQ(f.drift_dir, c.dir);
    }
}

// A heavy punch during the light rapid punches switches to the heavy ones
// at the same frame of the cycle.
TEST_F(Char1Test, TheRapidPunchesChangeStrengthWithoutRestarting) {
    begin(100, 300);
    FighterRecord& f = fighters[0];
    rapid_going();
    one_pass();
    const int index = f.frame_flags() & 0x1FF;
    pad_states[0].held = kHP;
    one_pass();
    EXPECT_EQ(char1_work(f).rapid_strength, 2);
    EXPECT_EQ(f.image, 16 * kChar1RapidSet + 2);
    // The same frame index, or the next one after this frame's step.
    const int now = f.frame_flags() & 0x1FF;
    EXPECT_TRUE(now == index || now == index % 4 + 1) << index << " " << now;
}

// The arms object comes with the fighter under the later rules only; it
// shows the arms in the rapid punches' frames, drifting ones with the drift
// (puffs of dust every 16 frames).
TEST_F(Char1Test, TheArmsFollowTheRapidPunches) {
    begin(100, 300, kQz3);
    EXPECT_EQ(live_effect(kArmsType), nullptr) << "none under QZ3 rules";
    begin(100, 300);
    const EffectObject* arms = live_effect(kArmsType);
    ASSERT_NE(arms, nullptr);
    EXPECT_EQ(arms->owner.get(), &fighters[0]);
    EXPECT_EQ(arms->sub_state, 0) << "nothing while standing";
    rapid_going();
    for (int n = 0; n < 4; ++n) char1_work(fighters[0]).rapid_timer = 15, one_pass();
    EXPECT_EQ(arms->sub_state, 1);
    EXPECT_EQ(arms->x, fighters[0].x);
    bool dust = false;
    for (int n = 0; n < 20; ++n) {
        char1_work(fighters[0]).rapid_timer = 15;
        pad_states[0].held = kFwd;
        one_pass();
        if ((fighters[0].frame_flags() & 0x7000) == 0x7000) { EXPECT_EQ(arms->sub_state, 2); }
        dust |= live_effect(kDustType) != nullptr;
    }
    EXPECT_TRUE(dust);
}

// The computer's rapid punches last the frames of its drift byte and drift
// forward for a negative row, back for a positive one.
TEST_F(Char1Test, TheComputersRapidPunchesTakeTheirFramesAndDriftFromTheRequest) {
    struct Case {
        int8_t row;
        int32_t dx;
    } const cases[] = {{-1, 0x12000}, {1, -0xC000}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row));
        begin(100, 300);
        FighterRecord& f = fighters[0];
        f.pad_driven = 0;
        hot_state().current_fighter = &f;
        character_module_init();
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 0, f.strength = 1;
        f.cpu_drift = 10, f.cpu_attack_row = uint8_t(c.row);
        int stepping = 0, moved = 0;
        for (int n = 0; n < 200 && f.action() == 5; ++n) {
            hot_state().current_fighter = &f;
            const int32_t x = f.x;
            stepping += f.step == 2;
            char1_cpu_normal_attack();
            moved += c.dx != 0 && f.x - x == c.dx;
        }
        EXPECT_EQ(stepping, 10 + 1) << "the drift byte's frames, then the end";
        EXPECT_EQ(moved, c.dx != 0 ? 10 : 0);
        EXPECT_NE(f.action(), 5) << "ended";
    }
}

}  // namespace
}  // namespace galvo
