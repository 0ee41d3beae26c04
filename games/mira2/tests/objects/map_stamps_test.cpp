// Map stamps: where each cell of a block goes (columns to the left from the
// anchor, column 0 followed by 63, rows on into the next strip and from the
// last strip to the first), the anchors at home and at the object, the
// masked, attribute, nonzero and tiles-only forms, the save into the record
// the object names (at most its area's twelve cells), plane B's stamps, a
// block whose entries run out, and a ruin that the collision map then reads.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/tests/objects/motion_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::MotionTest;
using mira2_test::PlaneCell;

using Mira2MapStamps = MotionTest;

// A block of `rows` x `columns` cells whose entry k is {0x1000 + k, 0x2000 + k}.
struct Block {
    std::vector<uint16_t> words;
    MapStampBlock block;
    Block(int16_t rows, int16_t columns, int words_a_cell = 2, int cells = -1) {
        const int n = cells < 0 ? rows * columns : cells;
        for (int k = 0; k < n; ++k) {
            words.push_back(static_cast<uint16_t>((words_a_cell == 2 ? 0x1000 : 0x3000) + k));
            if (words_a_cell == 2) words.push_back(static_cast<uint16_t>(0x2000 + k));
        }
        block = {rows, columns, words};
    }
};

GameObject at_home(int x, int y) {
    GameObject o{};
    o.head.state = kObjActive;
    obj_home_set(o, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return o;
}

// Window offsets a plane-A stamp of `rows` x `columns` writes, cell k in
// block order, from the anchor's plane point (px, py): column i 16 pixels
// left of the anchor, row j 16 pixels down.
std::vector<uint32_t> a_cells(int px, int py, int rows, int columns) {
    std::vector<uint32_t> offsets;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) offsets.push_back(MotionTest::a_offset(px - 16 * i, py + 16 * j));
    return offsets;
}

// Every window cell: those named hold the entries in order, the rest are
// still the test's fill.
::testing::AssertionResult window_is(const uint8_t* window, const std::vector<uint32_t>& offsets,
                                     const std::vector<PlaneCell>& cells, PlaneCell fill) {
    std::map<uint32_t, PlaneCell> want;
    for (size_t k = 0; k < offsets.size(); ++k) want[offsets[k]] = cells[k];
    for (uint32_t off = 0; off < kPlaneWindowBytes; off += 4) {
        const auto it = want.find(off);
        const PlaneCell expected = it == want.end() ? fill : it->second;
        const PlaneCell got = MotionTest::cell_at(window, off);
        if (!(got == expected))
            return ::testing::AssertionFailure() << "cell at byte " << off << " holds {" << std::hex << got.first
                                                 << ", " << got.second << "}, not {" << expected.first << ", "
                                                 << expected.second << "}";
    }
    return ::testing::AssertionSuccess();
}

std::vector<PlaneCell> entries(int n) {
    std::vector<PlaneCell> cells;
    for (int k = 0; k < n; ++k) cells.push_back({static_cast<uint16_t>(0x1000 + k), static_cast<uint16_t>(0x2000 + k)});
    return cells;
}

void fill(uint8_t* window, PlaneCell c) {
    for (uint32_t off = 0; off < kPlaneWindowBytes; off += 4) MotionTest::cell_put(window, off, c);
}

constexpr PlaneCell kOld{0x1111, 0xABCD};

TEST_F(Mira2MapStamps, ABlockGoesDownEachColumnAndColumnByColumnToTheLeft) {
    struct Case {
        const char* what;
        int home_x, home_y, dx, dy;
        int16_t rows, columns;
        int px, py;  // the anchor on the plane
    };
    const Case cases[] = {
        {"offsets added to home + 64", 100, 40, 16, -8, 2, 3, 180, 32},
        {"column 0 is followed by column 63", -56, 0, 0, 0, 2, 2, 8, 0},
        {"rows run on into the next strip", 300, 240, 0, 0, 3, 1, 364, 240},
        {"the last strip is followed by the first", 300, 1008, 0, 0, 2, 2, 364, 1008},
        {"negative offsets", 500, 500, -100, -300, 1, 4, 464, 200},
    };
    for (const Case& c : cases) {
        fill(plane_a_window, kOld);
        frame_state.plane_a_redraw = 0;
        const Block b(c.rows, c.columns);
        const GameObject o = at_home(c.home_x, c.home_y);
        map_stamp_at_home(pack_xy(static_cast<uint32_t>(c.dx) << 16 | (c.dy & 0xFFFF)), o, b.block);
        EXPECT_TRUE(window_is(plane_a_window, a_cells(c.px, c.py, c.rows, c.columns), entries(c.rows * c.columns),
                              kOld))
            << c.what;
        EXPECT_EQ(frame_state.plane_a_redraw, 1) << c.what;
    }
}

TEST_F(Mira2MapStamps, AStampAtTheObjectAnchorsAtItsScreenPositionPlusTheScroll) {
    fill(plane_a_window, kOld);
    game_state.world.plane_a.x = fixed(300) | 0xFFFF;
    game_state.world.plane_a.y = fixed(100);
    GameObject o = at_home(0, 0);
    o.head.x = fixed(50), o.head.y = fixed(20);
    const Block b(2, 2);
    map_stamp_at_obj(pack_xy(8u << 16 | 16u), o, b.block);
    // 300 + 50 + 64 + 8 = 422, 100 + 20 + 16 = 136.
    EXPECT_TRUE(window_is(plane_a_window, a_cells(422, 136, 2, 2), entries(4), kOld));
    // The tiles-only stamp at the object: second halfwords only.
    fill(plane_a_window, kOld);
    const Block tiles(1, 2, 1);
    map_stamp_tiles_at_obj(0, o, tiles.block);
    EXPECT_TRUE(window_is(plane_a_window, a_cells(414, 120, 1, 2), {{kOld.first, 0x3000}, {kOld.first, 0x3001}},
                          kOld));
}

TEST_F(Mira2MapStamps, TheMaskedFormsChangeOnlyTheMaskedBits) {
    const GameObject o = at_home(100, 40);
    const std::vector<uint32_t> cells = a_cells(164, 40, 1, 2);
    // Entries 0 {0x1000, 0x2000} and 1 {0x1001, 0x2001}, over {0x1111, 0xABCD}.
    auto masked = [](uint32_t mask, uint16_t e0, uint16_t e1) {
        const uint16_t high = static_cast<uint16_t>(mask >> 16), low = static_cast<uint16_t>(mask);
        return PlaneCell{static_cast<uint16_t>((kOld.first & ~high) | (e0 & high)),
                         static_cast<uint16_t>((kOld.second & ~low) | (e1 & low))};
    };
    const Block b(1, 2);
    for (uint32_t mask : {0xFFFF03FFu, 0x0000001Fu, 0xFFFF0000u, 0x00FF00F0u}) {
        fill(plane_a_window, kOld);
        map_stamp_masked_at_home(mask, 0, o, b.block);
        EXPECT_TRUE(window_is(plane_a_window, cells, {masked(mask, 0x1000, 0x2000), masked(mask, 0x1001, 0x2001)},
                              kOld))
            << std::hex << mask;
    }
    // The attribute stamp: the first halfword and the low ten bits of the
    // second stay; the top six bits come from the entry.
    fill(plane_a_window, kOld);
    const uint16_t e[] = {0x9999, 0x5678};
    map_stamp_attr_at_home(0, o, {1, 1, e});
    EXPECT_TRUE(window_is(plane_a_window, {cells[0]}, {{0x1111, static_cast<uint16_t>(0x5400 | 0x03CD)}}, kOld));

    // The nonzero form skips entries whose halfwords are both 0.
    fill(plane_a_window, kOld);
    const uint16_t sparse[] = {0, 0, 0, 0x0001, 0x7777, 0};
    map_stamp_masked_nonzero_at_home(0xFFFFFFFF, 0, o, {1, 3, sparse});
    EXPECT_TRUE(window_is(plane_a_window, a_cells(164, 40, 1, 3), {kOld, {0, 1}, {0x7777, 0}}, kOld));
}

TEST_F(Mira2MapStamps, TheSaveFormKeepsTheOldCellsInTheNamedRecord) {
    fill(plane_a_window, kOld);
    ObjectArea& area = game_state.objects;
    GameObject& record = pool_b(area)[2];
    GameObject& next = pool_b(area)[3];
    std::memset(&next, 0x5C, sizeof next);
    GameObject& o = area.pool_a[1];
    o = at_home(100, 40);
    obj_stamp_save_record_set(o, &record);
    EXPECT_EQ(obj_stamp_save_record(o), &record);
    // Distinct old cells, so that the order of the save shows.
    const std::vector<uint32_t> cells = a_cells(164, 40, 4, 4);
    for (size_t k = 0; k < cells.size(); ++k)
        cell_put(plane_a_window, cells[k], {static_cast<uint16_t>(0x4000 + k), static_cast<uint16_t>(0x5000 + k)});
    const Block b(4, 4);  // 16 cells: the first 12 are saved
    map_stamp_save_at_home(0, o, b.block);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(cell_at(plane_a_window, cells[static_cast<size_t>(k)]), entries(16)[k]);
    for (int k = 0; k < kStampSaveCells; ++k) {
        PlaneCell saved;
        std::memcpy(&saved, &record.area[k * 4], 4);
        EXPECT_EQ(saved, (PlaneCell{static_cast<uint16_t>(0x4000 + k), static_cast<uint16_t>(0x5000 + k)})) << k;
    }
    GameObject untouched;
    std::memset(&untouched, 0x5C, sizeof untouched);
    EXPECT_EQ(std::memcmp(&next, &untouched, sizeof next), 0) << "nothing saved past the record";

    // A work pointer that names no slot saves nothing; the stamp is written.
    static GameObject loose;  // in the program's image, not a slot
    obj_stamp_save_record_set(o, &loose);
    EXPECT_EQ(obj_stamp_save_record(o), nullptr);
    const auto before = record;
    fill(plane_a_window, kOld);
    map_stamp_save_at_home(0, o, b.block);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
    EXPECT_EQ(cell_at(plane_a_window, cells[0]), entries(1)[0]);
}

TEST_F(Mira2MapStamps, PlaneBStampsUseItsRingOfThirtyTwoPixelCells) {
    fill(plane_b_window, kOld);
    frame_state.plane_b_redraw = 0;
    const GameObject o = at_home(100, 224);
    const Block b(3, 2);
    map_b_stamp_at_home(pack_xy(64u << 16), o, b.block);
    // Ring x 100 + 32 + 64 = 196; rows from 224 (the last of strip 0) on
    // into strip 1; the second column 32 pixels left.
    std::vector<uint32_t> cells;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) cells.push_back(b_offset(196 - 32 * i, 224 + 32 * j));
    EXPECT_TRUE(window_is(plane_b_window, cells, entries(6), kOld));
    EXPECT_EQ(frame_state.plane_b_redraw, 1);
    EXPECT_EQ(frame_state.plane_a_redraw, 0);

    // At the object: plane B's scroll + x + 32; column 0 followed by 63.
    fill(plane_b_window, kOld);
    game_state.world.plane_b.x = fixed(-40), game_state.world.plane_b.y = fixed(1000);
    GameObject s{};
    s.head.x = fixed(10), s.head.y = fixed(48);
    map_b_stamp_at_obj(0, s, Block(1, 2).block);
    EXPECT_TRUE(window_is(plane_b_window, {b_offset(2, 1048), b_offset(2 - 32, 1048)}, entries(2), kOld));
    EXPECT_EQ(b_offset(2 - 32, 1048), 63u * 32 + 1048 / 256 % 8 * 2048 + (1048 & 255) / 32 * 4);

    // The window holds eight strips of 256 pixels: y 2048 and on is strip 0
    // again, never a place past the window.
    fill(plane_b_window, kOld);
    map_b_stamp_at_home(0, at_home(0, 2048 + 1792 + 224), Block(2, 1).block);
    EXPECT_TRUE(window_is(plane_b_window, {7u * 2048 + 32 + 7 * 4, 32u}, entries(2), kOld));
}

TEST_F(Mira2MapStamps, ABlockEndsWhereItsEntriesEndAndNegativeCountsWriteNothing) {
    const GameObject o = at_home(100, 40);
    fill(plane_a_window, kOld);
    const Block short_block(2, 2, 2, 3);  // four cells named, three given
    map_stamp_at_home(0, o, short_block.block);
    EXPECT_TRUE(window_is(plane_a_window, {a_cells(164, 40, 2, 2)[0], a_cells(164, 40, 2, 2)[1],
                                           a_cells(164, 40, 2, 2)[2]},
                          entries(3), kOld));
    fill(plane_a_window, kOld);
    const Block b(2, 2);
    map_stamp_at_home(0, o, {-2, 2, b.block.entries});
    map_stamp_at_home(0, o, {2, -2, b.block.entries});
    map_stamp_tiles_at_home(0, o, {1, 5, std::span<const uint16_t>{}});
    EXPECT_TRUE(window_is(plane_a_window, {}, {}, kOld));
}

TEST_F(Mira2MapStamps, TheCollisionMapReadsTheStampedCells) {
    // A wall's cell (bank 0, shape 1) stamped where a prober stands, then a
    // bank-1 ruin over it with the attribute stamp.
    game_state.world.plane_a.x = fixed(200);
    GameObject probe{};
    probe.head.x = fixed(30), probe.head.y = fixed(70);
    uint8_t out = 0;
    EXPECT_EQ(map_block_at(probe, out), 0);
    const GameObject o = at_home(230, 70);
    const uint16_t wall[] = {0x0042, 1 << 10};
    map_stamp_at_home(0, o, {1, 1, wall});
    EXPECT_EQ(map_block_at(probe, out), kGameTrue);
    const uint16_t ground[] = {0, 0x8000 | 1 << 10 | 0x3FF};
    map_stamp_attr_at_home(0, o, {1, 1, ground});
    EXPECT_EQ(map_block_at(probe, out), 0);
    EXPECT_EQ(out, kGameTrue);
    EXPECT_EQ(a_cell(230 + 64, 70), (PlaneCell{0x0042, 0x8000 | 1 << 10}));
}

}  // namespace
