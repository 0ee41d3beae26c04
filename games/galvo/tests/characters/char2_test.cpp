// Character 2 through its routines and the round step: the rising
// command's kick window by strength, the clinging hold on the opponent's
// hold points and its jump off, a dive that meets the opponent's body
// without striking, the computer's table attack and its follow-up, and the
// victory's part in the run's ending.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/char2/char2_moves.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/charge_commands.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

class Char2Test : public BoutTest {
protected:
    void begin(int16_t x0, int16_t x1, uint8_t pad0 = 1) {
        round_begin(pad0, 1, 0x1234, 2, 0);
        fighters[0].set_x_px(x0);
        fighters[1].set_x_px(x1);
        for (int n = 0; n < 12; ++n) one_pass();
    }
    // One frame of the recognisers alone, with these directions (relative)
    // and buttons.
    static void track(uint16_t rel, uint16_t pressed = 0) {
        FighterRecord& f = fighters[0];
        f.pad_rel = rel, f.buttons = rel, f.buttons_new = pressed, f.buttons_released = 0;
        hot_state().current_fighter = &f;
        char2_input_track();
        f.pad_rel_prev = rel;
    }
};

// The kick after up comes within its 12 frames: a light kick with one
// frame left, a heavy one with more than four.
TEST_F(Char2Test, TheRisingCommandsKickComesInItsWindowByStrength) {
    struct Case {
        uint16_t kick;
        int after;  // frames after the one that sees up
        bool starts;
    } const cases[] = {{kLK, 11, true}, {kLK, 12, false}, {kMK, 9, true}, {kMK, 10, false},
                       {kHK, 7, true},  {kHK, 8, false},  {kHK, 0, true}};
    begin(100, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kick " << c.kick << " after " << c.after);
        FighterRecord& f = fighters[0];
        f.action() = 0, f.step = 1, f.airborne = 0;
        char2_work(f).down_step = 0;
        for (int n = 0; n < 61; ++n) track(0x4000);
        track(0x1000);  // the release, up alone
        // Frame 0 sees up and opens the kick's window of 12; the kick comes
        // at frame `after`.
        for (int n = 0; n < c.after; ++n) track(0x1000);
        track(0x1000, c.kick);
        EXPECT_EQ(f.action() == 6, c.starts);
        if (c.starts) { EXPECT_EQ(char2_work(f).rising_strength, button_strength(c.kick, true)); }
    }
}

// Up and a heavy punch close by: the fighter clings to the opponent at the
// hold points of the opponent's character (above it), squeezes, and after
// 130 of its frames jumps off and lands.
TEST_F(Char2Test, TheHoldClingsAtTheOpponentsHoldPointsAndJumpsOff) {
    begin(100, 150);
    FighterRecord& f = fighters[0];
    FighterRecord& held = fighters[1];
    pad_states[0].held = kUp | kHP;
    one_pass();
    pad_states[0].held = 0;
    ASSERT_EQ(f.attack_variant, kChar2HoldVariant);
    one_pass();
    const HoldEntry* list = char2_hold_points(f);
    ASSERT_NE(list, nullptr);
    const HoldEntry* expected =
        console::Ref32<const HoldEntry>::from_raw(table_data<uint32_t>(0, fighter_table_word::hold_points)[0]).get();
    EXPECT_EQ(list, expected) << "the list of the held character";
    EXPECT_GT(f.y_px(), held.y_px()) << "above the opponent";
    const int16_t before = held.vitality;
    int counted = 0;
    bool jumped = false, sparked = false;
    for (int n = 0; n < 2000 && f.action() == 5; ++n) {
        counted += f.hit_stop == 0 && f.step == 1;
        if (!sparked && f.hit_stop == 0 && f.step == 1 && (f.frame_flags() & 0xFF) != 0) {
            // A squeeze: its spark one pixel below the holder (its offset in
            // 256ths), where the holder clings as the squeeze comes.
            const int16_t x = f.x_px(), y = f.y_px();
            hot_state().current_fighter = &f;
            char2_normal_attack();
            const EffectObject* spark = live_effect(32);
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->x_px(), x);
            EXPECT_EQ(spark->y_px(), y - 1);
            sparked = true;
            ++counted;
            continue;
        }
        one_pass();
        jumped |= f.step == 2;
    }
    EXPECT_TRUE(sparked);
    EXPECT_TRUE(jumped);
    EXPECT_LE(counted, 131);
    EXPECT_LT(held.vitality, before);
    EXPECT_EQ(held.thrower, 0);
    EXPECT_EQ(f.action(), 2) << "landing";
}

// Touching the opponent's body without a hit ends the dive at once in the
// landing action: no hop back.
TEST_F(Char2Test, ADiveThatOnlyTouchesLandsAtOnce) {
    begin(100, 300);
    FighterRecord& f = fighters[0];
    hot_state().current_fighter = &f;
    Char2Work& w = char2_work(f);
    f.action() = 6, f.step = 2, f.hit_stop = 0, f.vx = 1536;
    w.special_kind = 0, w.special_delay = 0, w.special_hit = 0, w.dive_timer = 20;
    bodies_touching = 1;
    char2_special_move();
    bodies_touching = 0;
    EXPECT_EQ(f.action(), 2);
    EXPECT_EQ(f.vx, 0);
    EXPECT_NE(f.step, 3) << "no rebound";
}

// Row 0 (threshold 40, variants 1 and 4, follow-up 1 near, none far): near,
// a connecting hit goes on with the dive in the same frame; far, nothing.
// A row past the table's two is row 0.
TEST_F(Char2Test, TheComputersTableAttackFollowsAHitWithTheDive) {
    for (const int16_t gap : {int16_t(40), int16_t(41), int16_t(30)}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        begin(100, 300, 0);
        FighterRecord& f = fighters[0];
        hot_state().current_fighter = &f;
        f.action() = 5, f.step = 0, f.hit_stop = 0, f.strength = 1;
        f.cpu_special_request = 2, f.attack_button = 2, f.cpu_attack_row = gap == 30 ? 9 : 0, f.gap = gap;
        char2_cpu_normal_attack();
        EXPECT_EQ(f.image, 16 * 32 + (gap <= 40 ? 1 : 4));
        f.hit_stop = 2;
        char2_cpu_normal_attack();
        char2_cpu_normal_attack();
        char2_cpu_normal_attack();
        if (gap <= 40) {
            EXPECT_EQ(f.attack_button, 1);
            EXPECT_EQ(f.image, 16 * kChar2DiveSet + 1) << "the dive of the request's strength";
        } else {
            EXPECT_EQ(f.attack_button, 2);
            EXPECT_EQ(char2_work(f).cpu_hit_landed, 0);
        }
    }
}

// Two rounds won on the run's last stage: the victory waits for the
// ending's phase 2, takes its ending object (type 37, sub-type 10, layer 6)
// and meets it: set 42 facing it, or set 6 after turning when both face the
// same way.
TEST_F(Char2Test, TheVictorysEndingPartMeetsItsObject) {
    const uint8_t kept_last = run_last_stage, kept_signal = flow_signal;
    for (const uint8_t same_way : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(testing::Message() << "same way " << int(same_way));
        begin(100, 300);
        FighterRecord& f = fighters[0];
        hot_state().current_fighter = &f;
        run_last_stage = 1;
        flow_signal = 0;
        f.rounds_won = 2, f.substep() = 0;
        char2_victory();
        EXPECT_EQ(f.substep(), 2);
        for (int n = 0; n < 5; ++n) char2_victory();
        EXPECT_EQ(f.substep(), 2) << "waiting for the ending's phase";
        EXPECT_EQ(f.finished, 1);
        flow_signal = 2;
        char2_victory();
        ASSERT_EQ(f.substep(), 3);
        EffectObject* o = char2_victory_object(f);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->type, 37);
        EXPECT_EQ(o->sub_type, 10);
        EXPECT_EQ(o->layer, 6);
        EXPECT_EQ(o->owner.get(), &f);
        o->set_x_px(f.x_px() + 90);
        o->facing = same_way ? f.facing : uint8_t(f.facing ^ 1);
        for (int n = 0; n < 60; ++n) char2_victory();
        EXPECT_EQ(f.substep(), 3) << "too far";
        o->set_x_px(f.x_px() + 80);
        const uint8_t facing = f.facing;
        for (int n = 0; n < 60 && f.substep() == 3; ++n) char2_victory();
        EXPECT_EQ(f.substep(), 4);
        EXPECT_EQ(f.image / 16, same_way ? kChar2EndingFaceSet : kChar2EndingTurnSet);
        EXPECT_EQ(f.facing, same_way ? facing ^ 1 : facing);
    }
    run_last_stage = kept_last;
    flow_signal = kept_signal;
}

}  // namespace
}  // namespace galvo
