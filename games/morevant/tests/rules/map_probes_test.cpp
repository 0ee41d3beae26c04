// Map and collision probes: the block under a point in both map modes (its
// top-left entry, the flipped block's top-right one, block 0 for tile bits 0
// and 4, the wraps and the empty space above the map), the surfaces of flat
// and sloped attributes, the solid test, the landing and the ground search
// with the blocks above and below across the screens' rows, the object's
// probe points and its two-point ground, the fall, and the range counters.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr int kSlot = 19;
constexpr uint32_t kProbeTableRom = 0xC000;  // ROM bank 00; stored as $4000

// The tile-map entry that gives block n (tile bits 0 and 4 clear).
constexpr uint16_t entry_of(uint32_t n, bool flip = false) {
    return static_cast<uint16_t>(((n & 0xF8) << 2) | ((n & 7) << 1) | (flip ? 0x4000 : 0));
}
// The byte offset from $B000 of block (tx, ty) of screen (sx, sy).
constexpr uint32_t entry_offset(uint32_t sx, uint32_t sy, uint32_t tx, uint32_t ty) {
    return 0x800 * sx + 0x2000 * sy + 0x80 * ty + 4 * tx;
}

class MapProbesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        use_slot(kSlot);
        obj::set_w(obj::kProbeTable, kProbeTableRom ^ 0x8000);
    }
    // Block n at (sx, sy, tx, ty); flipped blocks take the entry 2 bytes on.
    static void put_block(uint32_t sx, uint32_t sy, uint32_t tx, uint32_t ty, uint32_t n, bool flip = false) {
        const uint32_t o = entry_offset(sx, sy, tx, ty);
        cells::set_w(kBackgroundMap + o, flip ? 0x4000 : entry_of(n));
        if (flip) cells::set_w(kBackgroundMap + o + 2, entry_of(n, true));
    }
    static void attribute(uint32_t n, uint8_t a) { cells::b(kBlockAttributes + n) = a; }
    static void point(uint32_t x, uint32_t y) {
        cells::set_scratch_w(0x20, x);
        cells::set_scratch_w(0x22, y);
    }
    static void place(uint16_t x, uint16_t y) {
        obj::set_w(obj::kX, x);
        obj::set_w(obj::kY, y);
    }
    // Probe entry i (byte offset) of the object's table.
    static void probe_entry(uint32_t i, int16_t dx, int16_t dy) {
        rom_word(0, kProbeTableRom + i, static_cast<uint16_t>(dx));
        rom_word(0, kProbeTableRom + i + 2, static_cast<uint16_t>(dy));
    }
    static uint16_t surface() { return cells::scratch_w(0x24); }
    static bool z() { return flag(kFlagZ); }
    static bool c() { return flag(kFlagC); }
};

// Block 5 at screen (1, 1), block (3, 2): the points inside it, 1024 to the
// right and 512 lower, look it up; a point above the map finds nothing and
// changes nothing.
TEST_F(MapProbesTest, ALookupReadsTheBlocksTopLeftEntryAndTheMapWraps) {
    put_block(1, 1, 3, 2, 5);
    attribute(5, 0x78);
    for (uint32_t dx : {0u, 1024u})
        for (uint32_t dy : {0u, 512u}) {
            SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
            point(256 + 48 + 9 + dx, 256 + 32 + 15 + dy);
            xr_map_lookup();
            EXPECT_EQ(*reg_a.w, 0x0078);
            EXPECT_EQ(*reg_x.w, 0x78);
            EXPECT_FALSE(z());
            EXPECT_EQ(surface(), (256 + 32 + dy) & 0xFFF0);
            EXPECT_EQ(cells::scratch_w(0x27), entry_offset(1, 1, 3, 2));
            EXPECT_EQ(cells::scratch_b(kLastBlock), 5);
        }
    point(256 + 48 + 16, 256 + 32);  // the block to the right: empty
    xr_map_lookup();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_TRUE(z());

    cells::set_scratch_w(0x24, 0x1234);
    cells::scratch_b(kRange1Count) = 7;
    cells::b(kRange2Count) = 9;
    cells::b(kRange1) = 0, cells::b(kRange1 + 1) = 0xFF;
    point(0, 0xFFF0);
    *reg_a.w = 0x5555;
    xr_map_lookup();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_TRUE(z());
    EXPECT_EQ(surface(), 0x1234);
    EXPECT_EQ(cells::scratch_b(kRange1Count), 7);
    EXPECT_EQ(cells::b(kRange2Count), 9);
}

// A top-left entry with bit 14 is replaced by the top-right one: its block
// with the flip in A's high byte; a replacement with tile bit 0 or 4 set is
// block 0.
TEST_F(MapProbesTest, AFlippedBlockIsReadThroughItsTopRightEntry) {
    put_block(0, 0, 4, 4, 0x23, true);
    attribute(0x23, 0x0F);
    attribute(0, 0x55);
    point(4 * 16 + 2, 4 * 16 + 2);
    xr_map_lookup();
    EXPECT_EQ(*reg_a.w, 0x100F);
    EXPECT_EQ(*reg_x.w, 0x0F);
    EXPECT_EQ(cells::scratch_b(kLastBlock), 0x23);
    for (uint16_t bits : {0x0001, 0x0010}) {
        cells::set_w(kBackgroundMap + entry_offset(0, 0, 4, 4) + 2, entry_of(0x23, true) | bits);
        xr_map_lookup();
        EXPECT_EQ(*reg_a.w, 0x0055) << "tile bits " << bits;
        EXPECT_EQ(cells::scratch_b(kLastBlock), 0);
    }
}

// Block-map mode: one byte a block from $B000 + the base $1F8D, 64 a row;
// range 2 is counted, range 1 never.
TEST_F(MapProbesTest, TheBlockMapModeReadsAByteABlockFromItsBase) {
    cells::set_scratch_w(kMapMode, 1);
    cells::set_w(kBlockMapBase, 0x2000);
    cells::b(kBackgroundMap + 0x2000 + 64 * 10 + 7) = 0x31;
    attribute(0x31, 0x01);
    cells::b(kRange1) = 0x30, cells::b(kRange1 + 1) = 4;
    cells::b(kRange2) = 0x30, cells::b(kRange2 + 1) = 4;
    point(7 * 16 + 3 + 1024, 10 * 16 + 8);
    xr_map_lookup();
    EXPECT_EQ(*reg_a.w, 0x0001);
    EXPECT_EQ(cells::b(kRange2Count), 1);
    EXPECT_EQ(cells::scratch_b(kRange1Count), 0);
    xr_map_probe_solid();
    EXPECT_TRUE(c());
    EXPECT_EQ(cells::scratch_b(kRange1Count), 0) << "range 1 is not counted in this mode";
    EXPECT_EQ(cells::b(kRange2Count), 2);
}

// The surface inside a block by its attribute, the point's x and the flip.
TEST_F(MapProbesTest, SurfacesAreFlatOrSlopedByTheAttribute) {
    struct Case {
        uint8_t attr;
        uint32_t xin;
        bool flipped;
        uint8_t offset;  // ORed into the block top's low byte
    };
    const Case cases[] = {
        {0x7C, 3, false, 12}, {0xFC, 9, true, 12}, {0x70, 0, false, 0},   {0x08, 5, false, 3},
        {0x08, 5, true, 0xFE}, {0x1F, 6, false, 12}, {0x3F, 15, false, 14}, {0x02, 7, false, 0xFB},
        {0x2F, 15, true, 15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "attribute " << int(k.attr) << " xin " << k.xin << " flipped " << k.flipped);
        cells::set_scratch_w(0x20, 0x140 + k.xin);
        cells::set_scratch_w(0x24, 0x0230);
        *reg_a.w = static_cast<uint16_t>((k.flipped ? 0x1000 : 0) | k.attr);
        *reg_x.w = k.attr;
        xr_map_surface_in_block();
        EXPECT_EQ(surface(), 0x0230 | k.offset);
        EXPECT_EQ(*reg_a.b, 1);
        EXPECT_FALSE(z());
    }
}

// The solid test: empty and full by the attribute, a slope by the point
// against its surface; the range-1 count of this one probe.
TEST_F(MapProbesTest, TheSolidTestComparesThePointWithTheSurface) {
    put_block(0, 0, 1, 1, 2);
    put_block(0, 0, 2, 1, 1);
    put_block(0, 0, 3, 1, 3);
    attribute(1, 0x01), attribute(2, 0x0F), attribute(3, 0x00);
    cells::b(kRange1) = 2, cells::b(kRange1 + 1) = 1;
    cells::scratch_b(kRange1Count) = 5;
    struct Case {
        uint32_t x, y;
        bool solid;
    };
    // Block 2's slope: surface 15 - xin below the top (16).
    const Case cases[] = {{16 + 4, 16 + 11, true}, {16 + 4, 16 + 10, false}, {16 + 15, 16, true},
                          {32 + 8, 16, true},      {48 + 8, 30, false}};
    for (const Case& k : cases) {
        point(k.x, k.y);
        xr_map_probe_solid();
        EXPECT_EQ(c(), k.solid) << k.x << ", " << k.y;
    }
    point(16 + 4, 16 + 12);
    xr_map_probe_solid();
    EXPECT_EQ(*reg_a.w, 16 + 12) << "a slope answers the point's y";
    EXPECT_EQ(cells::scratch_b(kRange1Count), 1) << "cleared first, then one range-1 block";
}

// Landing moves the object so the point sits on the surface; a point above
// it stays; a full block under an empty one lands 16 above its top, where the
// ground search finds nothing.
TEST_F(MapProbesTest, LandingMovesTheObjectUpOntoTheSurface) {
    put_block(0, 0, 6, 6, 7);  // flat, 8 below the top (96)
    attribute(7, 0x78);
    place(100, 200);
    point(96 + 3, 96 + 11);
    xr_map_land();
    EXPECT_EQ(*reg_a.w, 1);
    EXPECT_FALSE(z());
    EXPECT_EQ(obj::w(obj::kY), 200 - 3);
    place(100, 200);
    point(96 + 3, 96 + 7);
    xr_map_land();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_TRUE(z());
    EXPECT_EQ(obj::w(obj::kY), 200);

    put_block(0, 0, 8, 6, 1);  // full, nothing above
    attribute(1, 0x01);
    place(100, 200);
    point(128 + 2, 96 + 5);
    xr_map_land();
    EXPECT_FALSE(z());
    EXPECT_EQ(obj::w(obj::kY), 200 - 5 - 16) << "the top of the block above";
    point(128 + 2, 96 + 5);
    xr_map_find_ground();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_TRUE(z());

    // With ground in the block above, the surface there.
    put_block(0, 0, 8, 5, 7);
    point(128 + 2, 96 + 5);
    xr_map_find_ground();
    EXPECT_FALSE(z());
    EXPECT_EQ(*reg_a.w, static_cast<uint16_t>(80 + 8 - (96 + 5)));
}

// A slope lands the point on its surface at the point's column, the other
// way on a flipped block: attribute 0x1C is 12 - (xin >> 1) below the top.
TEST_F(MapProbesTest, LandingFollowsASlopeAndItsFlippedForm) {
    attribute(9, 0x1C);
    for (bool flipped : {false, true}) {
        put_block(0, 1, 10, 3, 9, flipped);  // x 160-175, y 256 + 48
        for (uint32_t xin : {0u, 5u, 15u}) {
            SCOPED_TRACE(testing::Message() << "flipped " << flipped << " xin " << xin);
            const uint32_t surface_y = 256 + 48 + 12 - ((flipped ? 15 - xin : xin) >> 1);
            place(500, 500);
            point(160 + xin, 256 + 48 + 15);
            xr_map_land();
            EXPECT_FALSE(z());
            EXPECT_EQ(obj::w(obj::kY), 500 - (256 + 48 + 15 - surface_y));
        }
    }
}

// The ground under a point in an empty block is in the block below; at the
// surface itself the distance is 0 with Z clear.
TEST_F(MapProbesTest, TheGroundSearchLooksIntoTheBlockBelow) {
    put_block(0, 0, 2, 3, 7);
    attribute(7, 0x74);  // 4 below the top (48)
    point(32 + 1, 32 + 9);
    xr_map_find_ground();
    EXPECT_FALSE(z());
    EXPECT_EQ(*reg_a.w, 48 + 4 - (32 + 9));
    point(32 + 1, 48 + 4);
    xr_map_find_ground();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_FALSE(z()) << "found, at distance 0";
    point(32 + 1, 16);
    xr_map_find_ground();
    EXPECT_TRUE(z()) << "two empty blocks";
}

// The block above the top row of screen row 0 is the bottom row of screen row
// 1; the block below the bottom row of screen row 1 is the top row of screen
// row 0. (A surface found above the map's top is a y above 0xFFF0: no point
// of the map lies below it, so nothing lands there.)
TEST_F(MapProbesTest, AboveAndBelowCrossTheScreensRows) {
    attribute(1, 0x01), attribute(7, 0x76);
    put_block(2, 0, 5, 0, 1);   // full, top row of screen (2, 0)
    put_block(2, 1, 5, 15, 7);  // its block above
    place(0, 1000);
    point(512 + 80 + 3, 6);
    xr_map_find_ground();
    EXPECT_FALSE(z());
    EXPECT_EQ(surface(), 0xFFF6) << "16 above the top row, 6 in";
    EXPECT_EQ(*reg_a.w, 0xFFF6 - 6);
    point(512 + 80 + 3, 6);
    xr_map_land();
    EXPECT_TRUE(z());
    EXPECT_EQ(obj::w(obj::kY), 1000);

    put_block(3, 1, 1, 15, 0);  // empty, bottom row of screen (3, 1)
    put_block(3, 0, 1, 0, 7);   // the block below it
    point(768 + 16 + 2, 496 + 4);
    xr_map_find_ground();
    EXPECT_FALSE(z());
    EXPECT_EQ(*reg_a.w, 512 + 6 - (496 + 4));
}

// The two-point ground: the probe point and its mirror; the higher ground
// (smaller y) of both, the first point's on a tie; Z set when neither has
// ground. Every lookup of both probes counts into $3E.
TEST_F(MapProbesTest, TheProbePairTakesTheHigherGroundOfThePointAndItsMirror) {
    probe_entry(4, 6, 8);
    obj::f(obj::kProbeEntry) = 4;
    attribute(7, 0x74), attribute(8, 0x7A);
    cells::b(kRange1) = 7, cells::b(kRange1 + 1) = 2;
    struct Case {
        int first, mirror;  // block under the point (106, 108) and (94, 108): 0 none, 7 or 8
        uint16_t y;
        bool z;
    };
    // Block row 6 (96): 7 surfaces at 100, 8 at 106; both points' blocks lie
    // in the columns 6 (106) and 5 (94).
    const Case cases[] = {{7, 8, 100 - 8, false}, {8, 7, 100 - 8, false}, {7, 7, 100 - 8, false},
                          {0, 8, 106 - 8, false}, {8, 0, 106 - 8, false}, {0, 0, 100, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "blocks " << k.first << " and " << k.mirror);
        put_block(0, 0, 6, 6, static_cast<uint32_t>(k.first));
        put_block(0, 0, 5, 6, static_cast<uint32_t>(k.mirror));
        place(100, 100);
        cells::scratch_b(kRange1Count) = 9;
        xr_obj_map_probe_pair();
        EXPECT_EQ(obj::w(obj::kY), k.y);
        EXPECT_EQ(*reg_a.w, k.y);
        EXPECT_EQ(z(), k.z);
        // Each empty block's search looks at the block below (row 7: empty,
        // block 0, outside the range), so the count is the blocks 7 and 8 met.
        EXPECT_EQ(cells::scratch_b(kRange1Count), (k.first != 0) + (k.mirror != 0));
    }
}

// The probe's landing: the point first, the mirror when the point found
// nothing.
TEST_F(MapProbesTest, TheMapProbeLandsUnderThePointOrElseItsMirror) {
    probe_entry(0, -5, 4);
    attribute(7, 0x78);
    put_block(0, 0, 4, 4, 7);  // x 64-79, surface 72
    place(60, 70);             // point (55, 74), mirror (65, 74)
    xr_obj_map_probe();
    EXPECT_FALSE(z());
    EXPECT_EQ(obj::w(obj::kY), 70 - 2);
    place(60, 66);  // both above the surface
    xr_obj_map_probe();
    EXPECT_TRUE(z());
    EXPECT_EQ(obj::w(obj::kY), 66);
}

// Falling: y moves by the fall speed; on a block, the ground under the probe
// points from entry 0's height above; A = the block met, Z clear.
TEST_F(MapProbesTest, AFallLandsOnTheBlockItReaches) {
    probe_entry(0, 4, 16);
    obj::f(obj::kProbeEntry) = 0;
    attribute(7, 0x78);
    put_block(0, 0, 3, 5, 7);  // x 48-63, y 80-95, surface 88
    place(52, 70);
    obj::set_w(obj::kFallSpeed, 12);  // y 82: in the block
    xr_obj_fall_to_ground();
    EXPECT_EQ(*reg_a.w, 7);
    EXPECT_FALSE(z());
    EXPECT_EQ(obj::w(obj::kY), 88 - 16) << "standing on the surface";
    place(52, 20);
    xr_obj_fall_to_ground();
    EXPECT_TRUE(z());
    EXPECT_EQ(obj::w(obj::kY), 32) << "still falling";
    cells::b(kFallLanding) = 1;  // one point
    place(52, 70);
    xr_obj_fall_to_ground();
    EXPECT_EQ(*reg_a.w, 7);
    EXPECT_EQ(obj::w(obj::kY), 88 - 16);
}

// The solid tests at the table's points: at an entry, facing (dx negated when
// mirrored), at the player's column and its back.
TEST_F(MapProbesTest, TableProbesTestTheirEntriesPointsForSolid) {
    attribute(1, 0x01);
    put_block(0, 0, 7, 3, 1);  // x 112-127, y 48-63
    probe_entry(8, 20, -10);
    place(100, 60);  // entry 8: (120, 50)
    cells::set_w(kProbePlayerX, 92);
    struct Case {
        void (*probe)();
        uint8_t direction;
        bool solid;
    };
    const Case cases[] = {
        {xr_obj_map_probe_at_index, 0, true},           {xr_obj_map_probe_facing, 0, true},
        {xr_obj_map_probe_facing, 1, false},            {xr_obj_map_probe_player_column, 0, true},
        {xr_obj_map_probe_player_column_back, 0, false},
    };
    for (const Case& k : cases) {
        obj::f(obj::kDirection) = k.direction;
        *reg_x.w = 8;
        k.probe();
        EXPECT_EQ(c(), k.solid);
    }
    place(116, 60);
    xr_obj_map_probe_position();
    EXPECT_TRUE(c());
    *reg_a.w = 25;
    *reg_x.w = 8;
    xr_map_probe_player_offset();  // (92 + 25, 60 - 10)
    EXPECT_TRUE(c());
    EXPECT_EQ(cells::scratch_w(0x20), 117);
    EXPECT_EQ(cells::scratch_w(0x22), 50);
}

// Adjusting y: the ground distance at the probe point added; no ground leaves
// y.
TEST_F(MapProbesTest, AdjustingYAddsTheGroundDistance) {
    probe_entry(0, 0, 10);
    attribute(7, 0x73);
    put_block(0, 0, 2, 2, 7);  // surface 35
    place(40, 20);             // point (40, 30)
    xr_obj_map_adjust_y();
    EXPECT_FALSE(z());
    EXPECT_EQ(*reg_a.w, 25);
    EXPECT_EQ(obj::w(obj::kY), 25);
    place(40, 80);
    xr_obj_map_adjust_y();
    EXPECT_TRUE(z());
    EXPECT_EQ(obj::w(obj::kY), 80);
}

}  // namespace
}  // namespace morevant::test
