// The streaming of the stage map into the playfield and background tile maps:
// which cells a set-up and each move write, and that each holds the stage
// block's entry plus the layer's tile base at the place the layouts give.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/tallowmere/tests/camera/camera_fixture.h"
#include "games/tallowmere/tests/camera/stage_map_cells.h"

namespace tallowmere {
namespace {

using TileStreaming = CameraTest;
using Cell = std::pair<int, int>;  // (column, row)

constexpr uint32_t kMark = 0xDEADBEEFu;

struct Layer {
    uint16_t record;
    uint32_t map;
    int cell;
    uint32_t (*expected)(int, int, int);
    uint32_t (*place)(int, int);
    void (*setup)();
    void (*update)();
};
const Layer kPlayfield = {kCamera1, kImageScroll2Map, 16, playfield_expected, playfield_place, camera_setup,
                          camera_tiles_update};
const Layer kBackground = {kCamera2, kImageScroll3Map, 32, background_expected, background_place, backlayer_setup,
                           backlayer_tiles_update};

void mark_map(uint32_t map) {
    for (uint32_t i = 0; i < kTileMapBytes; i += 4) m68k_write_l(image_address(map + i), kMark);
}
// Every changed cell is one of `cells`, and each of those holds its entry.
void expect_written(const Layer& l, int stage, const std::set<Cell>& cells) {
    std::set<uint32_t> places;
    for (const Cell& c : cells) {
        places.insert(l.place(c.first, c.second));
        EXPECT_EQ(m68k_read_l(image_address(l.place(c.first, c.second))), l.expected(stage, c.first, c.second))
            << "cell " << c.first << ", " << c.second;
    }
    EXPECT_EQ(places.size(), cells.size());
    int changed = 0;
    for (uint32_t i = 0; i < kTileMapBytes; i += 4) changed += m68k_read_l(image_address(l.map + i)) != kMark;
    EXPECT_EQ(changed, static_cast<int>(cells.size()));
}
std::set<Cell> rows(int first_column, int columns, int first_row, int n) {
    std::set<Cell> s;
    for (int r = first_row; r < first_row + n; ++r)
        for (int c = first_column; c < first_column + columns; ++c) s.insert({c, r});
    return s;
}

TEST_F(TileStreaming, ASetUpDrawsTheScreensRowsAtOnce) {
    struct SetupCase {
        const Layer* layer;
        int stage;
        int x, y;  // the start position
    } cases[] = {{&kPlayfield, 0, 0, 0}, {&kPlayfield, 3, 0, 256}, {&kPlayfield, 14, 16, 0},
                 {&kBackground, 0, 0, 0}, {&kBackground, 1, 0, 512}, {&kBackground, 5, 0, -16}};
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.layer == &kPlayfield ? "playfield" : "background") << " stage "
                                        << c.stage);
        clear_records();
        stage(c.stage);
        mark_map(c.layer->map);
        c.layer->setup();
        // 352 / cell rows, from 352 - cell below Y to 256 above it; 35 or 15
        // cells from one or two cells left of X.
        const int cell = c.layer->cell, n = 352 / cell;
        EXPECT_EQ(n, cell == 16 ? 22 : 11);
        const int row0 = (c.y - 352 + 256 + cell) >> (cell == 16 ? 4 : 5);
        const int col0 = (c.x - (cell == 16 ? 64 : 32)) >> (cell == 16 ? 4 : 5);
        expect_written(*c.layer, c.stage, rows(col0, cell == 16 ? 35 : 15, row0, n));
    }
}

TEST_F(TileStreaming, EachMoveOfACellWritesOneColumnOrOneRow) {
    struct MoveCase {
        const Layer* layer;
        int stage;
        int x, y;    // streamed position before the move (the record's too)
        int dx, dy;  // the move, one cell
    } cases[] = {
        {&kPlayfield, 0, 0, 0, 16, 0},     {&kPlayfield, 0, 0, 0, -16, 0},   {&kPlayfield, 0, 0, 0, 0, 16},
        {&kPlayfield, 0, 0, 0, 0, -16},    {&kPlayfield, 7, 1008, -40, 16, 0}, {&kPlayfield, 5, 2992, 300, 0, 16},
        {&kPlayfield, 9, 400, 8, -16, 0},  {&kBackground, 0, 0, 0, 32, 0},   {&kBackground, 2, 64, 240, -32, 0},
        {&kBackground, 1, 96, 512, 0, 32}, {&kBackground, 5, 0, -16, 0, -32},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.layer == &kPlayfield ? "playfield" : "background") << " stage "
                                        << c.stage << " at " << c.x << ", " << c.y << " by " << c.dx << ", " << c.dy);
        clear_records();
        stage(c.stage);
        const uint16_t r = c.layer->record;
        a5_wb(r, 2);
        a5_ww(static_cast<uint16_t>(r + 10), c.x + c.dx);
        a5_ww(static_cast<uint16_t>(r + 14), c.y + c.dy);
        a5_ww(static_cast<uint16_t>(r + stream::kStreamedX), c.x);
        a5_ww(static_cast<uint16_t>(r + stream::kStreamedY), c.y);
        mark_map(c.layer->map);
        c.layer->update();
        const int sx = c.x + c.dx, sy = c.y + c.dy;  // streamed after the move
        EXPECT_EQ(a5_rw_s(static_cast<uint16_t>(r + stream::kStreamedX)), sx);
        EXPECT_EQ(a5_rw_s(static_cast<uint16_t>(r + stream::kStreamedY)), sy);
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + stream::kDistanceX)), 0);
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + stream::kDistanceY)), 0);
        std::set<Cell> cells;
        const bool playfield = c.layer == &kPlayfield;
        const int shift = playfield ? 4 : 5, cell = 1 << shift;
        if (c.dx != 0) {
            // A column: 19 (11) cells from the row of streamed Y + 256, rounded
            // up to a cell, downward; at streamed X + 480 (384) or - 64 (32).
            const int column = (sx + (c.dx > 0 ? (playfield ? 480 : 384) : -(playfield ? 64 : 32))) >> shift;
            const int top = ((sy + 256 + cell - 1) / cell * cell) >> shift;
            const int n = playfield ? 19 : 11;
            for (int i = 0; i < n; ++i) cells.insert({column, top - i});
        } else {
            // A row: 35 (15) cells from the column of streamed X - 64 (32); at
            // streamed Y + 256 or - 16 (32).
            const int row = (sy + (c.dy > 0 ? 256 : -(playfield ? 16 : 32))) >> shift;
            cells = rows((sx - (playfield ? 64 : 32)) >> shift, playfield ? 35 : 15, row, 1);
        }
        expect_written(*c.layer, c.stage, cells);
    }
}

// Positions the stage's list does not hold give the empty entry.
TEST_F(TileStreaming, CellsOutsideTheBlockListAreEmpty) {
    stage(0);
    camera_running(0, 2000, 1);
    mark_map(kImageScroll2Map);
    a5_ww(kCamera1 + 14, 2016);
    camera_tiles_update();
    const int row = (2016 + 256) >> 4;
    for (int c = -4; c < 31; ++c) EXPECT_EQ(m68k_read_l(image_address(playfield_place(c, row))), 0x4800u) << c;
}

}  // namespace
}  // namespace tallowmere
