// The throw attempt: character 0's throw box, the box test's edges, the
// refusals, what a catch sets; the grab and the release.
#include <gtest/gtest.h>

#include "games/galvo/engine/throws/char0_throw_boxes.h"
#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

// Fixture in which a throw with box 0 connects unless a test changes something. throw_try loads
// the box, checks both fighters and the reach, and ties the two together; throw_grab or
// throw_release then ends the tie. Tests start from this catching pose and move one condition at a
// time, so a refusal can be laid to that condition.
class ThrowAttemptTest : public ThrowsGuard {
protected:
    void SetUp() override {
        // Must come first: it saves the hot state before the table reference below is written, and
        // it resets both fighter records, which would wipe the positions and sizes set here.
        ThrowsGuard::SetUp();
        hot_state().fighter_table[0].words[9] = console::Ref32<const int8_t>(&char0_throw_boxes[0][0]).raw();
        // The thrower at x 100 facing left (box dx -24); the target 20 wide, 60 high.
        thrower().set_x_px(100);
        thrower().facing = 0;
        target().half_width = 20;
        target().body_height = 60;
        // Within reach of box 0: across, 100 - 24 - 60 + 44 = 60 lies in 0..88; in height, 69 - 60
        // = 9 lies in 0..32.
        place(60, 0);
    }
    void place(int32_t x, int32_t y) {
        target().set_x_px(x);
        target().set_y_px(y);
    }
};

TEST_F(ThrowAttemptTest, CharacterZerosBoxesLoadFromTheSideTable) {
    for (int box : {0, 1}) {
        // Cleared so that the -24 below proves that this pass wrote the box and not the one
        // before.
        thrower().throw_box[0] = 0;
        EXPECT_TRUE(throw_box_load(box));
        EXPECT_EQ(thrower().throw_box[0], -24);
        EXPECT_EQ(thrower().throw_box[1], 53);
        EXPECT_EQ(thrower().throw_box[2], 24);
        EXPECT_EQ(thrower().throw_box[3], 16);
    }
    // Its table holds two boxes: any other number loads nothing, and the
    // attempt with it fails even within reach of box 0.
    for (int box : {2, 11, -1}) {
        // A marker value: a failed load must leave the fighter's box as it was.
        thrower().throw_box[0] = 7;
        EXPECT_FALSE(throw_box_load(box)) << box;
        EXPECT_EQ(thrower().throw_box[0], 7) << box;
        // Leaves a usable box in the record. If throw_try went on after its own load failed, it
        // would catch with this old box.
        throw_box_load(0);
        EXPECT_EQ(throw_try(box), 0) << box;
        EXPECT_EQ(throw_side_bits, 0) << box;
    }
    EXPECT_EQ(throw_try(1), 1) << "box 1 catches";
    throw_release();
}

// The height test looks at the top of the target, y + 60, against the box's span 53 - 16 to 53 +
// 16, that is 37 to 69. That allows y from -23 to 9. Both ends of each range count as hits, so the
// rows pair the last hit with the first miss one pixel on.
TEST_F(ThrowAttemptTest, BoxTestEdgesByFacing) {
    throw_box_load(0);
    // S = 24 + 20: facing left 0 <= 100 - 24 - x + 44 <= 88 -> x in 32..120;
    // facing right the box moves to +24 -> x in 80..168. Heights: 0 <= 69 - (y + 60) <= 32.
    const struct {
        uint8_t facing;
        int32_t x, y;
        bool hits;
    } cases[] = {{0, 32, 0, true},   {0, 31, 0, false},  {0, 120, 0, true}, {0, 121, 0, false},
                 {1, 80, 0, true},   {1, 79, 0, false},  {1, 168, 0, true}, {1, 169, 0, false},
                 {0, 60, 9, true},   {0, 60, 10, false}, {0, 60, -23, true}, {0, 60, -24, false}};
    for (const auto& c : cases) {
        // The loaded box stays in its left-facing form and throw_box_test mirrors it, so a change
        // of facing needs no new load.
        thrower().facing = c.facing;
        place(c.x, c.y);
        EXPECT_EQ(throw_box_test(thrower(), target()), c.hits) << "facing " << int(c.facing) << " at " << c.x << ", " << c.y;
    }
}

TEST_F(ThrowAttemptTest, CatchSetsBothSidesAndTheLock) {
    thrower().side = 0;
    target().throw_mark = 5;
    target().shake_x = 3;
    thrower().move_chain = 2;
    // 0 is a valid code, so "none" is -1; the guard's -1 is overwritten here to make the reset
    // visible.
    thrower().pending_move = 0;
    // No throw_box_load comes before this, as throw_try loads the box it is given.
    ASSERT_EQ(throw_try(0), 1);
    EXPECT_EQ(thrower().pending_move, -1);
    EXPECT_EQ(thrower().thrower, 1);
    EXPECT_EQ(target().thrower, -1);
    EXPECT_EQ(thrower().throw_count, 1);
    EXPECT_EQ(throw_side_bits, 1);
    // The mark moves to throw_mark_saved instead of being lost, because throw_knockdown later
    // reads it to decide whether the throw adds stun.
    EXPECT_EQ(target().throw_mark, 0);
    EXPECT_EQ(target().throw_mark_saved, 5);
    EXPECT_EQ(target().shake_x, 0);
    EXPECT_EQ(thrower().move_chain, 0);
}

TEST_F(ThrowAttemptTest, Refusals) {
    struct Case {
        const char* what;
        void (*set)(FighterRecord& t, FighterRecord& o);
    };
    // Pending damage shows as vitality and vitality_seen differing, on either side. The
    // knocked-out row sets both to -1, so that it is refused for the negative vitality and not for
    // a difference.
    const Case cases[] = {
        {"stage 14", [](FighterRecord&, FighterRecord&) { run_state.stage = 14; }},
        {"frame bytes 8-11 all 0", [](FighterRecord&, FighterRecord& o) { const_cast<uint8_t*>(o.anim.get())[8] = 0; }},
        {"thrower's damage pending", [](FighterRecord& t, FighterRecord&) { t.vitality_seen = 90; }},
        {"target's damage pending", [](FighterRecord&, FighterRecord& o) { o.vitality = 80; }},
        {"target knocked out", [](FighterRecord&, FighterRecord& o) { o.vitality = o.vitality_seen = -1; }},
        {"target airborne", [](FighterRecord&, FighterRecord& o) { o.airborne = -1; }},
        {"target thrown", [](FighterRecord&, FighterRecord& o) { o.action() = 10; }},
        {"target in a reaction", [](FighterRecord&, FighterRecord& o) { o.action() = 7; }},
        {"target getting up", [](FighterRecord&, FighterRecord& o) { o.throw_protect = 12; }},
        {"target not in use", [](FighterRecord&, FighterRecord& o) { o.in_use = 0; }},
        {"computer with no throws", [](FighterRecord& t, FighterRecord&) { t.pad_driven = 0, no_cpu_throw = 1; }},
        {"thrower busy", [](FighterRecord& t, FighterRecord&) { t.throw_busy = 1; }},
        {"out of reach", [](FighterRecord&, FighterRecord& o) { o.set_x_px(0); }},
    };
    for (const Case& c : cases) {
        // The guard restores state only when the whole test ends, so each row keeps its own copies
        // to stop its change from reaching the next row.
        FighterRecord t = thrower(), o = target();
        const uint16_t stage = run_state.stage;
        c.set(thrower(), target());
        EXPECT_EQ(throw_try(0), 0) << c.what;
        EXPECT_EQ(thrower().thrower, 0) << c.what;
        EXPECT_EQ(throw_side_bits, 0) << c.what;
        thrower() = t, target() = o, run_state.stage = stage, no_cpu_throw = 0;
        // The frame bytes lie outside the record, which only points to them, so restoring the
        // record does not bring this byte back.
        frames_[1][8] = 1;
    }
    // A reaction that a throw may take over, and an airborne target for the air form.
    target().action() = 7;
    // Action 7 alone was refused above; the nonzero mark is what lets the throw take the reaction
    // over.
    target().throw_mark = 1;
    EXPECT_EQ(throw_try(0), 1);
    throw_release();
    target().action() = 0;
    target().airborne = -1;
    EXPECT_EQ(throw_try(0), 0);
    EXPECT_EQ(throw_try_air(0), 1);
}

TEST_F(ThrowAttemptTest, GrabHoldsTheTargetAndReleases) {
    ASSERT_EQ(throw_try(0), 1);
    // Values that differ from the expected results, so that the copied facing and the cleared
    // fields show up below.
    thrower().facing = 1;
    target().throw_busy = 1;
    target().hold_byte = 4;
    target().step = 3;
    throw_grab();
    EXPECT_EQ(target().action(), 7);
    EXPECT_EQ(target().step, 0);
    EXPECT_EQ(target().held_anim[0], 8);
    EXPECT_EQ(target().throw_busy, 0);
    EXPECT_EQ(target().hit_dir, 1);
    EXPECT_EQ(thrower().thrower, 0);
    EXPECT_EQ(target().thrower, 0);
    EXPECT_EQ(target().hold_byte, 0);
    EXPECT_EQ(throw_side_bits, 0);
    EXPECT_EQ(post_throw_holdoff, 28);

    // No new catch is made first: throw_grab does its work on the target even when the two are no
    // longer tied.
    target().dizzy = 1;
    throw_grab();
    EXPECT_EQ(target().held_anim[1], 9);
}

}  // namespace
}  // namespace galvo
