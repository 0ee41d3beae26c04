// The post-step: the push that keeps the bodies apart, the fighter drawn in
// front, and the distances of each stage.
#include "games/galvo/engine/fighters/post_step.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {
namespace {

// Both fighters at y 40 facing 0, on frames that name push box 1: x offset 0,
// y offset 20, half width 15, half height 20. With w = 30 and d = x0 - x1 the
// overlap is 30 + d when d < 0 (side 0 on the left), else d - 30.
class PostStepTest : public FightersGuard {
protected:
    void SetUp() override {
        // The base goes first: it replaces both fighter records and zeroes the frame records, so
        // anything set before it would be lost.
        FightersGuard::SetUp();
        // Row 0 stands for no push box and row 1 is the box described above the class. The table
        // is static because the records keep its raw address after this method returns.
        static int8_t boxes[2][4] = {{0, 0, 0, 0}, {0, 20, 15, 20}};
        for (int side = 0; side < 2; ++side) {
            FighterRecord& f = fighters[side];
            f.active() = 1;
            f.y = 40 << 16;
            f.box_tables[5] = console::Ref32<int8_t>(&boxes[0][0]).raw();
            // Byte 13 of the frame record picks the row of the box table, so a test can take a
            // fighter's box away by writing 0 here.
            frame_of(side)[13] = 1;
        }
    }
};

// One row of the push test: the state of both fighters before the call, then where they must stand
// and what bodies_touching must hold. A nonzero air value of either sign counts as airborne. An
// edge or object value of 1 on one fighter sends the other to the right, and 2 sends it to the
// left.
struct Push {
    const char* what;
    int16_t x0, x1;
    int8_t air0, air1;
    int16_t vx0, vx1;
    int8_t edge0, edge1;
    uint8_t object0, object1;
    uint8_t rules;     // both sides
    int32_t dx0, dx1;  // this frame's moves, 16.16
    int16_t x0_after, x1_after;
    int16_t touching;
};

// Whole pixels to 16.16, so px(3) is 0x30000.
constexpr int32_t px(int32_t p) { return p << 16; }

// The overlap is either split between the fighters or given whole to the one that is free to move.
// On the ground the faster fighter takes the odd pixel, and speed counts by size whatever its
// direction. In the air a limit or an object decides first, and a fighter held there does not
// move.
TEST_F(PostStepTest, ThePushSplitsOrMovesTheFreeFighter) {
    // At 100 and 109 the overlap is 30 - 9 = 21: with side 0 faster it moves 11 to 89 and side 1
    // moves 10 to 119. At 110 and 100 it is 10 - 30 = -20, which is held to -8, so each moves 4,
    // to 114 and 96. Positive overlaps have no such limit here. An airborne split of -7 shifts
    // down to -4 for both, giving 127 and 96, one pixel more than the overlap.
    const Push cases[] = {
        {"ground +20, same speed", 100, 110, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 90, 120, 1},
        {"ground -20 limited to 8", 110, 100, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 114, 96, 1},
        {"ground +21, same speed: the odd pixel dropped", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 90, 119, 1},
        {"ground +21, side 0 faster", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 2, px(3), px(1), 89, 119, 1},
        {"ground +21, side 1 faster", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 1, px(1), -px(3), 90, 120, 1},
        {"ground -7, side 0 faster", 123, 100, 0, 0, 0, 0, 0, 0, 0, 0, 2, -px(3), px(1), 127, 97, 1},
        {"QZ3 +21, still: side 1 takes the odd pixel", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 120, 1},
        {"QZ3 +21, 2.5 against 2: whole pixels tie", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x28000, 0x20000, 90, 120, 1},
        {"GALVO +21, 2.5 against 2: side 0 faster", 100, 109, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0x28000, 0x20000, 89, 119, 1},
        {"air, side 1 at the left limit: side 0 right", 100, 110, 1, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 120, 110, 1},
        {"air, side 1 at the right limit: side 0 left", 100, 110, 1, 0, 0, 0, 0, 2, 0, 0, 2, 0, 0, 80, 110, 1},
        {"air, side 1 against an object's right: side 0 left", 100, 110, 0, 1, 0, 0, 0, 0, 0, 2, 2, 0, 0, 80, 110, 1},
        {"air, the screen edge counts before the object", 100, 110, 0, 1, 0, 0, 0, 1, 0, 2, 2, 0, 0, 120, 110, 1},
        {"air, side 0 against an object on the left: side 1 right", 100, 110, 1, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 100, 130, 1},
        {"air, side 0 at the right limit: side 1 left", 100, 110, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 100, 90, 1},
        {"air, both at the left limit: the right one moves right", 100, 110, 1, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 100, 130, 1},
        {"air, both at the left limit, side 0 right of side 1", 110, 100, 1, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 118, 100, 1},
        {"air, both at the right limit: the right one moves left", 100, 110, 1, 1, 0, 0, 2, 2, 0, 0, 2, 0, 0, 100, 90, 1},
        {"air, at different limits: nothing moves", 100, 110, 1, 1, 0, 0, 1, 2, 0, 0, 2, 0, 0, 100, 110, 1},
        {"one in the air, free: halves", 100, 109, 1, 0, 0, 0, 0, 0, 0, 0, 2, px(3), px(1), 90, 119, 1},
        {"one in the air, -7: halves toward minus infinity", 123, 100, 0, -1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 127, 96, 1},
        {"both in the air and moving: split as on the ground", 100, 109, 1, 2, 256, -256, 0, 0, 0, 0, 2, px(3), px(1), 89, 119, 1},
        {"both in the air, one not moving: halves", 100, 109, 1, 2, 256, 0, 0, 0, 0, 0, 2, px(3), px(1), 90, 119, 1},
        {"touching edges: overlap 0", 100, 130, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 100, 130, 0},
        {"apart", 100, 131, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 100, 131, 0},
    };
    for (const Push& c : cases) {
        FighterRecord& f0 = fighters[0];
        FighterRecord& f1 = fighters[1];
        // Each side gets a fraction of its own, so a push that rounded, cleared or swapped the low
        // 16 bits would show below.
        f0.x = px(c.x0) | 0x4000, f1.x = px(c.x1) | 0x8000;
        f0.airborne = c.air0, f1.airborne = c.air1, f0.vx = c.vx0, f1.vx = c.vx1;
        f0.edge_contact = c.edge0, f1.edge_contact = c.edge1, f0.object_contact = c.object0, f1.object_contact = c.object1;
        f0.rules_edition() = f1.rules_edition() = c.rules;
        f0.dx = c.dx0, f1.dx = c.dx1;
        // 7 is neither of the expected results, so a push that failed to write the flag cannot
        // pass as 0 or 1.
        bodies_touching = 7;
        fighters_push_apart();
        EXPECT_EQ(f0.x_px(), c.x0_after) << c.what;
        EXPECT_EQ(f1.x_px(), c.x1_after) << c.what;
        EXPECT_EQ(f0.x & 0xFFFF, 0x4000) << c.what << ": the fraction stays";
        EXPECT_EQ(f1.x & 0xFFFF, 0x8000) << c.what;
        EXPECT_EQ(bodies_touching, c.touching) << c.what;
    }
}

// Two ways of not pushing: a completed run returns with the touching flag unwritten, unless a
// scene is scripted, while an inactive fighter or a missing box writes 0.
TEST_F(PostStepTest, NoPushAfterTheRunOrWithoutBoxes) {
    struct Case {
        const char* what;
        uint8_t complete, scripted, active1, box1;
        int16_t x0_after;
        int16_t touching;  // 7 = left as it was
    } const cases[] = {
        {"run complete", 1, 0, 1, 1, 100, 7},
        {"run complete in a scripted scene", 1, 1, 1, 1, 90, 1},
        {"side 1 not active", 0, 0, 0, 1, 100, 0},
        {"side 1's frame has no push box", 0, 0, 1, 0, 100, 0},
    };
    for (const auto& c : cases) {
        // The positions are set again for each row, as the scripted row does push: the overlap of
        // 20 takes side 0 from 100 to 90.
        fighters[0].x = px(100), fighters[1].x = px(110);
        run_complete = c.complete, scripted_scene = c.scripted;
        fighters[1].active() = c.active1;
        frame_of(1)[13] = c.box1;
        bodies_touching = 7;
        fighters_push_apart();
        EXPECT_EQ(fighters[0].x_px(), c.x0_after) << c.what;
        EXPECT_EQ(bodies_touching, c.touching) << c.what;
    }
}

// The previous decision breaks ties, which keeps fighters of equal priority from swapping. The
// special stage ignores the priorities, chooses by side 0's character and leaves the previous
// decision alone: its first row ends with front 1 and previous still 0.
TEST_F(PostStepTest, TheLowerPriorityIsDrawnBehind) {
    struct Case {
        const char* what;
        uint8_t special, character0, active0, active1, priority0, priority1, prev;
        uint8_t front, prev_after;
    } const cases[] = {
        {"side 0 lower: side 1 in front", 0, 0, 1, 1, 2, 5, 0, 1, 1},
        {"side 0 higher", 0, 0, 1, 1, 5, 2, 1, 0, 0},
        {"equal: the last decision", 0, 0, 1, 1, 4, 4, 1, 1, 1},
        {"equal, last 0", 0, 0, 1, 1, 4, 4, 0, 0, 0},
        {"side 1 inactive", 0, 0, 1, 0, 2, 5, 1, 0, 0},
        {"special stage", 1, 0, 1, 1, 5, 2, 0, 1, 0},
        {"special stage, side 0 character 3", 1, 3, 1, 1, 2, 5, 1, 0, 1},
    };
    for (const Case& c : cases) {
        run_state.special_stage = c.special;
        fighters[0].character = c.character0;
        fighters[0].active() = c.active0, fighters[1].active() = c.active1;
        frame_of(0)[15] = c.priority0, frame_of(1)[15] = c.priority1;
        front_fighter_prev = c.prev;
        // 9 names no side, so a value left unwritten fails the check.
        front_fighter = 9;
        front_fighter_update();
        EXPECT_EQ(front_fighter, c.front) << c.what;
        EXPECT_EQ(front_fighter_prev, c.prev_after) << c.what;
    }
}

// On a plain stage a gap is the distance between the centres less the opponent's half width, never
// below 0: 100 and 200 with half widths 20 and 30 give 100 - 30 = 70 and 100 - 20 = 80. Stages 12,
// 13 and 14 do not measure to the opponent. The height gap is the absolute difference in y on each
// of these stages.
TEST_F(PostStepTest, GapsByStage) {
    // Static, so the references put in creature_table still have their objects when TearDown
    // restores the table after the test body has ended.
    static EffectObject obstacles[3];
    const auto gaps = [](EffectObject& o, int16_t side0, int16_t side1) {
        creature_work(&o).gap[0] = side0, creature_work(&o).gap[1] = side1;
    };
    gaps(obstacles[0], 300, 90);
    gaps(obstacles[1], 120, 400);
    gaps(obstacles[2], 500, 500);
    struct Case {
        const char* what;
        int16_t stage, x0, x1, y0, y1, half0, half1;
        uint8_t obstacles_on, active1;
        int16_t gap0, gap1, height;  // -1: left as it was (77)
    } const cases[] = {
        {"plain stage", 1, 100, 200, 40, 40, 20, 30, 0, 1, 70, 80, 0},
        {"plain stage, reversed and high", 0, 300, 100, 120, 40, 20, 30, 0, 1, 170, 180, 80},
        {"overlapping bodies", 5, 100, 110, 40, 40, 20, 30, 0, 1, 0, 0, 0},
        {"stage 12, both within its points", 12, 100, 300, 40, 60, 20, 30, 0, 1, 0, 0, 20},
        {"stage 12, far right", 12, 520, 100, 40, 40, 10, 0, 0, 1, 14, 0, 0},
        {"stage 14", 14, 100, 200, 50, 40, 20, 30, 0, 1, 512, 512, 10},
        {"stage 13 with its obstacles", 13, 100, 200, 40, 40, 20, 30, 1, 1, 120, 90, 0},
        {"stage 13, side 1 inactive", 13, 100, 200, 40, 40, 20, 30, 1, 0, 120, -1, 0},
        {"stage 13 without the flag", 13, 100, 200, 40, 40, 20, 30, 0, 1, -1, -1, 0},
    };
    // The smallest gap wins for each side separately: slot 4 gives side 0 its 120 and slot 1 gives
    // side 1 its 90, so no single obstacle yields both results.
    creature_table[1] = &obstacles[0];
    creature_table[4] = &obstacles[1];
    creature_table[7] = &obstacles[2];
    for (const Case& c : cases) {
        run_state.stage = uint16_t(c.stage);
        creature_gaps_on = c.obstacles_on;
        FighterRecord& f0 = fighters[0];
        FighterRecord& f1 = fighters[1];
        f0.x = px(c.x0), f1.x = px(c.x1), f0.y = px(c.y0), f1.y = px(c.y1);
        f0.half_width = c.half0, f1.half_width = c.half1, f1.active() = c.active1;
        // 77 is expected in no row as a measured gap, so it shows which gaps the update left
        // alone.
        f0.gap = f1.gap = 77;
        fighter_gaps_update();
        EXPECT_EQ(f0.gap, c.gap0 < 0 ? 77 : c.gap0) << c.what;
        EXPECT_EQ(f1.gap, c.gap1 < 0 ? 77 : c.gap1) << c.what;
        EXPECT_EQ(f0.height_gap, c.height) << c.what;
        EXPECT_EQ(f1.height_gap, c.height) << c.what;
    }
}

// Side 0 steps 3 pixels right and side 1 one pixel left in their updates
// (through the probe, fighters_guard.h).
void step_toward(int which) {
    // Both sides share this probe, so the side is read from the fighter whose update is running.
    FighterRecord* f = hot_state().current_fighter.get();
    // Only x changes here. The dx values checked in the test below must therefore come from the
    // frame comparing positions.
    if (which == 2) f->x += f->side == 0 ? 3 << 16 : -(1 << 16);
}

// Runs the whole frame, where the tests above call one step each, so it holds the order of the
// steps: updates, facing, push, then gaps.
TEST_F(PostStepTest, TheFramePushesByItsOwnMovesThenMeasures) {
    FighterRecord& f0 = fighters[0];
    FighterRecord& f1 = fighters[1];
    probed_fighters();
    f0.half_width = f1.half_width = 10;
    f0.x = px(97), f1.x = px(110);
    frame_of(0)[15] = 1, frame_of(1)[15] = 2;
    run_state.stage = 1;
    fighter_probe = step_toward;
    // The mark has to be set before the frame, since an unchanged 7 afterwards is the proof that
    // no target was written.
    facing_mark();
    players_frame();
    // Moved to 100 and 109: overlap 21, side 0 the faster, so it takes the
    // odd pixel; the gaps are measured after the push.
    EXPECT_EQ(f0.dx, px(3));
    EXPECT_EQ(f1.dx, -px(1));
    EXPECT_EQ(f0.x_px(), 89);
    EXPECT_EQ(f1.x_px(), 119);
    EXPECT_EQ(bodies_touching, 1);
    // From 89 and 119 the gap is 30 - 10 = 20. Measured before the push, at 100 and 109, it would
    // have come out as 0.
    EXPECT_EQ(f0.gap, 20);
    EXPECT_EQ(f1.gap, 20);
    EXPECT_EQ(front_fighter, 1);
    // The facing update comes before the push: at 100 and 109 the fighters
    // stand within 24 pixels, so the targets stay as they were.
    EXPECT_FALSE(facing_updated());
}

}  // namespace
}  // namespace galvo
