// The draw lists and the two screen-area tests.
#include "games/tallowmere/program/objects/draw_lists.h"

#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using DrawLists = MachineTest;

constexpr uint16_t kObjects = 0xBD00;  // list A's slots serve as objects here

// Slots are 128 bytes apart, so object(1) lies at A5 offset 0xBD80 and object(3) at 0xBE80.
uint32_t object(int i) { return a5_address(static_cast<uint16_t>(kObjects + 128 * i)); }

// The visibility test takes the object's box class from frame_attr, so the class is written there
// with the position. Negative coordinates go through the unsigned cast and count as signed words:
// a depth of -142 is stored as 0xFF72.
void place(uint32_t o, int x, int y, int z, int visibility_class) {
    obj_set_w(o, obj::x_pixel, static_cast<uint32_t>(x));
    obj_set_w(o, obj::y_pixel, static_cast<uint32_t>(y));
    obj_set_w(o, obj::z_pixel, static_cast<uint32_t>(z));
    obj_set_b(o, obj::frame_attr, static_cast<uint32_t>(visibility_class));
}

void camera(int x, int y) {
    a5_ww(kCameraX, static_cast<uint32_t>(x));
    a5_ww(kCameraY, static_cast<uint32_t>(y));
}

TEST_F(DrawLists, VisibilityEdgesOfTheBoxes) {
    camera(100, 50);
    struct Case {
        int visibility_class, x, y, z;
        bool visible;
    } cases[] = {
        // class 0 = (8, 400, 8, 272): X - 100 + 8 from 0 to 400 passes
        {0, 492, 0, 100, true},
        {0, 493, 0, 100, false},
        {0, 92, 0, 100, true},
        {0, 91, 0, 100, false},
        {0, 200, 0, 314, true},
        {0, 200, 0, 315, false},
        {0, 200, 10, 304, true},
        {0, 200, -8, 50, true},
        {0, 200, -9, 50, false},
        // class 3 = (32, 448, 32, 320); class 6 = (24, 432, 64, 320); class 62 = (16, 416, 192,
        // 448)
        {3, 516, 0, 100, true},
        {3, 517, 0, 100, false},
        {6, 200, 0, 306, true},
        {6, 200, 0, 307, false},
        {62, 500, 0, 306, true},
        {62, 501, 0, 0, false},
        {62, 200, 0, -142, true},
        {62, 200, 0, -143, false},
        {1, 500, 0, 100, true},
        {1, 501, 0, 100, false},
    };
    // Height and depth add up for the vertical edge: class 0 checks y + z - 50 + 8 against 0 to
    // 272. So depth 314 at height 0 gives 272 and passes, height 10 with depth 304 gives the same,
    // and height -9 with depth 50 gives -1 and fails.
    for (const Case& c : cases) {
        const uint32_t o = object(0);
        place(o, c.x, c.y, c.z, c.visibility_class);
        // 7 is neither result, so the 0 or 1 read afterwards must have been written by the
        // visibility test.
        obj_set_b(o, obj::on_screen, 7);
        M68kRegs.A0 = o;
        obj_visibility_test();
        SCOPED_TRACE(::testing::Message() << "class " << c.visibility_class << " at " << c.x << ","
                                          << c.y << "," << c.z);
        EXPECT_EQ(obj_b(o, obj::on_screen), c.visible ? 1 : 0);
        // The routine also answers in the zero flag: set means off screen, the opposite sense of
        // the on_screen byte.
        EXPECT_EQ(m68k_eq(), !c.visible);
    }
}

TEST_F(DrawLists, ResetAndAddPushVisibleObjectsOnly) {
    camera(0, 0);
    struct List {
        int n;
        void (*reset)();
        void (*add)();
    } lists[] = {{0, draw_list0_reset, draw_list0_add},
                 {2, draw_list2_reset, draw_list2_add},
                 {3, draw_list3_reset, draw_list3_add},
                 {4, draw_list4_reset, draw_list4_add}};
    for (const List& l : lists) {
        SCOPED_TRACE(l.n);
        // Each list has a count word at 0x1154 + 2n and a stack pointer long at 0x1160 + 4n. The
        // stale 99 shows that the reset clears the count.
        a5_ww(static_cast<uint16_t>(0x1154 + 2 * l.n), 99);
        l.reset();
        const uint32_t end = a5_address(kDrawLists[l.n].stack_end);
        EXPECT_EQ(M68kRegs.A0, end);
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(0x1154 + 2 * l.n)), 0);
        EXPECT_EQ(a5_rl(static_cast<uint16_t>(0x1160 + 4 * l.n)), end);
        place(object(1), 100, 0, 100, 0);
        place(object(2), 2000, 0, 100, 0);  // off screen
        place(object(3), 150, 0, 100, 0);
        for (int i : {1, 2, 3}) {
            M68kRegs.A0 = object(i);
            l.add();
        }
        // Two of the three objects count. The stack grows down by one long per push, so object 1
        // is at end - 4 and object 3 directly under it at end - 8; the hidden object 2 leaves no
        // gap.
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(0x1154 + 2 * l.n)), 2);
        EXPECT_EQ(a5_rl(static_cast<uint16_t>(0x1160 + 4 * l.n)), end - 8);
        EXPECT_EQ(M68kRegs.A4, end - 8);
        EXPECT_EQ(m68k_read_l(end - 4), object(1));
        EXPECT_EQ(m68k_read_l(end - 8), object(3));
        EXPECT_EQ(obj_b(object(2), obj::on_screen), 0);
    }
    // List 1 is checked for its reset pointer only, the long at 0x1164.
    draw_list1_reset();
    EXPECT_EQ(a5_rl(0x1160 + 4), a5_address(0x19B0));
}

// Every list stops at its capacity: lists 0 and 2 as the game has them, 3
// and 4 bounded too, so that nothing below a full stack is written.
TEST_F(DrawLists, FullListsTakeNoMore) {
    camera(0, 0);
    struct List {
        int n;
        void (*reset)();
        void (*add)();
    } lists[] = {{0, draw_list0_reset, draw_list0_add},
                 {2, draw_list2_reset, draw_list2_add},
                 {3, draw_list3_reset, draw_list3_add},
                 {4, draw_list4_reset, draw_list4_add}};
    place(object(0), 100, 0, 100, 0);
    for (const List& l : lists) {
        SCOPED_TRACE(l.n);
        l.reset();
        const int capacity = kDrawLists[l.n].capacity;
        const uint32_t end = a5_address(kDrawLists[l.n].stack_end);
        // A full stack fills the longs from end - 4 down to end - 4 * capacity. One push more
        // would land on the long below; with a capacity of 10 that is end - 44.
        const uint32_t below = end - 4u * static_cast<uint32_t>(capacity) - 4;
        const uint32_t guard = m68k_read_l(below);
        // The same object is pushed each time: the lists do not look for duplicates, so one
        // visible object is enough to fill them.
        for (int i = 0; i < capacity; ++i) {
            M68kRegs.A0 = object(0);
            l.add();
        }
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(0x1154 + 2 * l.n)), capacity);
        obj_set_b(object(0), obj::on_screen, 0x77);
        M68kRegs.A0 = object(0);
        l.add();
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(0x1154 + 2 * l.n)), capacity);
        EXPECT_EQ(m68k_read_l(below), guard);
        EXPECT_EQ(obj_b(object(0), obj::on_screen), 0x77) << "no visibility test once full";
    }
}

TEST_F(DrawLists, OffscreenCheckEdges) {
    camera(1000, 200);
    struct Case {
        int x, y, z;
        int active;
        int routine_after;
    } cases[] = {
        {1000 + 511 - 64, 0, 200, 1, 2},  // dx 511 stays
        {1000 + 512 - 64, 0, 200, 1, 6},  // 512 leaves
        {1000 - 64, 0, 200, 1, 2},        // dx 0
        {1000 - 65, 0, 200, 1, 6},        // dx -1, read unsigned
        {1000, 0, 200 + 384 - 64, 1, 2},  // dy 384 stays
        {1000, 0, 200 + 385 - 64, 1, 6},  // 385 leaves
        {1000, 384 - 64, 200, 1, 2},      // height counts with depth
        {1000, 0, 200 - 65, 1, 6},       {1000 + 512 - 64, 0, 200, 0, 2},  // inactive: kept
    };
    // The check works on x - 1000 + 64 and y + z - 200 + 64 as unsigned words. One pixel past the
    // near edge gives -1, which reads as 65535 and so fails the same upper limit as the far edge.
    // Leaving turns routine 2 into 6.
    for (const Case& c : cases) {
        const uint32_t o = object(0);
        place(o, c.x, c.y, c.z, 0);
        obj_set_b(o, obj::active, static_cast<uint32_t>(c.active));
        obj_set_b(o, obj::routine, 2);
        M68kRegs.A0 = o;
        obj_offscreen_check();
        EXPECT_EQ(obj_b(o, obj::routine), c.routine_after) << c.x << "," << c.y << "," << c.z;
    }
}

}  // namespace
}  // namespace tallowmere
