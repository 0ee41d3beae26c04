// The object slots and the enemy shots: the playfield's edge rules of a move,
// the off-playfield test, freeing, the per-row random bytes, and the shots'
// moves, explosions and removal in the object task's frame.
#include <gtest/gtest.h>

#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// These tests place objects and shots in their slots by hand, call one slot function or the shots'
// frame step, and compare the slot with the sprite table, the entry flags and the live counts. A
// slot owns a sprite entry, so a removal has to clear the picture, free the entry and lower the
// count together. Heights are 9-bit: a position below the bottom edge wraps to 511 and downwards,
// and the ninth bit travels in the sprite's attribute. The move table covers both sides of each
// edge rule.
struct MoveCase {
    const char* what;
    int x, y9, dx, dy;
    int result;
    bool kept;
    int x_after, y_after;  // 9-bit y
};

// The result and kept are separate answers: 510 + 3 wraps to 1, and the object lives on although
// the result is 1. Going down, -15 (497) is the last height kept and -16 (496) is removed. Going
// up, 253 + 5 = 258 passes 255 and is removed.
const MoveCase kMoveCases[] = {
    {"down inside the playfield", 100, 10, 0, -5, 0, true, 100, 5},
    {"down across the bottom to -1 stays", 100, 0, 0, -1, 0, true, 100, 511},
    {"down to -15 stays", 100, 0, 0, -15, 0, true, 100, 497},
    {"down to -16 is removed", 100, 0, 0, -16, 1, false, 0, 0},
    {"from -15 a line further is removed", 100, 497, 0, -1, 1, false, 0, 0},
    {"from -1 to -3 below the edge stays", 100, 511, 0, -2, 0, true, 100, 509},
    {"below the edge and borrowing again is removed", 100, 259, 0, -5, 1, false, 0, 0},
    {"up inside the playfield", 100, 100, 0, 5, 0, true, 100, 105},
    {"up past the top is removed", 100, 253, 0, 5, 1, false, 0, 0},
    {"up from below onto the playfield stays but is not drawn", 100, 510, 0, 3, 1, true, 100, 1},
    {"x past 255 is removed", 250, 100, 10, 0, 1, false, 0, 0},
    {"x below 0 is removed", 3, 100, -5, 0, 1, false, 0, 0},
    {"x alone inside", 100, 100, 5, 0, 0, true, 105, 100},
};

class ObjectMove : public EnemyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ObjectMove, FollowsTheEdgeRules) {
    const MoveCase& c = GetParam();
    live_enemy_count = 3;
    EnemyObject& o = place(2, 0x01, 0, c.x, c.y9, 6);
    // Puts the picture on the screen first, so that the zeros expected after a removal show that
    // it was erased.
    sprite_put(o.sprite);
    EXPECT_EQ(object_move(o, static_cast<int8_t>(c.dx), static_cast<int8_t>(c.dy)), c.result);
    EXPECT_EQ((o.status & kObjActive) != 0, c.kept);
    if (c.kept) {
        EXPECT_EQ(o.sprite.x, c.x_after);
        EXPECT_EQ(object_y9(o), c.y_after);
        EXPECT_EQ(live_enemy_count, 3);
        EXPECT_TRUE(entry_taken(6));
    } else {
        // Removed: its sprite gone from the screen, its entry free, the count down.
        EXPECT_EQ(sprite_table[6].x, 0);
        EXPECT_EQ(sprite_table[6].attr, 0);
        EXPECT_FALSE(entry_taken(6));
        EXPECT_EQ(live_enemy_count, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectMove, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EnemyTest, OffPlayfieldTestCountsOnlyCountedPlanesOut) {
    struct Case {
        int x, y9, group;
        int offscreen, count_after;
    };
    // The limits on both sides: x 241 is in and 242 out, y 497 (-15) is in and 496 (-16) out. The
    // last case is out as well, but its group number keeps the count at 2.
    const Case cases[] = {
        {241, 100, 0, 0, 2}, {242, 100, 0, 1, 1},   {100, 497, 0, 0, 2},
        {100, 496, 0, 1, 1}, {242, 100, 40, 1, 2},  // a group member is not counted
    };
    for (const Case& c : cases) {
        live_enemy_count = 2;
        EnemyObject& o = place(0, 0x01, 0, c.x, c.y9);
        o.group = static_cast<uint8_t>(c.group);
        EXPECT_EQ(object_offscreen(o), c.offscreen) << c.x << "," << c.y9;
        EXPECT_EQ(live_enemy_count, c.count_after) << c.x << "," << c.y9;
    }
    // The count does not go below 0.
    live_enemy_count = 0;
    EnemyObject& o = place(0, 0x01, 0, 250, 100);
    // This variant also frees the slot, where object_offscreen above is checked only for its
    // answer and the count.
    EXPECT_EQ(object_remove_if_offscreen(o), 1);
    EXPECT_EQ(live_enemy_count, 0);
    EXPECT_EQ(o.status, 0);
}

TEST_F(EnemyTest, DrawOrRemoveDrawsAnObjectOnThePlayfield) {
    EnemyObject& o = place(1, 0x01, 0, 120, 80, 7);
    o.sprite.code = 66;
    // Or-ed in to keep what place put there. At y 80 the ninth height bit is clear, so the table
    // gets plain 3.
    o.sprite.attr |= 3;
    EXPECT_EQ(object_draw_or_remove(o), 0);
    EXPECT_EQ(sprite_table[7].code, 66);
    EXPECT_EQ(sprite_table[7].x, 120);
    EXPECT_EQ(sprite_table[7].y, 80);
    EXPECT_EQ(sprite_table[7].attr, 3);
}

TEST_F(EnemyTest, AFreedObjectCannotFreeTheEntryAgainOnceAnotherOwnsIt) {
    EnemyObject& a = place(0, 0x01, 0, 50, 50, 8);
    object_free(a);
    EXPECT_FALSE(entry_taken(8));
    EnemyObject& b = place(1, 0x01, 0, 60, 60, 8);
    sprite_put(b.sprite);
    // The first free must have made the slot forget its entry; otherwise this one would wipe the
    // picture of b.
    object_free(a);  // a second free of the first owner
    EXPECT_TRUE(entry_taken(8));
    EXPECT_EQ(sprite_table[8].x, 60);
    // Nor does a cleared slot touch entry 0, the ship's.
    sprite_table[0] = SpriteEntry{1, 2, 3, 4};
    // A slot field of plain 0 would mean entry 0, so a cleared slot has to hold a value that names
    // no entry.
    object_slot_clear(2);
    object_free(enemy_objects[2]);
    EXPECT_EQ(sprite_table[0].x, 3);
}

TEST_F(EnemyTest, ScrollDriftGoesDownALineOnlyOnTheScrollsFrames) {
    EnemyObject& o = place(0, 0x81, 0, 90, 0, 9);
    scroll_control = 1;
    object_scroll_drift(o);
    EXPECT_EQ(object_y9(o), 0);
    scroll_control = 3;
    object_scroll_drift(o);
    EXPECT_EQ(object_y9(o), 511);
    // 511 is 256 + 255: the table's y takes the low eight bits and the attribute the ninth.
    EXPECT_EQ(sprite_table[9].y, 255);
    EXPECT_EQ(sprite_table[9].attr & kAttrY8, kAttrY8);
}

TEST_F(EnemyTest, RandomBytesRepeatInEveryDemonstrationAndComeFromTheRowsPoolByteInAGame) {
    play_flags = 0;
    // Braces evaluate from left to right, so these are the first three bytes of the sequence in
    // order.
    const uint8_t first[3] = {object_random(0), object_random(5), object_random(9)};
    enemy_tables_clear();
    // Clearing the tables restarts the sequence. Other rows are asked this time, which shows that
    // the row does not matter in the demonstration.
    EXPECT_EQ(object_random(3), first[0]);
    EXPECT_EQ(object_random(0), first[1]);
    EXPECT_EQ(object_random(15), first[2]);

    play_flags = 0x80;
    random_pool[3] = 40;
    random_pool[0] = 7;
    // The pool byte is raised by one, stored and returned: 40 gives 41 here, and 42 for the next
    // row that shares it.
    EXPECT_EQ(object_random(2), 41);
    EXPECT_EQ(object_random(13), 42);  // rows 2 and 13 share pool byte 3
    EXPECT_EQ(object_random(11), 8);   // row 11 uses byte 0
    EXPECT_EQ(random_pool[0], 8);
}

TEST_F(EnemyTest, HeadingCodesComeFromTheFamilysTable) {
    EnemyObject& o = place(0, 0x01, 0, 10, 10);
    // The codes are not simply 64 plus the heading: headings 3 and 7 give 16 and 32.
    const uint8_t first_path[8] = {64, 65, 66, 16, 68, 69, 70, 32};
    for (int h = 0; h < 8; ++h) {
        o.heading = static_cast<uint8_t>(h);
        EXPECT_EQ(heading_sprite_code(o), first_path[h]);
    }
    o.heading = 2;
    o.family = 0x40;
    const uint8_t swoop = heading_sprite_code(o);
    o.family = 0x80;
    const uint8_t flank = heading_sprite_code(o);
    o.family = 0xC0;
    EXPECT_EQ(heading_sprite_code(o), flank);  // bombers share the flank table
    EXPECT_NE(swoop, 66);
}

// ---- The shots ---------------------------------------------------------------------

TEST_F(EnemyTest, AShotMovesByItsSpeedsAndKeepsTheFractions) {
    EnemyShot& s = enemy_shot(0, 100, 200, 10);
    s.x_speed = 0x180;  // 1.5 a frame to the right
    s.y_speed = 0x0C0;  // 0.75 a frame down
    s.dir = 2;
    enemy_shots_step();
    EXPECT_EQ(s.sprite.x, 101);
    // The first 0.75 is only stored, so y stays at 200. The second makes 1.5, which moves one line
    // and keeps 0.5.
    EXPECT_EQ(s.sprite.y, 200);
    enemy_shots_step();
    EXPECT_EQ(s.sprite.x, 103);
    EXPECT_EQ(s.sprite.y, 199);
    EXPECT_EQ(sprite_table[10].x, 103);
    EXPECT_EQ(sprite_table[10].y, 199);
    EXPECT_EQ(sprite_table[10].code, 187);
}

TEST_F(EnemyTest, AShotPassingTheTopOrASideIsRemovedAtOnce) {
    EnemyShot& up = enemy_shot(0, 100, 254, 10);
    up.y_speed = 0x300;
    EnemyShot& right = enemy_shot(1, 254, 100, 11);
    right.x_speed = 0x300;
    EnemyShot& left = enemy_shot(2, 1, 100, 12);
    left.x_speed = 0x200;
    left.dir = 1;
    // One pass removes all three, so the count falling on the way must not end the pass early.
    enemy_shots_step();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(enemy_shots[slot].status, 0) << slot;
    for (int e = 10; e <= 12; ++e) EXPECT_FALSE(entry_taken(e)) << e;
    EXPECT_EQ(live_shot_count, 0);
}

TEST_F(EnemyTest, AShotPassingTheBottomFliesOnTo16LinesBelowIt) {
    EnemyShot& s = enemy_shot(0, 100, 1, 10);
    s.y_speed = 0x200;
    s.dir = 2;
    int frames = 0;
    while (s.status != 0 && frames < 20) {
        enemy_shots_step();
        ++frames;
        if (s.status != 0) {
            // Below the edge the y byte wraps: -1 reads 255 and -15 reads 241.
            EXPECT_GE(s.sprite.y, 240) << frames;
        }
    }
    // y 1, -1, -3 ... -15 shown; -17 is gone.
    EXPECT_EQ(frames, 9);
}

TEST_F(EnemyTest, ACancelledShotGoesWithoutMoving) {
    EnemyShot& s = enemy_shot(0, 100, 100, 10);
    // The same flag that the destroy-all item sets on flying shots; the next shot step then frees
    // the slot.
    s.status |= kShotCancelled;
    s.x_speed = 0x100;
    enemy_shots_step();
    EXPECT_EQ(s.status, 0);
    EXPECT_FALSE(entry_taken(10));
    EXPECT_EQ(live_shot_count, 0);
}

TEST_F(EnemyTest, ABurstShowsSixExplosionFramesThenGoes) {
    EnemyShot& s = enemy_shot(0, 100, 100, 10);
    s.status |= kShotBurst;
    std::vector<int> codes;
    for (int f = 0; f < 8; ++f) {
        enemy_shots_step();
        codes.push_back(s.status != 0 ? sprite_table[10].code : -1);
    }
    // One picture a frame from 216 to 221; the seventh step frees the slot, noted here as -1.
    EXPECT_EQ(codes, (std::vector<int>{216, 217, 218, 219, 220, 221, -1, -1}));
    EXPECT_EQ(sprite_table[10].attr, 0);
    EXPECT_EQ(live_shot_count, 0);
}

TEST_F(EnemyTest, WithNoShotsCountedOnlySlotZeroIsLookedAt) {
    EnemyShot& zero = enemy_shot(0, 100, 100, 10);
    EnemyShot& three = enemy_shot(3, 100, 100, 11);
    zero.x_speed = three.x_speed = 0x100;
    live_shot_count = 0;
    enemy_shots_step();
    // Slot 0 is stepped before the count is consulted, so it moves even with a count of 0, while
    // slot 3 is not reached.
    EXPECT_EQ(zero.sprite.x, 101);
    EXPECT_EQ(three.sprite.x, 100);
}

TEST_F(EnemyTest, AReservedSlotIsSkippedAndNotCounted) {
    EnemyShot& reserved = enemy_shot(0, 100, 100, 10);
    reserved.status |= kShotReserved;
    reserved.x_speed = 0x100;
    EnemyShot& next = enemy_shot(1, 50, 100, 11);
    next.x_speed = 0x100;
    // Counts only the shot in slot 1. The step must pass the reserved slot without using up this
    // count, or that shot would stand still.
    live_shot_count = 1;
    enemy_shots_step();
    EXPECT_EQ(reserved.sprite.x, 100);
    EXPECT_EQ(next.sprite.x, 51);
    EXPECT_EQ(enemy_shot_find_free(), 2);
}

TEST_F(EnemyTest, NoShotSlotIsFreeWithAllFifteenInUse) {
    // Fifteen slots share entries 4 to 15, so three entries are used twice; this test looks only
    // at the slots.
    for (int slot = 0; slot < kEnemyShots; ++slot) enemy_shot(slot, 10 + slot, 100, 4 + slot % 12);
    EXPECT_EQ(enemy_shot_find_free(), -1);
    max_live_shots = 20;  // the slots run out before the limit
    EnemyObject& o = place(0, 0x01, 0, 150, 150);
    o.fire_timer = 1;
    o.heading = 8;
    EXPECT_EQ(enemy_fire(o, 112, 158, 150), 1);
    EXPECT_EQ(o.fire_timer, 1);  // tries again next frame
}

TEST_F(EnemyTest, AShotOnAnEscortAndTheShipHitsOnlyTheEscort) {
    escort(escort_left, 96, 40);
    EnemyShot& s = enemy_shot(0, 100, 45, 10);  // y + 1 and x + 8 inside both boxes
    enemy_shots_step();
    EXPECT_EQ(escort_left.flags & 0x04, 0x04);
    // The escort takes the hit and the shot is spent on it, so the ship is spared although the
    // same point lies in its box.
    EXPECT_EQ(player_dying, 0);
    EXPECT_EQ(s.status, 0);
    EXPECT_FALSE(entry_taken(10));
}

}  // namespace
