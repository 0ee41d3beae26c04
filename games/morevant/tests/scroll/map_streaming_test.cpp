// The map streaming and the block map on our stage data: the first screen
// and every view of a camera that walks, runs and climbs are the stage's
// tiles (each tile names its place); the tracker's 6-pixel threshold and its
// one step a frame; the edges' wraps across the tile map's screens; a layer
// without edges left alone; the fetches' halves, mirror and pending flags;
// the buffers kept whatever the masks' high bytes hold; the block map's
// build, its limits, and damaged section lists kept inside the map.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/morevant/program/scroll/block_map.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/video/upload_requests.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

// The stage's block map and its layers started with the camera at (x, y):
// layers 1 and 2 at the camera, layer 3 at half of it, streamed where they
// stand.
void start_at(uint8_t stage, uint16_t x, uint16_t y) {
    b(kStage) = stage;
    xr_block_map_build();
    for (uint32_t record : {kLayer1, kLayer2}) {
        set_w(record + layer::kScrollX, x);
        set_w(record + layer::kStreamedX, x);
        set_w(record + layer::kScrollY, y);
        set_w(record + layer::kStreamedY, y);
    }
    set_w(kLayer3 + layer::kScrollX, x / 2);
    set_w(kLayer3 + layer::kStreamedX, x / 2);
    xr_map_layers_start();
}

// The camera at (x, y) for layers 1 and 2, then one frame's streaming and
// the frame interrupt's strip upload.
void frame_at(uint16_t x, uint16_t y) {
    for (uint32_t record : {kLayer1, kLayer2}) {
        set_w(record + layer::kScrollX, x);
        set_w(record + layer::kScrollY, y);
    }
    set_w(kLayer3 + layer::kScrollX, x / 2);
    xr_map_stream_frame();
    xr_scroll_strips_upload();
}

using StreamingTest = OurStageTest;

// Our tile words name their places: each of the tiles of a block's upper
// 12 rows and each kind its own word, the tile numbers within the built-in
// block's 256; below them twelve empty rows, then the kind's ground (kind
// 1's top floor row with the cart's stretch of block 9).
TEST(OurStageTiles, EachTileOfABlockNamesItsPlace) {
    std::set<uint16_t> words;
    for (uint32_t kind = 1; kind <= writer::kBlockKinds; ++kind)
        for (uint32_t ty = 0; ty < 32; ++ty)
            for (uint32_t tx = 0; tx < 32; ++tx) {
                const uint16_t word = writer::kind_tile(kind, tx, ty);
                EXPECT_LT(word & 0x3FF, 256);
                if (ty < writer::kAirRow) {
                    words.insert(word);
                } else if (ty < writer::kFloorRow) {
                    EXPECT_EQ(word, 0) << "kind " << kind << " row " << ty;
                } else {
                    // The cart's stretch: the top floor row's tiles 8-23 of kind 1.
                    const bool stretch = kind == 1 && ty == writer::kFloorRow && tx >= 8 && tx < 24;
                    EXPECT_EQ(word, (stretch ? 0x22 : writer::kFloorTile) | kind << 10) << "kind " << kind << " row " << ty;
                }
            }
    EXPECT_EQ(words.size(), 7u * 32 * writer::kAirRow);
    EXPECT_EQ(writer::kind_tile(0, 5, 5), 0) << "the empty block";
}

TEST_F(StreamingTest, TheFirstScreenIsTheStagesTilesUnderTheView) {
    // Stage 0 is 22 blocks wide: its right limit 0x1500, a view past 0x1000
    // as sound as the first; stage 2 is 29 wide, its right limit 0x1C00, the
    // rotating-layer boss's camera wait (0x1800) and arena in reach.
    struct Case {
        uint32_t stage;
        uint16_t right_limit;
        std::vector<uint16_t> xs;
    } const cases[] = {{0, 0x1500, {0, 0x0123, 0x0F00, 0x1234, 0x1500}}, {2, 0x1C00, {0x0F00, 0x1800, 0x1A10, 0x1C00}}};
    for (const Case& c : cases) {
        for (uint16_t x : c.xs) {
            start_at(c.stage, x, 0x40);
            EXPECT_EQ(layer1_window_fault(c.stage, x, 0x40), "") << "stage " << c.stage << " x " << x;
            EXPECT_EQ(w(kMapRightLimit), c.right_limit) << "stage " << c.stage;
            EXPECT_EQ(w(kMapLowerLimit), 0x0100);
        }
    }
}

TEST_F(StreamingTest, EveryViewOfAWalkingRunningAndClimbingCameraIsTheStagesTiles) {
    uint16_t x = 0x0040, y = 0x0040;
    start_at(0, x, y);
    struct Leg {
        int frames, dx, dy;
    };
    // Walking right, running right (5 a frame: one 8-pixel step a frame
    // keeps up), walking back, climbing down and up.
    for (const Leg& leg : {Leg{300, 2, 0}, Leg{100, 5, 0}, Leg{200, -3, 0}, Leg{60, 0, 3}, Leg{60, 1, -3}}) {
        for (int f = 0; f < leg.frames; ++f) {
            x = static_cast<uint16_t>(x + leg.dx);
            y = static_cast<uint16_t>(y + leg.dy);
            frame_at(x, y);
            const std::string fault = layer1_window_fault(0, x, y);
            ASSERT_EQ(fault, "") << "at (" << x << ", " << y << ")";
        }
    }
}

// A move of 5 pixels queues nothing, 6 one step; a jump of 40 one step a
// frame until the difference is below 6.
TEST_F(StreamingTest, TheTrackerStepsEightPixelsOnceAFrameFromSixPixelsOn) {
    struct Case {
        uint16_t move;
        std::vector<uint16_t> streamed;  // layer 1's streamed x after each frame
    };
    const Case cases[] = {{5, {0x100, 0x100}},
                          {6, {0x108, 0x108}},
                          {40, {0x108, 0x110, 0x118, 0x120, 0x128, 0x128}}};
    for (const Case& c : cases) {
        start_at(0, 0x100, 0x40);
        for (size_t f = 0; f < c.streamed.size(); ++f) {
            const uint8_t write = b(kQueueXWrite);
            frame_at(static_cast<uint16_t>(0x100 + c.move), 0x40);
            EXPECT_EQ(w(kLayer1 + layer::kStreamedX), c.streamed[f]) << "move " << c.move << " frame " << f;
            const uint16_t expected_entries = static_cast<uint16_t>(
                (f == 0 ? c.streamed[0] != 0x100 : c.streamed[f] != c.streamed[f - 1]) ? 2 : 0);
            EXPECT_EQ(static_cast<uint8_t>(b(kQueueXWrite) - write) / 4, expected_entries)
                << "layers 1 and 2 queue one event each";
        }
        EXPECT_EQ(layer1_window_fault(0, static_cast<uint16_t>(0x100 + c.move), 0x40), "");
    }
}

TEST_F(StreamingTest, ALayerWithoutEdgesIsNotTracked) {
    start_at(0, 0x100, 0x40);
    ASSERT_EQ(b(kLayer3 + layer::kEdgeEnable), 0);
    const auto before = ram_bytes(kLayer3, kLayerBytes);
    set_w(kLayer3 + layer::kScrollX, 0x300);
    xr_map_stream_frame();
    auto expected = before;
    expected[layer::kScrollX] = 0x00;
    expected[layer::kScrollX + 1] = 0x03;
    EXPECT_EQ(ram_bytes(kLayer3, kLayerBytes), expected);
}

// Edges by hand: a record with mask 0x0FFF and a toggle of 0x800.
TEST_F(StreamingTest, EdgesWrapAcrossTheTileMapsScreens) {
    *reg_d = kLayer1;
    set_w(kLayer1 + layer::kAddressMask, 0x0FFF);
    set_w(kLayer1 + layer::kVramBase, 0);
    b(kLayer1 + layer::kEdgeEnable) = 0x0F;
    struct Case {
        uint16_t x, y, toggle;
        void (*move)();
        uint8_t bit;
        uint16_t address;  // the edge's address after the move
    };
    const Case cases[] = {
        {0x100, 0, 0x800, xr_map_edge_left, 0x02, 0x001F},  // column 0 right screen -> 31 left
        {0x0F8, 0, 0x800, xr_map_edge_right, 0, 0x0400},    // column 31 left -> 0 right
        {0, 0, 0x800, xr_map_edge_up, 0x08, 0x0BE0},        // row 0 -> row 31, lower screen
        {0, 0, 0, xr_map_edge_up, 0x08, 0x03E0},            // no toggle: the same screen
        {0, 0x1F8, 0x800, xr_map_edge_down, 0, 0x0000},     // row 31 lower -> row 0 upper
    };
    for (const Case& c : cases) {
        set_w(kLayer1 + layer::kScreenToggle, c.toggle);
        regs(c.x, layer::kEdgeTop, c.y);
        xr_map_edge_set_position();
        regs(c.bit, layer::kEdgeTop, 0);
        c.move();
        EXPECT_EQ(w(kLayer1 + layer::kEdgeTop), c.address) << "from (" << c.x << ", " << c.y << ")";
    }
    // A bit not enabled leaves the edge where it was.
    b(kLayer1 + layer::kEdgeEnable) = 0;
    regs(0x100, layer::kEdgeTop, 0);
    xr_map_edge_set_position();
    regs(0x02, layer::kEdgeTop, 0);
    xr_map_edge_left();
    EXPECT_EQ(w(kLayer1 + layer::kEdgeTop), 0x0400);
}

// Coordinates -256..-1 address the empty row or column before the map.
TEST_F(StreamingTest, ThePlaceBeforeTheMapIsTheEmptyBlock) {
    b(kStage) = 0;
    xr_block_map_build();
    *reg_d = kLayer1;
    set_w(kLayer1 + layer::kBlockBase, 0);
    for (uint16_t x : {0xFF00, 0xFFFF}) {
        regs(x, layer::kEdgeLeft, 0x10);
        xr_map_edge_set_position();
        EXPECT_EQ(block_map_word(w(kLayer1 + layer::kEdgeBlock)), kEmptyBlock);
    }
    regs(0x10, layer::kEdgeLeft, 0xFFF0);
    xr_map_edge_set_position();
    EXPECT_EQ(w(kLayer1 + layer::kEdgeBlock) & 0xFFFF, 0xFFC0) << "the row $F6C0";
    EXPECT_EQ(block_map_word(w(kLayer1 + layer::kEdgeBlock)), kEmptyBlock);
}

using FetchTest = OurStageTest;

TEST_F(FetchTest, ColumnsOfLayerOneAreTwoHalvesAndMirrored) {
    start_at(0, 0x200, 0x40);
    *reg_d = kLayer1;
    *reg_y.w = 0;  // the right edge
    xr_map_fetch_column();
    EXPECT_EQ(b(kLayer1 + layer::kColumnPending), 2);
    const uint16_t edge_x = 0x200 + 272;
    const uint32_t tx = edge_x / 8;
    // The buffer by tile-map row: 64 tiles from the edge's row 6 (y 0x30)
    // down, rows 0-5 taking the tiles 512 pixels further (past the map: the
    // empty block); the mirror from row 0 down: upper screens at $B000 (the
    // 512-pixel column's pair), lower at $D000.
    for (uint32_t ty = 0; ty < 64; ++ty) {
        const uint16_t want = writer::stage_tile(0, 0, tx, ty < 6 ? ty + 64 : ty);
        EXPECT_EQ(w(kLayer1 + layer::kColumnBuffer + 2 * ty), want) << "row " << ty;
        const uint32_t mirror = (ty < 32 ? 0xB000 : 0xD000) + 0x40 * (ty & 31) + 2 * (tx & 31) + ((tx & 32) != 0 ? 0x800 : 0) +
                                ((tx & 64) != 0 ? 0x1000 : 0);
        EXPECT_EQ(w(mirror), want) << "mirror row " << ty;
    }
    // A column of 32 tiles or fewer: one half, rows 0-15 and 16-31 of one screen.
    b(kLayer1 + layer::kColumnLength) = 32;
    b(kLayer1 + layer::kColumnPending) = 0;
    xr_map_fetch_column();
    EXPECT_EQ(b(kLayer1 + layer::kColumnPending), 1);
    // Layer 2's columns are 32 tiles: one half; with $1A7A set layer 1 is
    // only mirrored.
    *reg_d = kLayer2;
    xr_map_fetch_column();
    EXPECT_EQ(b(kLayer2 + layer::kColumnPending), 1);
    *reg_d = kLayer1;
    b(kLayer1Mirrored) = 1;
    b(kLayer1 + layer::kColumnPending) = 0;
    b(kLayer1 + layer::kRowPending) = 0;
    xr_map_fetch_column();
    *reg_y.w = 0;
    xr_map_fetch_row();
    EXPECT_EQ(b(kLayer1 + layer::kColumnPending), 0);
    EXPECT_EQ(b(kLayer1 + layer::kRowPending), 0);
}

// The row mirror: table A (stage 0) copies the two screens on view, table B
// also the first of them into the screen two on.
TEST_F(FetchTest, RowsMirrorIntoTheScreensOnViewByTheStagesTable) {
    for (uint8_t stage : {0, 1}) {
        start_at(stage, 0x80, 0x40);
        for (uint32_t a = 0xB000; a < 0xF000; a += 2) set_w(a, 0xEEEE);
        *reg_d = kLayer1;
        *reg_y.w = 0;  // the bottom edge: x - 128 = 0, y + 240 (tile row 35, the lower screens)
        xr_map_fetch_row();
        EXPECT_EQ(b(kLayer1 + layer::kRowPending), 2);
        const uint32_t ty = (0x40 + 240) / 8, row = 0x2000 + 0x40 * (ty & 31);
        // q = 0: the first half into screen 0, the second into screen 1.
        EXPECT_EQ(w(0xB000 + row), w(kLayer1 + layer::kRowBuffer));
        EXPECT_EQ(w(0xB800 + row), w(kLayer1 + layer::kRowBuffer + 64));
        EXPECT_EQ(w(0xC000 + row), stage == 0 ? 0xEEEE : w(kLayer1 + layer::kRowBuffer)) << "stage " << int{stage};
        EXPECT_EQ(w(kLayer1 + layer::kRowBuffer + 2 * 10), writer::stage_tile(stage, 0, 10, ty));
    }
}

// Masks whose high bytes hold something stale: the indices stay inside the
// 64-word buffers, the cells after them are kept.
TEST_F(FetchTest, StaleHighBytesOfTheMasksStayInsideTheBuffers) {
    start_at(0, 0x200, 0x40);
    *reg_d = kLayer1;
    b(kLayer1 + layer::kColumnMask + 1) = 0xFF;
    b(kLayer1 + layer::kRowMask + 1) = 0xFF;
    const auto next_record = ram_bytes(kLayer2, 16);
    *reg_y.w = 0;
    xr_map_fetch_column();
    xr_map_fetch_row();
    EXPECT_EQ(ram_bytes(kLayer1 + layer::kRowPending, 1)[0], 2) << "the row's own flag";
    EXPECT_EQ(ram_bytes(kLayer2, 16), next_record);
    // The buffers hold the tiles at their places all the same.
    const uint32_t tx = (0x200 + 272) / 8;
    for (uint32_t ty = 6; ty < 64; ++ty)
        EXPECT_EQ(w(kLayer1 + layer::kColumnBuffer + 2 * ty), writer::stage_tile(0, 0, tx, ty));
}

using BlockMapTest = RuntimeTest;

// A stage list in bank 03 for stage 0: count, then sections (header, blocks).
void put_sections(std::initializer_list<std::pair<uint16_t, uint8_t>> sections, uint8_t count) {
    rom_word(3, 0x8000, 0x8100);
    rom_byte(3, 0x8100, count);
    uint32_t at = 0x8200;
    uint32_t k = 0;
    for (const auto& [header, first] : sections) {
        rom_word(3, 0x8101 + 2 * k, at);
        rom_word(3, at, header);
        const uint32_t blocks = ((header & 0xFF) + 1) * ((header >> 8) + 1);
        for (uint32_t i = 0; i < blocks; ++i) rom_byte(3, at + 2 + i, static_cast<uint8_t>(first + i));
        at += 2 + blocks;
        ++k;
    }
}

TEST_F(BlockMapTest, SectionsGoTwelveBlockRowsApartAndTheFirstGivesTheLimits) {
    put_sections({{0x0102, 1}, {0x0001, 0x20}}, 2);
    cells::set_w(0xF6BE, 0x1234);
    xr_block_map_build();
    EXPECT_EQ(w(0xF6C0), kEmptyBlock);
    EXPECT_EQ(w(0xF6FE), kEmptyBlock);
    // Section 0: 3 x 2 blocks 1-6, row by row.
    EXPECT_EQ(w(0xF700), 0x8000 | 1 << 7);
    EXPECT_EQ(w(0xF704), 0x8000 | 3 << 7);
    EXPECT_EQ(w(0xF706), kEmptyBlock);
    EXPECT_EQ(w(0xF740), 0x8000 | 4 << 7);
    EXPECT_EQ(w(0xF744), 0x8000 | 6 << 7);
    // Section 1 at 0x300: 2 x 1.
    EXPECT_EQ(w(0xFA00), 0x8000 | 0x20 << 7);
    EXPECT_EQ(w(0xFA02), 0x8000 | 0x21 << 7);
    EXPECT_EQ(w(kMapRightLimit), 0x0200);
    EXPECT_EQ(w(kMapLowerLimit), 0x0100);
    EXPECT_EQ(w(0xF6BE), 0x1234) << "nothing before the map";
}

// Damaged lists: a count of 0 builds nothing, more than 3 sections build 3,
// a section wider than 32 or taller than 12 blocks is cut to the map; the
// cells around the map are kept.
TEST_F(BlockMapTest, DamagedSectionListsStayInsideTheMap) {
    struct Case {
        uint16_t header;
        uint8_t count;
    };
    for (const Case& c : {Case{0x0000, 0}, Case{0x0000, 9}, Case{0x0027, 1}, Case{0x1400, 1}, Case{0xFFFF, 3}}) {
        fresh();
        // The largest header's sections would overwrite one another's blocks
        // in the bank: one is written, the others' pointers read what the
        // bank holds.
        if (c.header == 0xFFFF) put_sections({{c.header, 1}}, c.count);
        else put_sections({{c.header, 1}, {c.header, 1}, {c.header, 1}, {c.header, 1}}, c.count);
        for (uint32_t a = 0xE000; a < 0xF6C0; ++a) b(a) = 0x5A;
        xr_block_map_build();
        for (uint32_t a = 0xE000; a < 0xF6C0; ++a) ASSERT_EQ(b(a), 0x5A) << "cell " << a;
        if (c.count == 0) {
            for (uint32_t a = 0xF6C0; a < 0x10000; a += 2) ASSERT_EQ(w(a), kEmptyBlock);
            continue;
        }
        if (c.header == 0xFFFF) continue;
        const uint32_t columns = (c.header & 0xFF) + 1;
        // The first row: block k + 1 in column k for the columns that fit.
        for (uint32_t k = 0; k < 32 && k < columns; ++k) EXPECT_EQ(w(0xF700 + 2 * k), (0x8000 | (k + 1) << 7) & 0xFFFF);
        // A row cut at 32 columns: the second row starts with the block after
        // the first row's last.
        if (columns > 32 && (c.header >> 8) > 0) { EXPECT_EQ(w(0xF740), (0x8000 | (columns + 1) << 7) & 0xFFFF); }
    }
}

}  // namespace
}  // namespace morevant::test
