// The airborne action: take-off, flight to the landing, the landing pause,
// the character's air moves and the wall jump.
#include <gtest/gtest.h>

#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using AirborneTest = StatesGuard;

// In flight, falling at `vy`, `height` pixels up.
void flying(FighterRecord& f, int16_t height, int16_t vy) {
    // Step 1 of action 2 is the flight. The attack flags start set so that a landing can be seen
    // to clear them; a test that wants a new air move clears them after this call.
    f.action() = 2, f.step = 1, f.airborne = 1, f.attacking = 1, f.air_attacking = 1;
    // With no acceleration a step moves the fighter by exactly vy / 256 pixels, so -512 is 2
    // pixels down. The speeds are overwritten here, so a test that needs a sideways speed sets it
    // after this call.
    f.set_y_px(height), f.vy = vy, f.vx = 0, f.ax = 0, f.ay = 0;
    f.frame_timer() = 20;
}

TEST_F(AirborneTest, TakeOffWaitsForTheFramesEvent) {
    FighterRecord& f = f0();
    // The landed mark starts at 1 so that the take-off can be seen to clear it. The first step
    // runs without a frame event and must stay in step 0.
    f.action() = 2, f.step = 0, f.landed_on_solid = 1, f.frame_timer() = 20;
    pad_air_step();
    EXPECT_EQ(f.step, 0);
    f.frame_flags() = 1;  // the frame of the leap
    pad_air_step();
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(f.airborne, 1);
    EXPECT_EQ(f.air_attacking, 1);
    EXPECT_EQ(f.landed_on_solid, 0);
}

TEST_F(AirborneTest, ThePadDrivenLandingPauseIsExactlySevenFrames) {
    FighterRecord& f = f0();
    // The move ends at 39, below the ground line at 40, and the landing puts the fighter back on
    // the line, which is why 40 is expected below.
    flying(f, 41, -512);  // 2 pixels down: below the ground line
    sounds_watch();
    pad_air_step();
    EXPECT_EQ(f.step, 2);
    EXPECT_EQ(f.y_px(), 40);
    EXPECT_EQ(f.airborne, 0);
    EXPECT_EQ(f.attacking, 0);
    EXPECT_EQ(f.air_attacking, 0);
    EXPECT_EQ(f.count(), 7);
    EXPECT_EQ(anim_set(f), 5);
    EXPECT_EQ(sounds_47(), 1);
    int frames = 0;
    // The limit of 20 only stops the loop if the pause never ends. The count of 7 runs out on the
    // seventh call, and that same call already runs the standing step.
    while (f.action() == 2 && frames < 20) {
        pad_air_step();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(f.action(), 0);
    EXPECT_EQ(f.step, 1) << "the standing step ran in the same frame";
}

TEST_F(AirborneTest, RisingOrAboveTheGroundDoesNotLand) {
    struct Case {
        const char* what;
        int16_t height, vy;
        uint8_t step;
    } const cases[] = {
        {"rising through the ground line", 30, 256, 1},
        {"falling high up", 120, -256, 1},
        {"falling onto the ground line exactly", 41, -256, 1},  // at 40: not below it
        {"falling below it", 41, -257, 2},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        flying(f, c.height, c.vy);
        // The low 16 bits of y are the fraction of a pixel. They must be zero because the last two
        // cases differ by 1/256 pixel: from 41, a speed of -256 ends at exactly 40 and flies on,
        // while -257 ends just below it and lands.
        f.y &= ~0xFFFF;
        pad_air_step();
        EXPECT_EQ(f.step, c.step) << c.what;
    }
}

TEST_F(AirborneTest, TheLandingPauseGivesWayToInput) {
    struct Case {
        const char* what;
        uint16_t buttons;
        int32_t crouch_move;
        uint8_t action;
        int8_t count;
    } const cases[] = {
        {"down: crouching, the pause cleared", kButtonDown, 0, 1, 0},
        {"down with a crouching move", kButtonDown, 1, 5, 0},
        {"nothing: the pause counts", 0, 0, 2, 6},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.action() = 2, f.step = 2, f.set_count(7);
        f.buttons = c.buttons;
        // While down is held, this answer chooses between plain crouching (action 1) and a
        // crouching move (action 5). Both leave the pause with its count cleared; without input
        // one step takes it from 7 to 6.
        state_answers = {{"crouch_check", c.crouch_move}};
        pad_air_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(f.count(), c.count) << c.what;
    }
}

TEST_F(AirborneTest, AnAirMoveRunsAtOnceOrRestartsTheTakeOff) {
    FighterRecord& f = f0();
    flying(f, 100, 0);
    f.attacking = f.air_attacking = 0;
    f.hit_stop = 3;
    // Answer 1 goes straight to the air attack, step 3. Answer 2, used further down, goes back to
    // the take-off, step 0, with the substep cleared from 4.
    state_answers = {{"air_check", 1}};
    pad_air_step();
    EXPECT_EQ(f.step, 3);
    EXPECT_EQ(f.attacking, 1);
    EXPECT_EQ(f.air_attacking, 1);
    EXPECT_EQ(f.hit_stop, 2) << "the air-attack step ran at once: hit stop counted";
    EXPECT_EQ(f.y_px(), 100);

    flying(f, 100, 512);
    f.attacking = f.air_attacking = 0, f.substep() = 4, f.hit_stop = 0;
    state_answers = {{"air_check", 2}};
    pad_air_step();
    EXPECT_EQ(f.step, 0);
    EXPECT_EQ(f.substep(), 0);
    EXPECT_EQ(f.attacking, 1);
    // The restart does not cost the frame its movement: a speed of 512 adds 2 pixels to the 100.
    EXPECT_EQ(f.y_px(), 102) << "it moved in this frame";
}

TEST_F(AirborneTest, TheWallJumpOfCharacters5And11) {
    // Each refused case breaks one condition of a case that clings. The held button must point
    // away from the touched edge, where edge 1 is the left and 2 the right. Character 5 clings
    // under both rules values, character 11 only under 2.
    struct Case {
        const char* what;
        uint8_t character, rules;
        int16_t height, vx;
        int8_t edge, wait;
        uint16_t buttons;
        bool clings;
    } const cases[] = {
        {"character 5 at the left edge, right held", 5, 2, 110, 100, 1, 0, kButtonRight, true},
        {"character 5 at the right edge, left held", 5, 0, 110, -100, 2, 0, kButtonLeft, true},
        {"toward the wall held", 5, 2, 110, 100, 1, 0, kButtonLeft, false},
        {"at height 103", 5, 2, 103, 100, 1, 0, kButtonRight, false},
        {"not moving sideways", 5, 2, 110, 0, 1, 0, kButtonRight, false},
        {"still waiting after the last one", 5, 2, 110, 100, 1, 2, kButtonRight, false},
        {"character 11 under GALVO rules", 11, 2, 110, 100, 1, 0, kButtonRight, true},
        {"character 11 under QZ3 rules", 11, 0, 110, 100, 1, 0, kButtonRight, false},
        {"character 0", 0, 2, 110, 100, 1, 0, kButtonRight, false},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // This comes first in each case because it puts the step back to 1 after a cling and
        // zeroes vx, which the next line then sets.
        flying(f, c.height, 0);
        f.character = c.character, f.rules_edition() = c.rules, f.vx = c.vx;
        f.edge_contact = c.edge, f.object_contact = 0, f.wall_jump_wait = c.wait, f.buttons = c.buttons;
        sounds_watch();
        pad_air_step();
        EXPECT_EQ(f.step == 4, c.clings) << c.what;
        if (c.wait) {
            // The wait counts down even in a step that it blocks: from 2 it goes to 1 and the
            // fighter still does not cling.
            EXPECT_EQ(f.wall_jump_wait, c.wait - 1) << c.what;
        }
        if (!c.clings) continue;
        // The fighter ends up facing the wall: the left edge, 1, gives facing 0 and the right
        // edge, 2, gives 1.
        EXPECT_EQ(f.facing, c.edge - 1) << c.what;
        EXPECT_EQ(f.wall_cling, 6) << c.what;
        EXPECT_EQ(anim_set(f), 38) << c.what;
        EXPECT_EQ(sounds_47(), 1) << c.what;
    }
}

TEST_F(AirborneTest, TheWallJumpLeavesAfterSixFramesOfCling) {
    struct Case {
        uint8_t facing;
        int16_t vx, ax;
    } const cases[] = {{0, 1024, 5}, {1, -1024, -5}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // The cling is entered directly, with the six frames that the test above expects a new
        // cling to be given.
        f.action() = 2, f.step = 4, f.wall_cling = 6, f.facing = c.facing;
        int frames = 0;
        while (f.step == 4 && frames < 10) {
            pad_air_step();
            ++frames;
        }
        EXPECT_EQ(frames, 6);
        EXPECT_EQ(f.step, 1);
        // Leaving turns the fighter round and throws it off the wall: facing 0 becomes 1 with a
        // speed of 1024, or 4 pixels a frame to the right.
        EXPECT_EQ(f.facing, c.facing ^ 1);
        EXPECT_EQ(f.vx, c.vx);
        EXPECT_EQ(f.ax, c.ax);
        EXPECT_EQ(f.vy, 1536);
        EXPECT_EQ(f.ay, 72);
        // While this wait is above zero a new cling is refused, as the case with a wait of 2 above
        // shows.
        EXPECT_EQ(f.wall_jump_wait, 9);
        EXPECT_EQ(anim_set(f), 39);
    }
}

TEST_F(AirborneTest, AComputerFighterWallJumpsOnItsRequest) {
    FighterRecord& f = f0();
    flying(f, 110, 256);
    f.pad_driven = 0, f.character = 5, f.vx = 100, f.edge_contact = 2, f.buttons = 0;
    // No button is held, so the request alone has to bring about the cling.
    f.cpu_wall_jump = 1;
    air_flight_step();
    // The step numbers depend on who drives the fighter: step 3 is the cling here but the air
    // attack for a pad-driven fighter, whose cling is step 4.
    EXPECT_EQ(f.step, 3) << "the computer's cling step";
    EXPECT_EQ(f.facing, 1);
    for (int frame = 0; frame < 6; ++frame) cpu_air_step();
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(f.vx, -1024) << "off the right wall";
}

}  // namespace
}  // namespace galvo
