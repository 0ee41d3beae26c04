// The computer-driven actions: requests in place of buttons and checks, the
// reactions asked first, the guard kinds, the air attack's reach and the
// landing pause of at most 7 frames.
#include <gtest/gtest.h>

#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using CpuStatesTest = StatesGuard;

// Hands out side 0's own record switched to the computer path, not a fresh one. Only the two
// fields below are reset, so in a loop of cases whatever a step left behind is still there, and
// each case has to write every field its step reads.
FighterRecord& computer() {
    FighterRecord& f = fighters[0];
    f.pad_driven = 0;
    f.frame_timer() = 20;
    return f;
}

TEST_F(CpuStatesTest, CrouchingFollowsTheRequests) {
    struct Case {
        const char* what;
        // The request columns are set together on purpose, to show which one wins. The first row
        // asks for a crouch and an attack, yet the opportunity answer of 2 keeps the fighter in
        // action 1, step 0.
        uint8_t step, crouch, attack, jump, guard;
        int32_t opportunity;
        uint8_t action, step_after, kind;
    } const cases[] = {
        {"an opportunity first", 0, 1, 1, 0, 0, 2, 1, 0, 0},
        {"crouched, attack: a crouching attack", 0, 1, 1, 0, 0, 0, 5, 0, 1},
        {"crouched, guard: the crouching guard", 0, 1, 0, 0, 1, 0, 4, 2, 0},
        {"crouch let go, attack: a standing attack", 0, 0, 1, 0, 0, 0, 5, 0, 0},
        {"crouch let go, guard: the standing guard", 0, 0, 0, 0, 1, 0, 4, 0, 0},
        {"crouch let go: standing up", 0, 0, 0, 0, 0, 0, 1, 1, 0},
        {"standing up, crouch again", 1, 1, 0, 0, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = computer();
        // attack_kind and cpu_attack_started are cleared because an attack row leaves them set.
        // Otherwise the next attack row could pass on old values.
        f.action() = 1, f.step = c.step, f.attack_kind = 0, f.cpu_attack_started = 0;
        f.cpu_crouch_request = c.crouch, f.cpu_attack_request = c.attack;
        f.cpu_jump_request = c.jump, f.cpu_guard_request = c.guard, f.cpu_guard_kind = 1;
        f.frame_flags() = 1;
        // This flag is a global outside the record, so computer() does not touch it. It has to be
        // 0 before the step for the 1 expected below to come from this attack.
        cpu_step_again = 0;
        // The decision is scripted: 0 means no opportunity, and anything else must lead to
        // ai_opp_start before a request is looked at.
        state_answers = {{"ai_opp_decide", c.opportunity}};
        state_calls.clear();
        cpu_crouch_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(f.step, c.step_after) << c.what;
        EXPECT_EQ(called("ai_opp_start"), c.opportunity != 0) << c.what;
        if (c.action == 5) {
            EXPECT_EQ(f.attack_kind, c.kind) << c.what;
            EXPECT_EQ(f.attacking, 1) << c.what;
            EXPECT_EQ(f.cpu_attack_started, 1) << c.what;
            EXPECT_EQ(cpu_step_again, 1) << c.what << ": the step loop runs again";
        }
    }
}

TEST_F(CpuStatesTest, TheGuardFollowsTheRequestAndItsKind) {
    struct Case {
        const char* what;
        // Steps and animation sets go in pairs: step 0 with set 9 and step 2 with set 11 are the
        // guards, step 1 with set 10 and step 3 with set 12 their releases. The attack row still
        // shows 9, the set put on before the step.
        uint8_t step, request, kind, attack, crouch;
        uint8_t action, step_after;
        int anim;
    } const cases[] = {
        {"standing guard held", 0, 1, 1, 0, 0, 4, 0, 9},
        {"standing guard, kind 2: crouching guard", 0, 1, 2, 0, 0, 4, 2, 11},
        {"no request: release", 0, 0, 1, 0, 0, 4, 1, 10},
        {"crouching guard, no request: crouching release", 2, 0, 2, 0, 0, 4, 3, 12},
        {"released, requested again with kind 2: crouching guard", 1, 1, 2, 0, 0, 4, 2, 11},
        {"guarding, attack with crouch: a crouching attack", 0, 1, 1, 1, 1, 5, 0, 9},
    };
    for (const Case& c : cases) {
        FighterRecord& f = computer();
        // Equal facings leave no turn pending, so the guard requests alone decide the outcome.
        f.action() = 4, f.step = c.step, f.facing = f.facing_wanted = 1;
        player_anim_set0(kAnimGuard);
        f.frame_timer() = 30;
        f.cpu_guard_request = c.request, f.cpu_guard_kind = c.kind;
        f.cpu_attack_request = c.attack, f.cpu_crouch_request = c.crouch, f.cpu_jump_request = 0;
        cpu_guard_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(f.step, c.step_after) << c.what;
        EXPECT_EQ(anim_set(f), c.anim) << c.what;
        if (c.action == 5) {
            EXPECT_EQ(f.attack_kind, 1) << c.what;
        }
    }
    // The guard start of kind 2 enters step 1 with the crouching guard running.
    FighterRecord& f = computer();
    // Both other requests are cleared since the last case above left them at 1, and an attack
    // would take the fighter out of the guard.
    f.cpu_guard_kind = 2, f.cpu_attack_request = f.cpu_crouch_request = 0;
    cpu_guard_start();
    EXPECT_EQ(f.action(), 4);
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(anim_set(f), 11);
    // Step 1 is also the release step, so the request must be present on the next frame: with it
    // and kind 2, step 1 goes to step 2, as in the fifth row above.
    f.cpu_guard_request = 1;
    f.frame_timer() = 30;
    cpu_guard_step();
    EXPECT_EQ(f.step, 2) << "the next frame holds it crouching";
}

TEST_F(CpuStatesTest, TheComputersLandingPauseIsAtMostSevenFrames) {
    struct Case {
        int8_t count;
        int frames;
    } const cases[] = {{20, 7}, {7, 7}, {3, 3}};
    for (const Case& c : cases) {
        FighterRecord& f = computer();
        // Step 2 of action 2 is the landing, and its count is the pause left. A count of 20 is cut
        // to 7 frames, while 3 is below the limit and runs as it is.
        f.action() = 2, f.step = 2, f.set_count(c.count);
        f.cpu_crouch_request = f.cpu_attack_request = f.cpu_jump_request = f.cpu_guard_request = 0;
        int frames = 0;
        // The pause is measured as the number of steps until the action leaves 2. The bound of 30
        // ends the loop even if that never happens.
        while (f.action() == 2 && frames < 30) {
            cpu_air_step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << int(c.count);
        EXPECT_TRUE(called("ai_resume_policy")) << int(c.count);
    }
}

TEST_F(CpuStatesTest, TheAirAttackStartsWhenTheOpponentIsInReach) {
    // Reach 60 against a high opponent, 40 against a low one; height gap 30;
    // not while rising below 90.
    struct Case {
        const char* what;
        uint8_t armed;
        // A positive vy rises and a negative one falls. height_gap is given on its own and need
        // not match the two heights: the first row has y 100 over 40 but a gap of 30, and it is
        // the 30 that is compared.
        int16_t gap, height_gap, opp_y, y, vy;
        int32_t answer;
        // Step 4 is the air attack, 1 the jump going on and 0 the jump begun again.
        uint8_t step;
    } const cases[] = {
        {"low opponent within 40", 1, 40, 30, 40, 100, -10, 0, 4},
        {"low opponent at 41", 1, 41, 30, 40, 100, -10, 0, 1},
        {"high opponent at 60", 1, 60, 30, 56, 100, -10, 0, 4},
        {"too high above it", 1, 10, 31, 40, 100, -10, 0, 1},
        {"still rising below 90", 1, 10, 10, 40, 80, 10, 0, 1},
        {"rising above 90", 1, 10, 10, 40, 95, 10, 0, 4},
        {"not armed", 0, 10, 10, 40, 100, -10, 0, 1},
        {"the character restarts the jump", 1, 10, 10, 40, 100, -10, -1, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = computer();
        f.action() = 2, f.step = 1, f.airborne = 1, f.attacking = 0, f.character = 0;
        f.cpu_air_attack_armed = c.armed, f.cpu_air_rearm = 0, f.cpu_attack_request = 0;
        // The limits are inclusive: a gap of 40 attacks and 41 does not, and a height gap of 30
        // passes where 31 fails.
        f.ai_air_reach_high = 60, f.ai_air_reach_low = 40, f.ai_air_height_gap = 30, f.ai_air_min_height = 90;
        f.gap = c.gap, f.height_gap = c.height_gap, fighters[1].set_y_px(c.opp_y);
        // With no acceleration vy keeps its sign through the step, so a row meant to rise is still
        // rising when the height is tested.
        f.set_y_px(c.y), f.vy = c.vy, f.vx = 0, f.ax = 0, f.ay = 0, f.hit_stop = 0;
        // An answer of 0 lets the attack go ahead to step 4, while -1 sends the fighter to step 0.
        state_answers = {{"cpu_attack_start", c.answer}};
        cpu_air_step();
        EXPECT_EQ(f.step, c.step) << c.what;
        // The restarted jump counts as attacking too, so step 1 is the only outcome that leaves
        // the flag at 0.
        EXPECT_EQ(f.attacking, c.step != 1) << c.what;
    }
}

TEST_F(CpuStatesTest, TheComputerReArmsItsAirAttack) {
    FighterRecord& f = computer();
    f.action() = 2, f.step = 1, f.airborne = 1;
    // A re-arm count of 2 takes two steps: the first leaves the attack unarmed and the second arms
    // it.
    f.cpu_air_attack_armed = 0, f.cpu_air_rearm = 2;
    // High up with no speed or acceleration, the fighter cannot land during the two steps.
    f.set_y_px(150), f.vy = 0, f.ay = 0;
    cpu_air_step();
    EXPECT_EQ(f.cpu_air_attack_armed, 0);
    cpu_air_step();
    EXPECT_EQ(f.cpu_air_attack_armed, 1);
}

}  // namespace
}  // namespace galvo
