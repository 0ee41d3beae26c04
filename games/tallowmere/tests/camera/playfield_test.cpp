// The playfield: the window clamp at its edges, the players' map collision
// (its own slopes 13-15 along X, no attribute kept without contact, walls
// pushing on through several cells), the free cell near the camera and the
// flash request's flicker.
#include <gtest/gtest.h>

#include "games/tallowmere/program/camera/playfield.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/services/map_fixture.h"

namespace tallowmere {
namespace {

using Playfield = MachineTest;

// Turns the A5-relative cell into the full address that A0 and the obj_ accessors take; the a5_
// functions take the bare offset instead.
uint32_t the_player() { return a5_address(0x9400); }

// X is held from camera + 32 to camera + 352, both ends included, so 1032 and 1352 stand for a
// camera at 1000. The comparison is signed: 0xFFFF counts as -1 and is raised to 32, not lowered
// to 352.
TEST_F(Playfield, KeepsInsideTheWindow) {
    struct Case {
        uint16_t camera, x;
        uint16_t after;
        bool moved;
    } cases[] = {
        {1000, 1352, 1352, false}, {1000, 1353, 1352, true}, {1000, 1032, 1032, false}, {1000, 1031, 1032, true},
        {1000, 1200, 1200, false}, {0, 0, 32, true},          {0, 0xFFFF, 32, true},      {0, 400, 352, true},
    };
    for (const Case& c : cases) {
        a5_ww(kCameraX, c.camera);
        obj_set_w(the_player(), obj::x_pixel, c.x);
        M68kRegs.A0 = the_player();
        // Preset so that the carry check below does not rest on what the previous case left
        // behind.
        M68kRegs.C = -1;
        obj_keep_in_window();
        EXPECT_EQ(obj_w(the_player(), obj::x_pixel), c.after) << c.camera << " " << c.x;
        // The result is given twice, in D0 and in the condition flags, and a caller may branch on
        // either.
        EXPECT_EQ(M68kRegs.D0, c.moved ? 1 : 0);
        EXPECT_EQ(m68k_ne(), c.moved);
        EXPECT_TRUE(m68k_cc());
    }
}

// Slopes 13 to 15 change X and keep the depth. At depth 0x2A, 10 into the cell, slope 15 pushes X
// down to 0x100 + (15 - 10) and slope 13 pushes it up to 0x100 + 10. Slope 16 changes the depth
// instead. Wall 5 stops after one cell even with another wall ahead, while 9 goes on to the free
// cell at 0x120 and so ends with attribute 0.
TEST_F(Playfield, MapCollision) {
    struct Case {
        const char* what;
        uint8_t attribute, next;  // the cell at (0x100, 0x20) and the one past it
        uint16_t x, depth;
        uint16_t x_after, depth_after;
        uint8_t attribute_after;
    } cases[] = {
        {"free", 2, 0, 0x105, 0x23, 0x105, 0x23, 0},
        {"kind 0", 60, 0, 0x105, 0x23, 0x105, 0x23, 0},
        {"slope 15 along X", 15, 0, 0x10C, 0x2A, 0x105, 0x2A, 15},
        {"slope 15 clear", 15, 0, 0x101, 0x2A, 0x101, 0x2A, 0},
        {"slope 13 along X", 13, 0, 0x104, 0x2A, 0x10A, 0x2A, 13},
        {"slope 13 clear", 13, 0, 0x10C, 0x2A, 0x10C, 0x2A, 0},
        {"slope 14 along X", 14, 0, 0x104, 0x2A, 0x105, 0x2A, 14},
        {"slope 16 as the probe", 16, 0, 0x106, 0x21, 0x106, 0x24, 16},
        {"slope 16 clear", 16, 0, 0x106, 0x25, 0x106, 0x25, 0},
        {"wall once", 5, 5, 0x105, 0x23, 0x110, 0x23, 5},
        {"walls on", 9, 9, 0x105, 0x23, 0x120, 0x23, 0},
    };
    for (const Case& c : cases) {
        map_clear();
        map_attribute_put(0x100, 0x20, c.attribute);
        map_attribute_put(0x110, 0x20, c.next);
        const uint32_t p = the_player();
        obj_set_w(p, obj::x_pixel, c.x);
        obj_set_w(p, obj::z_pixel, c.depth);
        // A stale value, so that the cases without contact prove the routine writes 0 and does not
        // just leave the field alone.
        obj_set_b(p, kObjectMapAttribute, 0x99);
        M68kRegs.A0 = p;
        obj_map_collide();
        EXPECT_EQ(obj_w(p, obj::x_pixel), c.x_after) << c.what;
        EXPECT_EQ(obj_w(p, obj::z_pixel), c.depth_after) << c.what;
        EXPECT_EQ(obj_b(p, kObjectMapAttribute), c.attribute_after) << c.what;
        if (c.attribute_after == 0) {
            EXPECT_EQ(M68kRegs.D2, 0) << c.what;
        }
    }
}

// The search covers five columns of ten cells, 16 pixels apart, running through the depths of a
// column before moving on in X. Cell 49 is therefore 0x280 + 16 * 4 = 0x2C0 and 0x80 + 16 * 9 =
// 0x110.
TEST_F(Playfield, PlacesOnAFreeCellNearTheCamera) {
    a5_ww(kCameraX, 0x200);
    a5_ww(kCameraY, 0x40);
    struct Case {
        const char* what;
        int blocked;  // the first cells blocked, depth first, of the 50 searched
        uint16_t x, depth;
    } cases[] = {
        {"the first cell", 0, 0x280, 0x80},
        {"one blocked", 1, 0x280, 0x90},
        {"a column blocked", 10, 0x290, 0x80},
        {"all but the last", 49, 0x2C0, 0x110},
        {"all blocked", 50, 0x2C0, 0x90},
    };
    for (const Case& c : cases) {
        map_clear();
        // The blocked cells carry attributes 4 to 53, each different, so slopes are refused here
        // as well as walls.
        for (int i = 0; i < c.blocked; ++i)
            map_attribute_put(static_cast<uint16_t>(0x280 + 16 * (i / 10)), static_cast<uint16_t>(0x80 + 16 * (i % 10)),
                              static_cast<uint8_t>(4 + i % 60));
        // A free cell beside the search: never taken.
        map_attribute_put(0x270, 0x80, 1);
        const uint32_t p = the_player();
        obj_set_w(p, obj::x_pixel, 5);
        obj_set_w(p, obj::z_pixel, 5);
        M68kRegs.A0 = p;
        obj_place_free();
        EXPECT_EQ(obj_w(p, obj::x_pixel), c.x) << c.what;
        EXPECT_EQ(obj_w(p, obj::z_pixel), c.depth) << c.what;
        // With all 50 blocked the player is still moved, to (0x2C0, 0x90), which is one of the
        // blocked cells, so no free attribute can be expected there.
        if (c.blocked < 50) {
            EXPECT_EQ(obj_b(p, kObjectMapAttribute), 0) << c.what;
        }
    }
}

// Bit 0 of the draw flags ends set only when the request is nonzero and the frame number is odd;
// bit 1 is kept and the higher bits are dropped. So 0xFF becomes 0x03 on frame 1 and 0x02 on frame
// 2.
TEST_F(Playfield, AFlashRequestFlickersWithTheFrameCounter) {
    struct Case {
        uint8_t request, flags;
        uint16_t frame;
        uint8_t flags_after;
    } cases[] = {
        {1, 0xFF, 1, 0x03}, {1, 0xFF, 2, 0x02}, {0, 0xFF, 1, 0x02}, {0x80, 0x01, 3, 0x01}, {0, 0x01, 3, 0x00},
    };
    const uint32_t p = the_player();
    for (const Case& c : cases) {
        obj_set_b(p, kObjectFlashRequest, c.request);
        obj_set_b(p, kObjectFlashCleared, 0x55);
        obj_set_b(p, obj::draw_flags, c.flags);
        a5_ww(kModeFrames, c.frame);
        M68kRegs.A0 = p;
        obj_flash_update();
        EXPECT_EQ(obj_b(p, obj::draw_flags), c.flags_after) << int{c.request} << " " << c.frame;
        // The request is used up by each call, so a flicker lasts only while it is made again
        // every frame.
        EXPECT_EQ(obj_b(p, kObjectFlashRequest), 0);
        EXPECT_EQ(obj_b(p, kObjectFlashCleared), 0);
    }
}

}  // namespace
}  // namespace tallowmere
