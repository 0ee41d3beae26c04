// Motion by velocity, with deceleration, and by motion table.
#include "games/galvo/engine/anim/motion.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {
namespace {

using MotionTest = ObjectsGuard;

TEST_F(MotionTest, VelocityAndDecelerationMoveByEightEightSteps) {
    // A velocity counts 1/256 pixel and a position 1/65536, so a step adds the velocity times 256:
    // 0x180 adds 0x18000, one and a half pixels. obj_move leaves the velocities alone, whatever ax
    // and ay hold. obj_move_accel subtracts them first and moves by the result: 0x100 - 0x40 =
    // 0xC0 moves 0xC000.
    struct Case {
        const char* what;
        void (*move)(EffectObject*);
        int32_t x, y;
        int16_t vx, vy, ax, ay;
        int32_t x_after, y_after;
        int16_t vx_after, vy_after;
    } const cases[] = {
        {"one pixel and a half right, a quarter down", obj_move, 100 << 16, 40 << 16, 0x180, -0x40, 7, 7,
         (100 << 16) + 0x18000, (40 << 16) - 0x4000, 0x180, -0x40},
        {"gravity 72 from rest: 72/256 pixel down", obj_move_accel, 100 << 16, 80 << 16, 0, 0, 0, 72, 100 << 16,
         (80 << 16) - 72 * 256, 0, -72},
        {"deceleration before the move", obj_move_accel, 0, 0, 0x100, 0x200, 0x40, 0x100, 0xC000, 0x10000, 0xC0,
         0x100},
        {"positions wrap in 32 bits", obj_move, 0x7FFF0000, 0, 0x100, 0, 0, 0, int32_t(0x80000000u), 0, 0x100, 0},
        {"velocities wrap in 16 bits", obj_move_accel, 0, 0, -0x8000, 0, 1, 0, int32_t(0x7FFF00u), 0, 0x7FFF, 0},
    };
    for (const Case& c : cases) {
        static EffectObject o;
        o = EffectObject{};
        o.x = c.x, o.y = c.y, o.vx = c.vx, o.vy = c.vy, o.ax = c.ax, o.ay = c.ay;
        c.move(&o);
        EXPECT_EQ(o.x, c.x_after) << c.what;
        EXPECT_EQ(o.y, c.y_after) << c.what;
        EXPECT_EQ(o.vx, c.vx_after) << c.what;
        EXPECT_EQ(o.vy, c.vy_after) << c.what;
    }
}

TEST_F(MotionTest, TheRunningFighterMovesThroughTheSameSteps) {
    FighterRecord& f = fighters[0];
    // Both functions called below find their record here, not through an argument.
    hot_state().current_fighter = &f;
    f.x = 50 << 16, f.y = 40 << 16, f.vx = 0x200, f.vy = 0x100, f.ax = 0, f.ay = 0x80;
    player_move();
    EXPECT_EQ(f.x, 52 << 16);
    EXPECT_EQ(f.y, 41 << 16);
    // The velocity drops before the move: 0x100 - 0x80 = 0x80, so y gains half a pixel, while x
    // gains two more at its unchanged speed.
    obj_move_accel_current();
    EXPECT_EQ(f.vy, 0x80);
    EXPECT_EQ(f.x, 54 << 16);
    EXPECT_EQ(f.y, (41 << 16) + 0x8000);
}

MotionStep g_table[5];

TEST_F(MotionTest, TableEntriesAreSignedIndices) {
    // An entry is an x step and a y step in 1/256 pixel: this one moves x back one pixel and y up
    // by half.
    g_table[0] = {-0x100, 0x80};
    g_table[1] = {0x40, 0};
    g_table[3] = {0x300, -0x200};
    static EffectObject o;
    o = EffectObject{};
    o.x = 10 << 16, o.y = 20 << 16;
    // Entry -2 from the table's middle reaches two entries back.
    obj_move_table_apply(&o, &g_table[2], -2);
    EXPECT_EQ(o.x, 9 << 16);
    EXPECT_EQ(o.y, (20 << 16) + 0x8000);
    o.motion = &g_table[0];
    // Entry 3 adds 3 to x and takes 2 from y: 9 becomes 12 and 20.5 becomes 18.5.
    o.index = 3;
    obj_move_table(&o);
    EXPECT_EQ(o.x, 12 << 16);
    EXPECT_EQ(o.y, (18 << 16) + 0x8000);
    o.motion = &g_table[2];
    // The index byte is read as signed, so from g_table[2] this reaches g_table[1], whose 0x40
    // adds a quarter pixel.
    o.index = 0xFF;  // -1
    obj_move_table(&o);
    EXPECT_EQ(o.x, (12 << 16) + 0x4000);
}

}  // namespace
}  // namespace galvo
