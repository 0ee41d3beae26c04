// The standing action: its entry, the choice of the next action in its fixed
// order, walking by the walk speeds, and the turn that a held direction cuts
// short.
#include <gtest/gtest.h>

#include "games/galvo/engine/states/walk_speeds.h"
#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using StandingTest = StatesGuard;

// A standing fighter after its entry: the next frame is the choice.
void standing(FighterRecord& f) {
    // Step 1 is what the entry leaves behind, so a test that begins here skips the clearing and
    // the loading of the walk speeds. A loop over cases needs this again for each row, because the
    // row before may have left the fighter in another action.
    f.action() = 0, f.step = 1;
    f.frame_timer() = 20;
}

TEST_F(StandingTest, TheEntryClearsTheMoveBytesTakesTheWalkSpeedsAndChoosesAtOnce) {
    // Each row changes both indexes, so a lookup that ignored the edition or the character would
    // give the wrong row of speeds.
    struct Case {
        uint8_t rules, character;
    } const cases[] = {{0, 0}, {1, 5}, {2, 11}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.rules_edition() = c.rules, f.character = c.character;
        // The flags start at 1 so that the zeros expected below can only come from the entry.
        f.action() = 0, f.step = 0, f.airborne = 1, f.attacking = 1, f.air_attacking = 1;
        // Direction 2 means nothing held, with left as the last direction.
        f.dir_input() = 2, f.walk_dir = 2, f.facing = 1;
        const int32_t x = f.x;
        player_idle_step();
        EXPECT_EQ(f.step, 1);
        EXPECT_EQ(f.airborne, 0);
        EXPECT_EQ(f.attacking, 0);
        EXPECT_EQ(f.air_attacking, 0);
        // This compares addresses, not contents: the fighter must point into the shared table
        // itself.
        EXPECT_EQ(reinterpret_cast<const void*>(f.motion_table().get()), kWalkSpeeds[c.rules][c.character]);
        // Animation 0, variant dir_input XOR facing = 3.
        EXPECT_EQ(anim_set(f), 0);
        // The fixture numbers images 16 x set + variant, so image 3 reads back as set 3 / 16 = 0
        // and variant 3 % 8 = 3.
        EXPECT_EQ(anim_variant(f), 3);
        EXPECT_EQ(f.x, x) << "no direction held: no step";
        EXPECT_TRUE(called("stand_check")) << "the choice ran in the same frame";
    }
}

// Most rows make several choices possible at once, and the expected action shows which one wins.
// In the second row down is held, a standing move is on offer and the opponent attacks, yet the
// wanted facing differs from the present one, so the turn is taken.
TEST_F(StandingTest, TheFirstTestThatAppliesDecides) {
    struct Case {
        const char* what;
        uint16_t buttons;
        int8_t winner;
        uint8_t wanted;  // facing 1
        int32_t stand_move, opp_attacking;
        // The ground line is at 40, so 60 puts the fighter in the air. The guarding row uses 60 to
        // show that guarding is tested before the fall.
        int16_t y;
        uint8_t action, step;
        const char* routine;  // the probe the choice ended in, or ""
        bool jumps;
    } const cases[] = {
        {"round decided before a turn (side 0 won: action 8)", kButtonDown, 1, 0, 1, 1, 40, 8, 0, "", false},
        {"a turn before crouching", kButtonDown, 0, 0, 1, 1, 40, 3, 1, "", false},
        {"crouching before a standing move", kButtonDown, 0, 1, 1, 1, 40, 1, 0, "", false},
        {"a standing move before a jump", kButtonUp, 0, 1, 1, 1, 40, 5, 0, "", false},
        {"a jump before guarding", kButtonUp | kButtonLeft, 0, 1, 0, 1, 40, 2, 0, "", true},
        {"guarding before falling", kButtonLeft, 0, 1, 0, 1, 60, 4, 0, "", false},
        {"in the air: a fall", 0, 0, 1, 0, 0, 60, 2, 1, "", false},
        {"else walking", kButtonRight, 0, 1, 0, 0, 40, 0, 1, "", false},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        standing(f);
        // A gap of 20 is well inside the guarding reach, so whether the opponent attacks decides
        // if there is a threat.
        f.buttons = c.buttons, f.facing = 1, f.facing_wanted = c.wanted, f.set_y_px(c.y), f.gap = 20;
        // All rows share one record, and the jump row leaves its velocities in it; without this
        // reset the rows after it could not expect zero.
        f.character = 0, f.vx = f.vy = f.ax = f.ay = 0;
        round_work.round_winner = c.winner;
        fighters[1].attacking = uint8_t(c.opp_attacking);
        state_answers = {{"stand_check", c.stand_move}, {"crouch_check", 0}};
        state_calls.clear();
        player_idle_step();
        EXPECT_EQ(f.action(), c.action) << c.what;
        // The turn and the fall are already at step 1 because their entry runs in the frame of the
        // choice; walking simply stays in standing's step 1.
        EXPECT_EQ(f.step, c.step) << c.what;
        if (*c.routine) {
            EXPECT_TRUE(called(c.routine)) << c.what;
        }
        // Character 0's backward jump under GALVO rules (left held, facing
        // right), mirrored, in its animation's variant 1; no other choice
        // gives the fighter a jump's velocities.
        EXPECT_EQ(f.vx, c.jumps ? -1024 : 0) << c.what;
        EXPECT_EQ(f.vy, c.jumps ? 1856 : 0) << c.what;
        // The acceleration is compared for the jump alone, since the fall sets one of its own, 72
        // instead of 80.
        if (c.jumps) {
            EXPECT_EQ(f.ay, 80) << c.what;
            EXPECT_EQ(anim_set(f), 4) << c.what;
            EXPECT_EQ(anim_variant(f), 1) << c.what;
        }
    }
}

TEST_F(StandingTest, AFallStartsWithGravityAndTheFallAnimation) {
    FighterRecord& f = f0();
    standing(f);
    // Height 80 is 40 above the ground line, and no button, standing move or attack gets in first.
    // The leftover speeds are nonzero to show that the fall drops them and starts from rest.
    f.set_y_px(80), f.vx = 300, f.vy = 200, f.ax = 4;
    player_idle_step();
    EXPECT_EQ(f.action(), 2);
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(f.vx, 0);
    EXPECT_EQ(f.vy, 0);
    EXPECT_EQ(f.ax, 0);
    EXPECT_EQ(f.ay, 72);
    EXPECT_EQ(f.airborne, 1);
    EXPECT_EQ(anim_set(f), 8);
}

TEST_F(StandingTest, WalkingMovesByTheCharactersSpeedForwardOrBack) {
    // Character 0's speeds under GALVO rules: 0x280 forward, 0x200 backward.
    struct Case {
        const char* what;
        uint8_t facing;
        uint16_t buttons;
        // Speeds have 8 fraction bits and positions 16, hence the factor 256: 0x280 becomes
        // 0x28000, which is 2.5 pixels a frame, and 0x200 becomes 2 pixels.
        int32_t dx;  // 16.16
        uint8_t variant;
    } const cases[] = {
        {"facing right, walking right: forward", 1, kButtonRight, 0x280 * 256, 0},
        {"facing right, walking left: back", 1, kButtonLeft, -0x200 * 256, 1},
        {"facing left, walking left: forward", 0, kButtonLeft, -0x280 * 256, 0},
        {"facing left, walking right: back", 0, kButtonRight, 0x200 * 256, 1},
        {"no direction: standing", 1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // With both facings equal no turn is due, which would otherwise be chosen before walking.
        f.facing = f.facing_wanted = c.facing, f.character = 0;
        // No button is held during the entry, so the first call loads the speeds without moving
        // the fighter.
        f.action() = 0, f.step = 0, f.dir_input() = 2, f.walk_dir = 2, f.buttons = 0;
        player_idle_step();  // the entry: the speeds
        f.buttons = c.buttons;
        // Taken after the entry, so the difference measures exactly one frame of walking.
        const int32_t x = f.x;
        player_idle_step();
        EXPECT_EQ(f.x - x, c.dx) << c.what;
        EXPECT_EQ(anim_set(f), 0) << c.what;
        // Bit 0 of the variant is 0 when direction and facing agree and 1 when they differ:
        // walking right (1) while facing left (0) gives 1, the backward walk.
        EXPECT_EQ(anim_variant(f), (f.dir_input() ^ c.facing) & 3) << c.what;
        EXPECT_EQ(f.walk_dir, f.dir_input()) << c.what;
        if (c.buttons) {
            EXPECT_EQ(anim_variant(f), c.variant) << c.what;
        }
    }
}

// A restart on every frame would hold the timer at 49 and the walk would never leave its first
// image.
TEST_F(StandingTest, TheWalkAnimationRestartsOnlyWhenTheDirectionChanges) {
    FighterRecord& f = f0();
    f.facing = f.facing_wanted = 1;
    f.action() = 0, f.step = 0, f.dir_input() = 2, f.walk_dir = 2;
    player_idle_step();
    f.buttons = kButtonRight;
    player_idle_step();  // restarted, then stepped once
    // The frame is loaded with its 50 and counted down once in the same call, giving 49.
    EXPECT_EQ(f.frame_timer(), kShown - 1);
    player_idle_step();
    EXPECT_EQ(f.frame_timer(), kShown - 2) << "same direction: the walk runs on";
    f.buttons = kButtonLeft;
    player_idle_step();
    // Left changes the direction from 1 to 0, so the count returns to 49 instead of going on to
    // 47.
    EXPECT_EQ(f.frame_timer(), kShown - 1);
    EXPECT_EQ(anim_variant(f), 1);
}

TEST_F(StandingTest, ATurnWithADirectionHeldGoesStraightBackToStandingWithoutAStep) {
    struct Case {
        const char* what;
        uint16_t buttons;
        uint8_t action;
        int anim;
    } const cases[] = {
        {"a direction held: standing the new way", kButtonLeft, 0, 0},
        {"nothing held: the standing turn", 0, 3, 6},
        {"down held: the crouching turn", kButtonDown, 3, 7},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        // A turn in the row before leaves action 3, so each row has to be put back to standing.
        standing(f);
        f.facing = 1, f.facing_wanted = 0, f.buttons = c.buttons, f.character = 0;
        f.gap = 500;  // nothing to guard against
        const int32_t x = f.x;
        player_idle_step();
        // The facing flips in the frame of the choice, even when the turn animation has only just
        // begun.
        EXPECT_EQ(f.facing, 0) << c.what;
        EXPECT_EQ(f.action(), c.action) << c.what;
        EXPECT_EQ(anim_set(f), c.anim) << c.what;
        // The held direction replaces the turn by standing but moves nothing yet; the position
        // stays put for this frame.
        EXPECT_EQ(f.x, x) << c.what << ": no walking in the frame of the turn";
    }
}

}  // namespace
}  // namespace galvo
