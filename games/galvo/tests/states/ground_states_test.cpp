// Crouching, turning and guarding: the steps each frame takes, the order of
// their tests and the animation switches that keep the running frame's timer.
#include <gtest/gtest.h>

#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using GroundStatesTest = StatesGuard;

// Guarding possible: the opponent attacks close by (the fighter faces right,
// so left guards).
void threatened() {
    fighters[1].attacking = 1;
    fighters[0].gap = 20;
}

TEST_F(GroundStatesTest, CrouchingStandsUpAndCrouchesAgainFromTheFrameItReached) {
    struct Case {
        const char* what;
        uint8_t step;
        uint16_t buttons;
        // The event selects the variant to switch to: event 1 while crouching gives set 3, variant
        // 1, and event 3 while standing up gives set 2, variant 3. Event 2 in step 0 holds the
        // switch back even with down released.
        int16_t event;  // the running frame's flag word
        uint8_t step_after;
        int anim, variant;  // -1 = not switched
    } const cases[] = {
        {"down released: standing up from the event's variant", 0, 0, 1, 1, 3, 1},
        {"on a frame of event 2 it stays down", 0, 0, 2, 0, -1, 0},
        {"down held: stays crouched", 0, kButtonDown, 1, 0, -1, 0},
        {"standing up, down again: crouching from the event's variant", 1, kButtonDown, 3, 0, 2, 3},
        {"standing up runs on", 1, 0, 1, 1, -1, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.action() = 1, f.step = c.step, f.buttons = c.buttons;
        player_anim_set(kAnimCrouchDown, 0);
        // Timer and event are written after the animation is put on, because showing a set brings
        // its own frame values, and the step must see these instead.
        f.frame_timer() = 17, f.frame_flags() = c.event;
        pad_crouch_step();
        EXPECT_EQ(f.action(), 1) << c.what;
        EXPECT_EQ(f.step, c.step_after) << c.what;
        // Without a switch the set put on above, number 2, must still be showing. The variant
        // column means nothing in these rows.
        if (c.anim < 0) {
            EXPECT_EQ(anim_set(f), 2) << c.what;
            continue;
        }
        EXPECT_EQ(anim_set(f), c.anim) << c.what;
        EXPECT_EQ(anim_variant(f), c.variant) << c.what;
        // From 17 to 16 is one frame counted. A switch that restarted the frame would show the new
        // set's own time here.
        EXPECT_EQ(f.frame_timer(), 16) << c.what << ": the timer runs on";
    }
}

// Each row makes several outcomes possible at once, and the expected action shows which is tested
// first. The first row has a decided round, a pending turn, willing moves and a threat, and still
// falls because height 60 is above the ground at 40.
TEST_F(GroundStatesTest, CrouchingTestsInOrder) {
    struct Case {
        const char* what;
        uint16_t buttons;
        int16_t y;
        int8_t winner;
        uint8_t wanted;
        int32_t crouch_move, stand_move;
        bool threat;
        uint8_t action, step;
    } const cases[] = {
        {"in the air: a fall first", kButtonDown, 60, 1, 0, 1, 1, true, 2, 1},
        {"a turn", kButtonDown, 40, 0, 0, 0, 1, true, 3, 1},  // crouching turn, from down held
        {"down: a crouching move before the guard", kButtonDown, 40, 0, 1, 1, 0, true, 5, 0},
        {"down: the crouching guard", kButtonDown | kButtonLeft, 40, 0, 1, 0, 0, true, 4, 2},
        {"up: a standing move first", kButtonUp, 40, 0, 1, 0, 1, true, 5, 0},
        {"the standing guard", kButtonLeft, 40, 0, 1, 0, 0, true, 4, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // The whole record is wiped because an earlier row may leave it airborne, turning or in a
        // move. The wipe also drops the side, the opponent link and the rules edition, so they are
        // put back before anything uses them.
        f = FighterRecord{}, f.side = 0, f.opponent = &fighters[1], f.pad_driven = 1, f.rules_edition() = 2;
        f.phase() = 1, f.action() = 1, f.step = 0, f.facing = 1, f.facing_wanted = c.wanted;
        f.set_x_px(150), f.set_y_px(c.y), f.buttons = c.buttons;
        player_anim_set(kAnimCrouchDown, 0);
        f.frame_timer() = 20;
        round_work.round_winner = c.winner;
        // This has to follow the wipe, since it writes the gap into the same record.
        if (c.threat) threatened();
        // An answer of 1 means that the check found a move, which shows as action 5. With 0 the
        // step goes on to the guard.
        state_answers = {{"crouch_check", c.crouch_move}, {"stand_check", c.stand_move}};
        pad_crouch_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(f.step, c.step) << c.what;
    }
}

TEST_F(GroundStatesTest, GuardStepsSwitchKeepingTheTimer) {
    struct Case {
        const char* what;
        uint8_t step;
        uint16_t buttons;
        // Guarding takes both the attacking opponent and left held, so the rows without it have
        // neither.
        bool guarding;
        uint8_t step_after;
        int anim;
    } const cases[] = {
        {"standing guard let go: release", 0, 0, false, 1, 10},
        {"standing guard let go, down held: crouching release", 0, kButtonDown, false, 3, 12},
        {"standing guard, down added: crouching guard", 0, kButtonDown | kButtonLeft, true, 2, 11},
        {"standing release, guarding again", 1, kButtonLeft, true, 0, 9},
        {"standing release, down: crouching release", 1, kButtonDown, false, 3, 12},
        {"crouching guard let go: crouching release", 2, kButtonDown, false, 3, 12},
        {"crouching guard, down let go: standing guard", 2, kButtonLeft, true, 0, 9},
        {"crouching release, guarding again down: crouching guard", 3, kButtonDown | kButtonLeft, true, 2, 11},
        {"crouching release, down let go: standing release", 3, 0, false, 1, 10},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.action() = 4, f.step = c.step, f.buttons = c.buttons;
        f.facing = f.facing_wanted = 1;
        // The opponent's record outlives the case, so the 0 must be written as well. Otherwise the
        // threat of one row would reach the next.
        fighters[1].attacking = c.guarding ? 1 : 0;
        f.gap = 20;
        // The same standing guard set is put on whatever the starting step, so the set found
        // afterwards shows the switch the step made.
        player_anim_set0(kAnimGuard);
        f.frame_timer() = 30;
        pad_guard_step();
        EXPECT_EQ(f.action(), 4) << c.what;
        EXPECT_EQ(f.step, c.step_after) << c.what;
        EXPECT_EQ(anim_set(f), c.anim) << c.what;
        // All nine changes count one frame off the running 30, so moving back and forth between
        // guard and release never restarts the frame.
        EXPECT_EQ(f.frame_timer(), 29) << c.what;
    }
}

TEST_F(GroundStatesTest, ReleasesEndIntoStandingOrCrouching) {
    struct Case {
        uint8_t step;
        uint8_t action, step_after;
    } const cases[] = {{1, 0, 1}, {3, 1, 0}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // The crouching release needs down held to reach its end. Let go, it would switch to the
        // standing release, step 1, instead of ending in a crouch.
        f.action() = 4, f.step = c.step, f.buttons = c.step == 3 ? kButtonDown : 0;
        player_anim_set0(kAnimGuardRelease);
        // The end mark is the top bit of a signed 16-bit word, hence the cast.
        f.frame_timer() = 30, f.frame_flags() = int16_t(0x8000);  // the last frame
        pad_guard_step();
        EXPECT_EQ(f.action(), c.action) << int(c.step);
        EXPECT_EQ(f.step, c.step_after) << int(c.step);
    }
}

TEST_F(GroundStatesTest, TurningEndsAtItsAnimationsEnd) {
    struct Case {
        const char* what;
        uint8_t step;
        uint16_t buttons;
        // Down is looked at together with the end of the animation: in the standing turn it gives
        // the crouching turn while frames remain, but a plain crouch on the last frame. A sideways
        // direction does not wait for the end and goes to standing at once.
        bool last;
        uint8_t action, step_after;
        int anim;
    } const cases[] = {
        {"standing turn runs", 0, 0, false, 3, 0, 6},
        {"standing turn ended: standing", 0, 0, true, 0, 1, 0},
        {"standing turn, down: the crouching turn", 0, kButtonDown, false, 3, 1, 7},
        {"standing turn, down at its end: crouching", 0, kButtonDown, true, 1, 0, 2},
        {"standing turn, a direction: standing", 0, kButtonRight, false, 0, 1, 0},
        {"crouching turn runs", 1, kButtonDown, false, 3, 1, 7},
        {"crouching turn, down let go: the standing turn", 1, 0, false, 3, 0, 6},
        {"crouching turn, down let go at its end: standing", 1, 0, true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // The facing already matches its target, so no new turn is due and only the buttons and
        // the last-frame mark decide.
        f.action() = 3, f.step = c.step, f.buttons = c.buttons, f.facing = f.facing_wanted = 1;
        player_anim_set0(c.step == 0 ? kAnimStandTurn : kAnimCrouchTurn);
        // The flag word is written in both cases, after the animation is put on, so that a row
        // without the end mark is sure to have none.
        f.frame_timer() = 30, f.frame_flags() = int16_t(c.last ? 0x8000 : 0);
        pad_turn_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(f.step, c.step_after) << c.what;
        EXPECT_EQ(anim_set(f), c.anim) << c.what;
    }
}

}  // namespace
}  // namespace galvo
