// The object's probe of the stage map: no contact below attribute 4 and on
// kind 0, walls pushing to the cell's edge (once, or again where they land
// for attributes 8-11), slopes lifting along depth by the object's place in
// the cell; a wall pair that would push for ever stops.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/map_contact.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/services/map_fixture.h"

namespace tallowmere {
namespace {

using MapProbe = MachineTest;

// Places one object on a small hand-made stage map, runs the probe and compares where the object
// ends up. The probe helper carries each case: it rebuilds the map, sets the object's position and
// registers, calls the routine and checks position, stored attribute and flags. A second group of
// checks reads the attribute tables that steer the probe, so a failing movement case can be traced
// to its record.
uint32_t the_object() { return a5_address(0xBD00); }

// Positions are in pixels; a pixel inside the 16 by 16 cell selects it.
struct Cell {
    uint16_t x, depth;
    uint8_t attribute;
};

// Cells left out are zero and put nothing on the map. With contact false the helper also demands
// D2 zero and the equal flag; with contact true it makes no claim about either.
struct Case {
    const char* what;
    Cell cells[4];
    uint16_t x, depth;
    bool contact;
    uint16_t x_after, depth_after;
    uint8_t attribute_after;  // +78
};

void probe(const Case& c, void (*routine)(), bool by_object) {
    // Cells of the previous case would otherwise remain and stop or push the object.
    map_clear();
    for (const Cell& cell : c.cells)
        if (cell.attribute != 0) map_attribute_put(cell.x, cell.depth, cell.attribute);
    const uint32_t o = the_object();
    obj_set_w(o, obj::x_pixel, c.x);
    obj_set_w(o, obj::z_pixel, c.depth);
    obj_set_w(o, obj::x, 0x1234);  // the fractions stay
    // Attributes end at 63, so 0x99 can only survive if the routine failed to store the one it
    // found, which it must do even without contact.
    obj_set_b(o, kObjectMapAttribute, 0x99);
    M68kRegs.A0 = o;
    // The routine takes X and depth in D0 and D1, matching the object's own position.
    if (!by_object) {
        M68kRegs.D0 = c.x;
        M68kRegs.D1 = c.depth;
    }
    routine();
    EXPECT_EQ(obj_w(o, obj::x_pixel), c.x_after) << c.what;
    EXPECT_EQ(obj_w(o, obj::z_pixel), c.depth_after) << c.what;
    EXPECT_EQ(obj_b(o, kObjectMapAttribute), c.attribute_after) << c.what;
    EXPECT_EQ(obj_w(o, obj::x), 0x1234) << c.what;
    if (!c.contact) {
        EXPECT_EQ(M68kRegs.D2, 0) << c.what;
        EXPECT_TRUE(m68k_eq()) << c.what;
    }
    EXPECT_TRUE(m68k_cc()) << c.what;
}

// For walls, attribute 4 moves depth 0x23 to 0x30, the start of the next cell, and stays there
// although that cell is a wall too. Attribute 6 goes the other way, to 0x1F, one pixel before the
// cell. Attribute 9 keeps going from 0x105 through 0x110 and 0x120 to 0x130, where the map is
// empty, so it ends with no contact and attribute 0.
TEST_F(MapProbe, WallsAndSlopes) {
    // For slope 16, X 6 in the cell gives (6 >> 1) + 0 + 1 = 4; less depth 1 that lifts by 3, from
    // 0x21 to 0x24, while depth 5 is already above it. A mirrored slope counts from 15 - X. Slope
    // 13 at X 4 lowers the depth to 3 in the cell, and its mirror 15 at X 12 uses 15 - 12 = 3 and
    // lowers it to 2.
    const Case cases[] = {
        {"free", {{0x100, 0x20, 3}}, 0x105, 0x23, false, 0x105, 0x23, 3},
        {"kind 0", {{0x100, 0x20, 58}}, 0x105, 0x23, false, 0x105, 0x23, 58},
        {"wall up in depth", {{0x100, 0x20, 4}, {0x100, 0x30, 4}}, 0x105, 0x23, true, 0x105, 0x30, 4},
        {"wall along X", {{0x100, 0x20, 5}, {0x110, 0x20, 5}}, 0x105, 0x23, true, 0x110, 0x23, 5},
        {"wall down in depth", {{0x100, 0x20, 6}}, 0x105, 0x23, true, 0x105, 0x1F, 6},
        {"wall back along X", {{0x100, 0x20, 7}}, 0x105, 0x23, true, 0x0FF, 0x23, 7},
        {"half wall", {{0x100, 0x20, 57}}, 0x105, 0x23, true, 0x105, 0x28, 57},
        {"half wall passed", {{0x100, 0x20, 57}}, 0x105, 0x29, false, 0x105, 0x29, 57},
        // Attributes 8-11 probe again where they land, through several cells.
        {"walls in a row", {{0x100, 0x20, 9}, {0x110, 0x20, 9}, {0x120, 0x20, 9}}, 0x105, 0x23, false, 0x130, 0x23, 0},
        {"walls up in a row", {{0x100, 0x20, 8}, {0x100, 0x30, 8}, {0x100, 0x40, 5}}, 0x105, 0x23, true, 0x110, 0x40, 5},
        // Slopes: routine 0 lifts by (X & 15) >> shift + offset + 1 less the depth in the cell.
        {"slope 16", {{0x100, 0x20, 16}}, 0x106, 0x21, true, 0x106, 0x24, 16},
        {"slope 16 above", {{0x100, 0x20, 16}}, 0x106, 0x25, false, 0x106, 0x25, 16},
        {"slope 20 mirrored", {{0x100, 0x20, 20}}, 0x106, 0x21, true, 0x106, 0x2D, 20},
        {"slope 24", {{0x100, 0x20, 24}}, 0x10F, 0x20, true, 0x10F, 0x22, 24},
        {"slope 31", {{0x100, 0x20, 31}}, 0x100, 0x20, true, 0x100, 0x2F, 31},
        // Routine 4 from the cell's other side, lowering the depth.
        {"slope 18", {{0x100, 0x20, 18}}, 0x106, 0x25, true, 0x106, 0x22, 18},
        {"slope 18 clear", {{0x100, 0x20, 18}}, 0x106, 0x21, false, 0x106, 0x21, 18},
        {"slope 15", {{0x100, 0x20, 15}}, 0x10C, 0x2A, true, 0x10C, 0x22, 15},
        {"slope 13", {{0x100, 0x20, 13}}, 0x104, 0x2A, true, 0x104, 0x23, 13},
    };
    for (const Case& c : cases) probe(c, stage_map_probe, false);
}

TEST_F(MapProbe, WallsThatPushBackAndForthStop) {
    // Attribute 9 pushes to the next column, 11 back into the first.
    map_clear();
    map_attribute_put(0x100, 0x20, 9);
    map_attribute_put(0x110, 0x20, 11);
    const uint32_t o = the_object();
    obj_set_w(o, obj::x_pixel, 0x105);
    obj_set_w(o, obj::z_pixel, 0x23);
    M68kRegs.A0 = o;
    M68kRegs.D0 = 0x105;
    M68kRegs.D1 = 0x23;
    stage_map_probe();
    const uint16_t x = obj_w(o, obj::x_pixel);
    // One wall pushes to 0x110 and the other back to 0x10F, so the result depends on which push
    // was the last; either is accepted, as long as the call returns.
    EXPECT_TRUE(x == 0x10F || x == 0x110) << std::hex << x;
    EXPECT_EQ(obj_w(o, obj::z_pixel), 0x23);
}

TEST_F(MapProbe, TheAttributeRecords) {
    struct Row {
        int attribute;
        // In these rows kind 1 pushes and kind 2 slopes. Offset 16 is a full cell and 8 a half.
        // Attributes 4 and 8 differ only in the last number, stop: 1 ends after one push, 0 probes
        // again.
        MapAttribute r;
    } rows[] = {
        {0, {0, 0, 0, 0, 0, 1, {0, 0}}},   {3, {0, 0, 0, 0, 0, 1, {0, 0}}},   {4, {1, 0, 0, 0, 16, 1, {0, 0}}},
        {5, {1, 12, 0, 0, 16, 1, {0, 0}}}, {6, {1, 4, 0, 0, 16, 1, {0, 0}}},  {7, {1, 8, 0, 0, 16, 1, {0, 0}}},
        {8, {1, 0, 0, 0, 16, 0, {0, 0}}},  {11, {1, 8, 0, 0, 16, 0, {0, 0}}}, {12, {2, 0, 0, 0, 0, 1, {0, 0}}},
        {13, {2, 4, 0, 0, 0, 1, {0, 0}}},  {14, {2, 0, 1, 0, 0, 1, {0, 0}}},  {15, {2, 4, 1, 0, 0, 1, {0, 0}}},
        {17, {2, 0, 0, 1, 8, 1, {0, 0}}},  {19, {2, 4, 0, 1, 0, 1, {0, 0}}},  {21, {2, 0, 1, 1, 0, 1, {0, 0}}},
        {23, {2, 4, 1, 1, 8, 1, {0, 0}}},  {25, {2, 0, 0, 3, 2, 1, {0, 0}}},  {33, {2, 4, 0, 3, 12, 1, {0, 0}}},
        {41, {2, 0, 1, 3, 12, 1, {0, 0}}}, {49, {2, 4, 1, 3, 2, 1, {0, 0}}},  {55, {2, 4, 1, 3, 14, 1, {0, 0}}},
        {56, {1, 4, 0, 0, 8, 1, {0, 0}}},  {57, {1, 0, 0, 0, 8, 1, {0, 0}}},  {58, {0, 0, 0, 0, 0, 1, {0, 0}}},
        {63, {0, 0, 0, 0, 0, 1, {0, 0}}},
    };
    for (const Row& row : rows) {
        const MapAttribute& r = kProbeAttributes[static_cast<size_t>(row.attribute)];
        EXPECT_EQ(r.kind, row.r.kind) << row.attribute;
        EXPECT_EQ(r.routine, row.r.routine) << row.attribute;
        EXPECT_EQ(r.mirror, row.r.mirror) << row.attribute;
        EXPECT_EQ(r.shift, row.r.shift) << row.attribute;
        EXPECT_EQ(r.offset, row.r.offset) << row.attribute;
        EXPECT_EQ(r.stop, row.r.stop) << row.attribute;
    }
    // The collision's records differ in attributes 13-15 only.
    for (int a = 0; a < 64; ++a) {
        const MapAttribute &p = kProbeAttributes[static_cast<size_t>(a)], &c = kCollisionAttributes[static_cast<size_t>(a)];
        const bool same = p.kind == c.kind && p.routine == c.routine && p.mirror == c.mirror && p.shift == c.shift &&
                          p.offset == c.offset && p.stop == c.stop;
        // This works both ways: a record from 13 to 15 that matched would fail as well.
        EXPECT_EQ(same, a < 13 || a > 15) << a;
    }
    // Of the two fields checked here only the routine differs from the probe's records, which have
    // 4, 0 and 4 for these attributes; the mirror values agree.
    EXPECT_EQ(kCollisionAttributes[13].routine, 12);
    EXPECT_EQ(kCollisionAttributes[13].mirror, 0);
    EXPECT_EQ(kCollisionAttributes[14].routine, 12);
    EXPECT_EQ(kCollisionAttributes[14].mirror, 1);
    EXPECT_EQ(kCollisionAttributes[15].routine, 8);
    EXPECT_EQ(kCollisionAttributes[15].mirror, 1);
}

}  // namespace
}  // namespace tallowmere
