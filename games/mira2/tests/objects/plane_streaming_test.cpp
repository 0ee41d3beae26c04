// The planes' streaming: the column a scroll step copies (ahead when moving
// right, at the scroll position when moving left, none without a crossing or
// while locked), where a column comes from (the image start, stage index 3's
// last column, the tiled background's blocks, nothing past the map's end),
// the maps a stage selects, the refill, and a long scroll that keeps the
// window equal to the map across the screen.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/objects/motion_fixture.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::MotionTest;
using mira2_test::PlaneCell;

// The maps filled so that every cell tells its column and row: plane A's map
// column c, row r (0-47) holds {c, 0x4000 | r}; plane B's {c, 0x8000 | r}
// (rows 0-23).
class Mira2PlaneStreaming : public MotionTest {
protected:
    void SetUp() override {
        // Goes first, so that the base set-up cannot disturb the maps filled after it.
        MotionTest::SetUp();
        // A map is stored column after column. Plane A's column is 48 rows of 4 bytes, or 192
        // bytes; plane B's is 24 rows, or 96 bytes.
        for (uint32_t c = 0; c < kPlaneAMapBytes / 192; ++c)
            for (uint32_t r = 0; r < 48; ++r) {
                // The tag bit keeps every cell different from {0, 0}, even column 0, row 0, so a
                // copied cell can be told from an empty one.
                const PlaneCell cell{static_cast<uint16_t>(c), static_cast<uint16_t>(0x4000 | r)};
                std::memcpy(&plane_a_map[c * 192 + r * 4], &cell, 4);
            }
        for (uint32_t c = 0; c < kPlaneBMapBytes / 96; ++c)
            for (uint32_t r = 0; r < 24; ++r) {
                const PlaneCell cell{static_cast<uint16_t>(c), static_cast<uint16_t>(0x8000 | r)};
                std::memcpy(&plane_b_map[c * 96 + r * 4], &cell, 4);
            }
    }

    // A plane's window as the streaming fills it: `strip_rows` rows a strip,
    // a column `column_bytes` long in each strip, the map's `rows` rows in
    // its first three strips; `tag` marks the plane's cells.
    struct Window {
        const uint8_t* bytes;
        int strip_rows, column_bytes, rows;
        uint16_t tag;
        // The row picks a strip of 64 columns, then the column within it, then the cell. For plane
        // A, column 5, row 20: strip 1 starts at 64 * 64 = 4096, the column adds 5 * 64 = 320 and
        // row 4 of the strip adds 16, giving byte 4432.
        PlaneCell at(int w, int row) const {
            return cell_at(bytes, static_cast<uint32_t>(row / strip_rows * 64 * column_bytes + w * column_bytes +
                                                        row % strip_rows * 4));
        }
    };
    // The column length is the strip's rows times 4 bytes, 16 * 4 = 64 here and 8 * 4 = 32 for
    // plane B. The four numbers have to be changed together.
    static Window plane_a() { return {plane_a_window, 16, 64, 48, 0x4000}; }
    static Window plane_b() { return {plane_b_window, 8, 32, 24, 0x8000}; }

    // The map column `m` (from the map's start) in window column w; -1 for empty cells.
    static ::testing::AssertionResult column_holds(const Window& window, int w, int m) {
        // Goes over the map's rows only; the window's strips beyond them are looked at by
        // columns_written.
        for (int row = 0; row < window.rows; ++row) {
            // The expected cell is built the same way as in SetUp, so a wrong column shows in the
            // first half and a wrong row or the other plane's data in the second.
            const PlaneCell want = m < 0 ? PlaneCell{0, 0}
                                         : PlaneCell{static_cast<uint16_t>(m), static_cast<uint16_t>(window.tag | row)};
            const PlaneCell got = window.at(w, row);
            if (!(got == want))
                return ::testing::AssertionFailure() << "window column " << w << " row " << row << " holds {"
                                                     << got.first << ", " << got.second << "}, not map column " << m;
        }
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult a_column_holds(int w, int m) { return column_holds(plane_a(), w, m); }
    static ::testing::AssertionResult b_column_holds(int w, int m) { return column_holds(plane_b(), w, m); }

    // Window columns that hold anything, in any of the window's strips.
    static std::vector<int> columns_written(const Window& window) {
        std::vector<int> written;
        // Both windows are read as 16384 bytes. Plane A gives 4 strips of 16 rows and plane B 8
        // strips of 8, so both come to 64 rows. That is more than the 48 and 24 rows a map fills,
        // so a write into the spare strips is found too.
        const int all_rows = 16384 / (64 * window.column_bytes) * window.strip_rows;
        for (int w = 0; w < 64; ++w)
            for (int row = 0; row < all_rows; ++row)
                if (!(window.at(w, row) == PlaneCell{0, 0})) {
                    // One filled cell is enough: the column is listed once and the search moves
                    // on, so the result is in rising order and can be compared with a plain list.
                    written.push_back(w);
                    break;
                }
        return written;
    }
    static std::vector<int> a_columns_written() { return columns_written(plane_a()); }
    static std::vector<int> b_columns_written() { return columns_written(plane_b()); }
};

// Where a copied column is expected: its place in the 64-column window and the map column it came
// from. An empty optional of this type means that nothing may be copied.
struct Copied {
    int window, map;
};

TEST_F(Mira2PlaneStreaming, PlaneAStreamsOneColumnWhenItsScrollCrossesAColumn) {
    struct Case {
        const char* what;
        int prev, now;
        int16_t vel;
        uint8_t lock, left_lock;
        std::optional<Copied> copied;
    };
    // Going right, the source is x + 400: 97 + 400 = 497 lies in map column 31 and goes to window
    // column (497 + 64) / 16 = 35. Going left, it is x itself: 95 lies in column 5 and goes to 9.
    // In the last case 1025 + 400 = 1425 is map column 89; 1425 + 64 = 1489 wraps by 1024 to 465,
    // window column 29.
    const Case cases[] = {
        {"right across 96: the column 400 ahead", 95, 97, 512, 0, 0, Copied{35, 31}},
        {"standing on a new column counts as right", 95, 96, 0, 0, 0, Copied{35, 31}},
        {"no column crossed", 97, 99, 512, 0, 0, std::nullopt},
        {"left across 96: the column at the scroll", 96, 95, -256, 0, 0, Copied{9, 5}},
        {"left while the left stream is locked", 96, 95, -256, 0, kGameTrue, std::nullopt},
        {"right while locked", 95, 97, 512, kGameTrue, 0, std::nullopt},
        {"right past 1024: the window wraps", 1023, 1025, 512, 0, 0, Copied{29, 89}},
    };
    for (const Case& c : cases) {
        // The window and the redraw mark are cleared for each case; otherwise a column from the
        // case before would count as written by this one.
        std::memset(plane_a_window, 0, sizeof plane_a_window);
        frame_state.plane_a_redraw = 0;
        WorldWords& w = game_state.world;
        // Both positions are set by hand because the stream step compares them to find a crossing.
        // Only the whole column matters: 97 to 99 stays in column 6 and copies nothing.
        w.plane_a.prev_x = fixed(c.prev), w.plane_a.x = fixed(c.now);
        w.scroll_vel_x = c.vel;
        w.map_a_lock = c.lock, w.map_a_left_lock = c.left_lock;
        map_a_stream();
        if (!c.copied) {
            EXPECT_TRUE(a_columns_written().empty()) << c.what;
            EXPECT_EQ(frame_state.plane_a_redraw, 0) << c.what;
            continue;
        }
        // Comparing the whole list also proves that no second column was written.
        EXPECT_EQ(a_columns_written(), std::vector<int>{c.copied->window}) << c.what;
        EXPECT_TRUE(a_column_holds(c.copied->window, c.copied->map)) << c.what;
        EXPECT_EQ(frame_state.plane_a_redraw, 1) << c.what;
    }
}

TEST_F(Mira2PlaneStreaming, PlaneBStreamsOneColumnWhenItsScrollCrossesAThirtyTwoPixelColumn) {
    struct Case {
        const char* what;
        int prev, now;
        int16_t vel;
        uint8_t lock;
        std::optional<Copied> copied;
    };
    // Columns are 32 pixels wide here and the reach ahead is 384. At 64 the source is 448, map
    // column 14, window column (448 + 64) / 32 = 16. At 63 going left it is map column 1, window
    // column 3. From 79 to 80 both positions are in column 2, so there is no crossing.
    const Case cases[] = {
        {"right across 64: 384 ahead", 63, 64, 256, 0, Copied{16, 14}},
        {"left across 64: at the scroll", 64, 63, -256, 0, Copied{3, 1}},
        {"a 16-pixel column is not one of plane B's", 79, 80, 256, 0, std::nullopt},
        {"locked", 63, 64, 256, kGameTrue, std::nullopt},
    };
    for (const Case& c : cases) {
        std::memset(plane_b_window, 0, sizeof plane_b_window);
        frame_state.plane_b_redraw = 0;
        WorldWords& w = game_state.world;
        w.plane_b.prev_x = fixed(c.prev), w.plane_b.x = fixed(c.now);
        // Plane B takes its direction from its own velocity word, not from scroll_vel_x, which
        // plane A's cases set.
        w.bg_vel_x = c.vel;
        w.map_b_lock = c.lock;
        map_b_stream();
        if (!c.copied) {
            EXPECT_TRUE(b_columns_written().empty()) << c.what;
            EXPECT_EQ(frame_state.plane_b_redraw, 0) << c.what;
            continue;
        }
        EXPECT_EQ(b_columns_written(), std::vector<int>{c.copied->window}) << c.what;
        EXPECT_TRUE(b_column_holds(c.copied->window, c.copied->map)) << c.what;
        EXPECT_EQ(frame_state.plane_b_redraw, 1) << c.what;
    }
}

TEST_F(Mira2PlaneStreaming, PlaneBColumnsComeFromTheImageTheLastColumnOfStageThreeOrTheBlocks) {
    // A table entry names a block of 8 map columns, 256 pixels wide. At x 352 the entry is 352 /
    // 256 = 1, which is block 5, and the column within it is 96 / 32 = 3, so map column 43 is
    // copied.
    const uint8_t blocks[] = {2, 5};
    const BgBlockTable table = {blocks, 2};
    struct Case {
        const char* what;
        uint8_t stage, tiled;
        const BgBlockTable* table;
        int x;
        int map;  // the map column copied
    };
    // On stage index 3 the column is held at 95, while stage 2 goes on to 3200 / 32 = 100. Past
    // the table, x 1000 would be entry 3 of 2, so the last entry is used and the place within the
    // block is kept: 232 / 32 = 7. Tiling needs both the mark and a table; with either one absent,
    // 352 / 32 = 11 is read from the plain image.
    const Case cases[] = {
        {"stage index 3 at 3040: column 95", 3, 0, nullptr, 3040, 95},
        {"stage index 3 at 3200: still 95", 3, 0, nullptr, 3200, 95},
        {"stage index 3 at 6000: still 95", 3, 0, nullptr, 6000, 95},
        {"stage index 3 before it", 3, 0, nullptr, 3008, 94},
        {"stage index 2 at 3200: column 100", 2, 0, nullptr, 3200, 100},
        {"tiled: block 5 of entry 1, its fourth column", 0, kGameTrue, &table, 352, 5 * 8 + 3},
        {"tiled: block 2 of entry 0, its second column", 0, kGameTrue, &table, 40, 2 * 8 + 1},
        {"tiled past the table: its last block", 0, kGameTrue, &table, 1000, 5 * 8 + 7},
        {"tiled without a table: the plain image", 0, kGameTrue, nullptr, 352, 11},
        {"a table but not tiled", 0, 0, &table, 352, 11},
    };
    for (const Case& c : cases) {
        std::memset(plane_b_window, 0, sizeof plane_b_window);
        game_state.flow.stage_number = c.stage;
        game_state.world.bg_tiled = c.tiled;
        game_state.world.bg_block_table = c.table;
        map_b_copy_column(static_cast<int16_t>(c.x));
        // The window repeats every 64 * 32 = 2048 pixels, which the mask 0x7E0 applies. For x 3040
        // this is 3104 - 2048 = 1056, window column 33. The place depends on x alone, even when
        // the source column is held or tiled.
        const int w = ((c.x + 64) & 0x7E0) / 32;
        EXPECT_EQ(b_columns_written(), std::vector<int>{w}) << c.what;
        EXPECT_TRUE(b_column_holds(w, c.map)) << c.what;
    }
    // Our fifth stage's table names blocks inside the plane-B map.
    for (uint16_t i = 0; i < stage4_bg_blocks.count; ++i)
        EXPECT_LT((stage4_bg_blocks.blocks[i] + 1u) * 768u, kPlaneBMapBytes) << i;
}

TEST_F(Mira2PlaneStreaming, AColumnPastTheLoadedMapIsCopiedAsEmptyCells) {
    struct Case {
        const char* what;
        uint32_t image;
        int x;
        int map;  // -1: empty cells
    };
    // The map has columns 0 to 543. The second image starts 96 columns in, so its column 447 is
    // already 543 and 448 is past the end: the limit belongs to the whole buffer and not to one
    // image. An x of -16 reads as 65520, column 4095.
    const Case cases[] = {
        {"the map's last column", 0, 543 * 16, 543},
        {"past the map's end", 0, 544 * 16, -1},
        {"far past it", 0, 30000, -1},
        {"a negative x reads as 16-bit, past the end", 0, -16, -1},
        {"the second image's last column", kMapASecondImage, 447 * 16, 543},
        {"past the second image's end", kMapASecondImage, 448 * 16, -1},
    };
    for (const Case& c : cases) {
        // Filled with 0xEE and not with 0, since empty cells have to be written: a copy that just
        // returned past the end would leave old cells in the window, and a cleared window would
        // hide that.
        std::memset(plane_a_window, 0xEE, sizeof plane_a_window);
        game_state.world.map_a_image = c.image;
        map_a_copy_column(static_cast<int16_t>(c.x));
        EXPECT_TRUE(a_column_holds(((c.x + 64) & 0x3F0) / 16, c.map)) << c.what;
    }
    // Plane B: 746 whole columns in its buffer.
    std::memset(plane_b_window, 0xEE, sizeof plane_b_window);
    // Columns 745 and 746 go to window columns 43 and 44, so the second check does not look at
    // cells that the first copy wrote.
    map_b_copy_column(745 * 32);
    EXPECT_TRUE(b_column_holds(((745 * 32 + 64) & 0x7E0) / 32, 745));
    map_b_copy_column(746 * 32);
    EXPECT_TRUE(b_column_holds(((746 * 32 + 64) & 0x7E0) / 32, -1));
}

TEST_F(Mira2PlaneStreaming, TheStageSelectsItsImagesAndTheRefillFillsTheScreenAndMore) {
    struct Case {
        uint8_t stage, play;
        uint32_t a, b;
    };
    // Stage 0 is the only one here whose images depend on the play state: the opening uses plane
    // B's opening image, the running stage uses plane A's second image. Stages 1 and 6 start both
    // planes at offset 0.
    const Case cases[] = {
        {0, kPlayNone, 0, kMapBOpeningImage},  // the opening
        {0, kPlayRunning, kMapASecondImage, 0},
        {1, kPlayRunning, 0, 0},
        {1, kPlayNone, 0, 0},
        {6, kPlayRunning, 0, 0},
    };
    for (const Case& c : cases) {
        game_state.flow.stage_number = c.stage, game_state.flow.play_state = c.play;
        planes_select_maps();
        EXPECT_EQ(game_state.world.map_a_image, c.a) << int{c.stage} << " " << int{c.play};
        EXPECT_EQ(game_state.world.map_b_image, c.b) << int{c.stage} << " " << int{c.play};
        // The image words are byte offsets, so dividing by a column's length gives the first map
        // column. Window columns 4 and 2 are where x 0 lands, 64 / 16 and 64 / 32. Finding the
        // image there shows that selecting the maps also fills the windows.
        EXPECT_TRUE(a_column_holds(4, static_cast<int>(c.a / 192)));
        EXPECT_TRUE(b_column_holds(2, static_cast<int>(c.b / 96)));
    }

    // The refill from scroll 8 (plane A) and 40 (plane B).
    std::memset(plane_a_window, 0, sizeof plane_a_window);
    // Cleared after the stage cases, so that the lists of written columns below show the refill
    // alone.
    std::memset(plane_b_window, 0, sizeof plane_b_window);
    game_state.flow.stage_number = 2;
    WorldWords& w = game_state.world;
    w.plane_a.x = fixed(8), w.plane_b.x = fixed(40);
    // All three locks are set beforehand: the refill has to copy in spite of them, and afterwards
    // only the two stream locks are released.
    w.map_a_lock = w.map_b_lock = w.map_a_left_lock = kGameTrue;
    planes_refill();
    EXPECT_EQ(w.map_a_lock, 0);
    EXPECT_EQ(w.map_b_lock, 0);
    EXPECT_EQ(w.map_a_left_lock, kGameTrue) << "the left-stream lock is not a stream lock";
    std::vector<int> a_expected, b_expected;
    // From x 8 to 8 + 400 = 408 the map columns are 0 to 25, which makes 26, placed from window
    // column (8 + 64) / 16 = 4.
    for (int i = 0; i < 26; ++i) {
        a_expected.push_back(4 + i);
        EXPECT_TRUE(a_column_holds(4 + i, i));
    }
    // From x 40 to 40 + 384 = 424 the map columns are 1 to 13, which makes 13, placed from window
    // column (40 + 64) / 32 = 3.
    for (int i = 0; i < 13; ++i) {
        b_expected.push_back(3 + i);
        EXPECT_TRUE(b_column_holds(3 + i, 1 + i));
    }
    EXPECT_EQ(a_columns_written(), a_expected);
    EXPECT_EQ(b_columns_written(), b_expected);
}

TEST_F(Mira2PlaneStreaming, ALongScrollKeepsTheWindowsEqualToTheMapsAcrossTheScreen) {
    game_state.flow.stage_number = 2;
    game_state.flow.play_state = kPlayRunning;
    WorldWords& w = game_state.world;
    w.scroll_enabled = kGameTrue;  // scripted, 1.5 pixels a frame
    // The velocity counts 256 to the pixel: 384 / 256 = 1.5.
    w.scroll_vel_x = 384;
    w.bg_mode = 1;                 // plane B at half that
    // Fills the first screen. The streams add only the columns that are crossed later, so without
    // this the columns at the start would be missing.
    planes_select_maps();
    // 3000 frames move plane A by 4500 pixels, more than four turns of its 1024-pixel window, so
    // old columns are overwritten many times.
    for (int frame = 1; frame <= 3000; ++frame) {
        // The camera moves first, because the two streams act on the crossing made by its step. At
        // 1.5 pixels a frame no step can pass over a whole column, so one copy a frame is enough.
        camera_step();
        map_a_stream();
        map_b_stream();
        if (frame % 500 != 0) continue;
        const int ax = mira2_test::pixels(w.plane_a.x), bx = mira2_test::pixels(w.plane_b.x);
        // Frames checked are multiples of 500, so frame * 3 / 2 is exact and the position has no
        // fraction.
        ASSERT_EQ(ax, frame * 3 / 2);
        // Walks the same span as the refill, both ends included. At frame 500, x 750 is map column
        // 46 in window column (750 + 64) / 16 = 50.
        for (int x = ax; x <= ax + 400; x += 16)
            ASSERT_TRUE(a_column_holds((x + 64) / 16 % 64, x / 16)) << "frame " << frame << " x " << x;
        // Plane B is checked over its own reach of 384 pixels in steps of one 32-pixel column.
        for (int x = bx; x <= bx + 384; x += 32)
            ASSERT_TRUE(b_column_holds((x + 64) / 32 % 64, x / 32)) << "frame " << frame << " x " << x;
    }
}

TEST_F(Mira2PlaneStreaming, TheDrawnPlaneShowsTheStreamedMapAtTheCamerasPosition) {
    mira2_test::with_frame(2, [] {
        game_state.flow.stage_number = 2;
        game_state.flow.play_state = kPlayRunning;
        WorldWords& w = game_state.world;
        w.scroll_enabled = kGameTrue;
        w.scroll_vel_x = 384;
        w.bg_mode = 4;
        planes_select_maps();
        for (int frame = 0; frame < 200; ++frame) {
            // Same order as in the long scroll test, with plane B left out because only plane A is
            // drawn and checked.
            camera_step();
            map_a_stream();
        }
        const int x = mira2_test::pixels(w.plane_a.x);
        // 200 frames at 1.5 pixels. A failed ASSERT leaves only this lambda, not the whole test,
        // and needs a function that returns void.
        ASSERT_EQ(x, 300);
        plane_a_draw();
        // Cell (i, j) of the drawn plane: map column x / 16 + i, row (0 + 16) /
        // 16 + j; the map's tile word is the column, its palette the row.
        const PrimBuffer& b = current_prims();
        for (int i = 0; i < kPlaneAColumns; ++i)
            for (int j = 0; j < kPlaneARows; ++j) {
                // At x 300 the first drawn column is map column 18. Rows start at 1, not 0.
                const int m = x / 16 + i, row = 1 + j;
                // The drawn cells are laid out column by column, so the row count is the stride.
                const PlaneACell& c = b.plane_a[i * kPlaneARows + j];
                ASSERT_EQ(c.page.tpage, 6 + (m >> 8)) << i << ", " << j;
                // A page holds 16 by 16 tiles of 16 pixels. Tile 18 is the third in the second
                // row, so u is 32 and v is 16; tile 256 would be the first of the next page, which
                // the page check above covers.
                ASSERT_EQ(c.cell.u, 16 * (m & 15)) << i << ", " << j;
                ASSERT_EQ(c.cell.v, 16 * ((m >> 4) & 15)) << i << ", " << j;
                ASSERT_EQ(c.cell.clut, psx_clut_id(16, 480 + (row & 31))) << i << ", " << j;
            }
    });
}

}  // namespace
