// Character 7 through the round step and its routines: its projectiles
// owned one at a time, type 2 ending with its owner thrown or knocked out,
// the trackers' order, windows and deadlines, the teleport off the special
// stage, the slide, the hold's frames, the dive's heights, the computer's
// throw, and its modules' words.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

const Script kQuarter = {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kLP, 1}, {0, 1}};
const Script kHalf = {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kLP, 1},
                      {0, 1}};

class Char7Test : public BoutTest {
protected:
    // Character 7 on the left against an idle character 0, `gap` apart.
    void begin(int16_t x0, int16_t x1) {
        round_begin(1, 1, 0x1234, 7, 0);
        fighters[0].set_x_px(x0);
        fighters[1].set_x_px(x1);
        for (int n = 0; n < 12; ++n) one_pass();
    }
    static EffectObject* live_projectile() {
        for (EffectObject& p : projectile_pool)
            if (p.in_use) return &p;
        return nullptr;
    }
    static bool drawn(const EffectObject* p) {
        for (int i = 0; i < draw_count4[0]; ++i)
            if (draw_list4[0][i].get() == p) return true;
        return false;
    }
    // Passes until side 0 leaves action 6 (at most `bound`).
    static int until_free(int bound) {
        int n = 0;
        while (fighters[0].action() == 6 && n < bound) one_pass(), ++n;
        return n;
    }
};

TEST_F(Char7Test, TheModulesFillTheirWordsAndEnterBothProjectileTypes) {
    begin(100, 300);
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[fighter_table_word::input_track], routine_word(char7_input_track));
    EXPECT_EQ(pad.words[fighter_table_word::air_check], routine_word(char7_air_check));
    EXPECT_NE(pad.words[fighter_table_word::extra], 0u);
    EXPECT_EQ(projectile_routine(1), projectile1_routine);
    EXPECT_EQ(projectile_routine(2), projectile2_routine);
    fighters[1].character = 7, fighters[1].pad_driven = 0;
    hot_state().current_fighter = &fighters[1];
    character_module_init();
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[fighter_table_word::air_check], routine_word(char7_cpu_dive_check));
    EXPECT_EQ(cpu.words[fighter_table_word::stand_check], routine_word(char7_cpu_init));
    EXPECT_EQ(cpu.words[fighter_table_word::cpu_attack_start], routine_word(char7_cpu_attack_start));
    EXPECT_EQ(cpu.words[fighter_table_word::extra], pad.words[fighter_table_word::extra]);
    EXPECT_EQ(cpu.words[fighter_table_word::anim_sets], pad.words[fighter_table_word::anim_sets]);
    EXPECT_EQ(cpu_script_data_check(cpu, 7), AiDataError::none);
}

// A type-1 projectile still flying after the pose's 40 frames: the motion
// again starts nothing, and once the projectile has gone it does.
TEST_F(Char7Test, NoSecondProjectileWhileOneIsOut) {
    begin(40, 340);
    script_play(kQuarter, [] { return true; });
    ASSERT_EQ(fighters[0].action(), 6);
    until_free(100);
    EffectObject* first = live_projectile();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(fighters[0].own_projectile.get(), first);
    script_play(kQuarter, [] { return fighters[0].action() != 6; });
    EXPECT_NE(fighters[0].action(), 6) << "the motion with a projectile out";
    EXPECT_EQ(live_projectile(), first) << "no second projectile";
    // The buffered start at a move's end waits for it too; the teleport not.
    hot_state().current_fighter = &fighters[0];
    fighters[0].special_buffer_ok = 1;
    fighters[0].buffered_special = 0;
    EXPECT_EQ(char7_move_end_check(), 0);
    fighters[0].buffered_special = 2;
    fighters[0].buffered_strength = 2;
    EXPECT_EQ(char7_move_end_check(), 1);
    EXPECT_EQ(char7_work(fighters[0]).special_kind, 2);
}

// Type 2 stays on its owner while the pose holds; the frame its owner is
// thrown or knocked out it is no longer shown, it then gives the owner its
// throw back and the pose ends.
TEST_F(Char7Test, TypeTwoEndsTheFrameAfterItsOwnerIsThrownOrKnockedOut) {
    struct Case {
        const char* what;
        bool thrown;
    };
    for (const Case& c : {Case{"thrown", true}, Case{"knocked out", false}}) {
        SCOPED_TRACE(c.what);
        begin(100, c.thrown ? 150 : 300);
        script_play(kHalf, [] { return true; });
        ASSERT_EQ(fighters[0].action(), 6);
        for (int n = 0; n < 10; ++n) one_pass();
        EffectObject* column = live_projectile();
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->type, 2);
        EXPECT_TRUE(drawn(column)) << "on its owner";
        if (c.thrown) {
            // Character 0 throws it: forward (left for side 1) with a medium punch.
            pad_states[1].held = 0x8000 | kMP;
            one_pass();
            pad_states[1].held = 0;
            ASSERT_EQ(fighters[0].thrower, -1) << "held";
        } else {
            fighters[0].vitality = -1;
            one_pass();
        }
        EXPECT_FALSE(drawn(column)) << "no longer shown";
        EXPECT_NE(column->state, kProjectileFlight);
        one_pass();
        one_pass();
        EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
        EXPECT_EQ(column->in_use, 0);
    }
}

// Both trackers done in one frame (the half circle ends with the quarter's
// directions): the half circle's special starts.
TEST_F(Char7Test, TheHalfCircleWinsOverTheQuarterDoneWithIt) {
    begin(40, 340);
    Running got = {-1, 0};
    script_play(kHalf, [&] {
        if (fighters[0].action() != 6) return true;
        got = running(fighters[0]);
        return false;
    });
    EXPECT_EQ(got.kind, 1);
    const Char7Tracker& quarter = char7_work(fighters[0]).quarter_tracker;
    EXPECT_EQ(quarter.step, 1) << "the quarter circle had come to its last direction";
    EXPECT_EQ(quarter.index, 2);
}

// The deadlines after this frame's count: a heavy punch needs more than 4
// frames left, a medium one more than 2, a light one any.
TEST_F(Char7Test, AStrongerPunchNeedsAFasterMotion) {
    struct Case {
        uint8_t timer;
        uint16_t punch;
        bool fires;
    } const cases[] = {{6, kHP, true}, {5, kHP, false}, {4, kMP, true}, {3, kMP, false}, {2, kLP, true}};
    begin(40, 340);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << int(c.timer) << " punch " << c.punch);
        FighterRecord& f = fighters[0];
        Char7Work& w = char7_work(f);
        f.action() = 0, f.step = 1;
        w.quarter_tracker = {2, c.timer, 0, 3};
        w.half_tracker = {};
        f.pad_rel = f.pad_rel_prev = 0x8000;
        f.buttons_new = c.punch, f.buttons_released = 0;
        hot_state().current_fighter = &f;
        char7_input_track();
        EXPECT_EQ(f.action() == 6, c.fires);
        EXPECT_EQ(w.quarter_tracker.step, c.fires ? 2 : 0) << "a late press clears the tracker";
    }
}

TEST_F(Char7Test, TheTeleportNeverStartsOnTheSpecialStage) {
    const uint8_t kept = run_state.special_stage;
    begin(40, 150);
    run_state.special_stage = 1;
    Script s = {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP | kMP, 1}};
    bool started = false;
    FighterRecord& f = fighters[0];
    for (const Hold& h : s) {
        f.pad_rel = f.pad_rel_prev = 0;
        f.pad_rel = uint16_t(h.bits & 0x2000 ? 0x8000 : 0) | uint16_t(h.bits & 0x4000);
        f.buttons_new = h.bits & 0xfc;
        hot_state().current_fighter = &f;
        char7_input_track();
        started |= f.action() == 6;
        EXPECT_EQ(char7_work(f).teleport_step, 0);
    }
    EXPECT_FALSE(started);
    run_state.special_stage = kept;
}

// Crouching kicks: the light one always slides, the medium one beyond 60
// pixels, the heavy one always; a slide runs 10, 12 or 14 pixels a frame
// slowed by one each frame.
TEST_F(Char7Test, TheSlidesTravelByStrength) {
    struct Case {
        uint16_t kick;
        int16_t x1;
        int travel;  // 0: no slide
    } const cases[] = {
        {kLK, 340, 55}, {kMK, 340, 78}, {kHK, 340, 105}, {kMK, 110, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kick " << c.kick << " dummy at " << c.x1);
        begin(40, c.x1);
        int16_t before = fighters[0].x_px();
        script_play({{kDown, 4}, {uint16_t(kDown | c.kick), 1}}, [&] { return fighters[0].action() != 5; });
        ASSERT_EQ(fighters[0].action(), 5);
        const bool slide = fighters[0].attack_variant % 2 == 1 || fighters[0].attack_variant == 4;
        EXPECT_EQ(slide, c.travel != 0) << "gap " << fighters[0].gap;
        while (fighters[0].action() == 5) pad_states[0].held = kDown, one_pass();
        if (c.travel != 0) { EXPECT_EQ(fighters[0].x_px() - before, c.travel); }
        before = 0;
    }
}

// The hold counts 180 of its frames at most (frames of hit stop do not
// count), squeezing on its frames with an event code but 133.
TEST_F(Char7Test, TheHoldLastsAtMost180FramesAndEvent133DoesNotSqueeze) {
    begin(100, 150);
    FighterRecord& f = fighters[0];
    FighterRecord& held = fighters[1];
    pad_states[0].held = kFwd | kMP;
    one_pass();
    pad_states[0].held = 0;
    ASSERT_EQ(f.attack_kind, 3);
    ASSERT_EQ(f.attack_variant, 0) << "the medium punch's hold";
    int counted = 0, squeezes = 0, on_133 = 0;
    for (int n = 0; n < 2000 && f.action() == 5; ++n) {
        const bool counts = f.hit_stop == 0 && f.step != 0;
        const uint8_t event = uint8_t(f.frame_flags() & 0xFF);
        const int16_t vitality = held.vitality + held.pending_damage;
        one_pass();
        if (!counts) continue;
        ++counted;
        const bool squeezed = held.vitality + held.pending_damage != vitality || f.hit_stop == 12;
        squeezes += squeezed;
        on_133 += squeezed && event == 133;
    }
    EXPECT_LE(counted, 181);
    EXPECT_GT(squeezes, 0);
    EXPECT_EQ(on_133, 0);
    EXPECT_EQ(held.thrower, 0) << "released";
}

// The pad-driven dive needs down held and a height above 71; the computer's
// jump attack dives above 103, its airborne check from 104.
TEST_F(Char7Test, TheDivesHeights) {
    begin(40, 340);
    FighterRecord& f = fighters[0];
    hot_state().current_fighter = &f;
    struct Case {
        int16_t y;
        uint16_t buttons;
        bool dives;
    } const pad_cases[] = {{72, kDown | kHK, true}, {71, kDown | kHK, false}, {90, kHK, false}, {90, kDown | kMK, false}};
    for (const Case& c : pad_cases) {
        f.action() = 2, f.step = 1, f.set_y_px(c.y);
        f.buttons = f.buttons_new = c.buttons, f.buttons_prev = 0;
        const int8_t r = char7_air_check();
        EXPECT_EQ(f.action() == 5 && f.attack_kind == 2, c.dives) << "y " << c.y;
        EXPECT_EQ(r, c.dives ? 0 : 1);
    }
    f.pad_driven = 0, f.strength = 2, f.attack_button = 1;
    for (int16_t y : {103, 104}) {
        f.action() = 2, f.set_y_px(y);
        EXPECT_EQ(char7_cpu_attack_start(), y > 103 ? -1 : 1) << y;
        f.action() = 2;
        EXPECT_EQ(char7_cpu_dive_check(), y >= 104 ? -1 : 0) << y;
    }
    EXPECT_EQ(char7_work(f).dive_path, 1) << "a kick facing right";
    EXPECT_EQ(f.motion_table().get(), char7_cpu_dive_motion);
}

// The computer's throw: toward smaller x for a direction of 1, the opponent
// facing the direction.
TEST_F(Char7Test, TheComputersThrowGoesByItsDirection) {
    begin(100, 150);
    FighterRecord& f = fighters[0];
    f.pad_driven = 0;
    hot_state().current_fighter = &f;
    character_module_init();
    f.action() = 5, f.step = 0, f.attack_kind = 0, f.attack_button = 0, f.strength = 2;
    f.cpu_throw_request = 1, f.cpu_direction = 1, f.cpu_special_request = 0;
    char7_cpu_normal_attack();
    EXPECT_EQ(f.attack_kind, 3);
    EXPECT_EQ(f.attack_variant, 1) << "the heavy punch's throw";
    EXPECT_EQ(f.facing, 0);
    EXPECT_EQ(f.dir_input(), 0);
    EXPECT_EQ(fighters[1].facing, 1);
}

// Out of the air attack's reach the computer's airborne action
// asks character 7's word 3 (its dive check) while the throw request is
// set: from a height of 104 the dive starts and the jump ends there; lower,
// or on an attack request alone, the flight goes on.
TEST_F(Char7Test, TheComputersAirborneActionAsksForTheDiveOnTheThrowRequest) {
    struct Case {
        int16_t y;
        uint8_t throw_request, attack_request;
        bool dives;
    } const cases[] = {{110, 1, 0, true}, {104, 1, 0, true}, {100, 1, 0, false}, {110, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " throw " << int(c.throw_request));
        begin(100, 300);
        FighterRecord& f = fighters[0];
        f.pad_driven = 0;
        hot_state().current_fighter = &f;
        character_module_init();
        f.action() = 2, f.step = 1, f.airborne = 1, f.set_y_px(c.y), f.vy = 256, f.vx = 0;
        f.cpu_air_attack_armed = 0, f.cpu_throw_request = c.throw_request, f.cpu_attack_request = c.attack_request;
        f.strength = 2, f.attack_button = 1, f.attacking = 0;
        cpu_air_step();
        EXPECT_EQ(f.action() == 5 && f.attack_kind == 2, c.dives);
        EXPECT_EQ(f.attacking, c.dives ? 1 : 0);
        if (!c.dives) { EXPECT_EQ(f.action(), 2); }
    }
}

}  // namespace
}  // namespace galvo
