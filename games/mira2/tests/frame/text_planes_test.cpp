// The text planes: cell addressing under the text scroll, the line-offset
// tables, the string writers' palette rule, and the drawers: blank codes take
// no sprite, the mode-2 and rotated positions, and the split of mode 1.
#include <gtest/gtest.h>

#include <string>

#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/settings_store.h"

namespace {

using namespace mira2;

TEST(Mira2TextPlanes, CellAddresses) {
    struct Case {
        int column, row, plane;
        int32_t scroll_x, scroll_y;  // pixels
        int plane_out, word;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 8 * 64},
        {0, 3, 1, 0, 0, 1, 8 * 64 + 6},
        {2, 0, 2, 16, 0, 2, 12 * 64},              // 16 pixels of scroll: two columns on
        {0, 0, 0, -8, 0, 0, 7 * 64},               // the division rounds down
        {60, 0, 0, 0, 0, 0, 4 * 64},               // columns wrap at 64
        {0, 32, 0, 0, 0, 0, 4096 + 8 * 64},        // a y of 256 falls into the second half
        {0, 1, 0, 0, 12, 0, 8 * 64 + 2 * 2},       // 8 + 12 = 20: the cell of row 2
        {0, 0, 7, 0, 0, 0, 8 * 64},                // any other plane is plane 0
    };
    for (const Case& c : cases) {
        game_state.display.text_x = c.scroll_x * 65536;
        game_state.display.text_y = c.scroll_y * 65536;
        const TextCursor t = text_cell_address(c.column, c.row, c.plane);
        EXPECT_EQ(t.plane, c.plane_out) << c.column << "," << c.row;
        EXPECT_EQ(t.word, c.word) << c.column << "," << c.row << " scroll " << c.scroll_x;
    }
    game_state.display.text_x = game_state.display.text_y = 0;
}

TEST(Mira2TextPlanes, MovingOnStaysInsideThePlane) {
    EXPECT_EQ(text_cell_next({0, 8190}).word, 0);
    EXPECT_EQ(text_cell_prev_column({1, 6}).word, 63 * 64 + 6);
    EXPECT_EQ(text_cell_prev_column({1, 4096 + 64 + 2}).word, 4096 + 2);
}

TEST(Mira2TextPlanes, LineOffsetsSelect) {
    mira2_test::with_frame(0, [] {
        line_offsets_select(3);
        EXPECT_EQ(line_offsets_table, 3);
        EXPECT_EQ(line_offsets_current[7], -4);
        EXPECT_EQ(line_offsets_current[40], 56);
        for (int bad : {-1, 9, 255}) {
            line_offsets_select(bad);
            EXPECT_EQ(line_offsets_table, 255) << bad;
            EXPECT_EQ(line_offsets_current[40], 0) << bad;
        }
        line_offsets_choose(8, 1, 2);
        line_offsets_apply();
        EXPECT_EQ(line_offsets_table, 8);
        EXPECT_EQ(line_offsets_current[7], -6);
    });
    mira2_test::with_frame(2, [] {
        for (int t = 0; t < 9; ++t) {
            line_offsets_select(t);
            EXPECT_EQ(line_offsets_table, 255) << t;
            for (int16_t v : line_offsets_current) ASSERT_EQ(v, 0) << t;
        }
    });
}

TEST(Mira2TextPlanes, StringCellsTakeTheMarkedPalettes) {
    mira2_test::with_frame(2, [] {
        struct Case {
            uint8_t character;
            uint16_t attribute, written;
        };
        const Case cases[] = {{200, 20, 26}, {65, 20, 20}, {134, 28, 27}, {217, 28, 27},
                              {216, 20, 26}, {200, 5, 5},  {201, 21, 21}};
        for (const Case& c : cases) {
            const uint8_t text[] = {c.character, '@'};
            TextCursor cell = text_cell_address(10, 4, 2);
            const TextCursor start = cell;
            text_put_string_cells(text, cell, c.attribute);
            EXPECT_EQ(text_cell_glyph(start), c.character);
            EXPECT_EQ(text_cell_attribute(start), c.written) << int(c.character) << " " << c.attribute;
            EXPECT_EQ(cell.word, start.word + 2) << "the cell moves on";
        }
        // '/' goes to the column before, at the line's first cell.
        const uint8_t two[] = {'A', 'B', '/', 'C', '@'};
        const TextString record{10, 4, two};
        text_put_string(record, 3, 1);
        const TextCursor line = text_cell_address(10, 4, 1);
        EXPECT_EQ(text_cell_glyph(text_cell_next(line)), 'B');
        EXPECT_EQ(text_cell_glyph(text_cell_prev_column(line)), 'C');
    });
}

TEST(Mira2TextPlanes, TallGlyphStringsTakeTwoColumnsALine) {
    mira2_test::with_frame(2, [] {
        static const uint16_t words[] = {681, 682, 0x2F2F, 683, 0x4040, 684};
        text_put_tall16({12, 5, words}, 6);
        for (int plane = 0; plane < 3; ++plane) {
            const TextCursor line = text_cell_address(12, 5, plane);
            const TextCursor below = text_cell_prev_column(line);
            const TextCursor next = text_cell_prev_column(below);
            EXPECT_EQ(text_cell_glyph(line), 681) << plane;
            EXPECT_EQ(text_cell_attribute(line), 6) << plane;
            EXPECT_EQ(text_cell_glyph(text_cell_next(line)), 682) << plane;
            EXPECT_EQ(text_cell_glyph(below), 697) << plane;
            EXPECT_EQ(text_cell_glyph(text_cell_next(below)), 698) << plane;
            EXPECT_EQ(text_cell_glyph(next), 683) << "the next line two columns back";
            EXPECT_EQ(text_cell_glyph(text_cell_prev_column(next)), 699) << plane;
            EXPECT_EQ(text_cell_glyph(text_cell_next(next)), 32) << "nothing after the end";
        }
    });
}

// The text records linked this frame.
int text_records(const PrimBuffer& b) {
    int n = 0;
    for (const auto* p = static_cast<const PsxPrim*>(b.text_chain.first); p != nullptr;
         p = p == b.text_chain.last ? nullptr : static_cast<const PsxPrim*>(psx_link_target(p->link)))
        ++n;
    return n;
}

TEST(Mira2TextPlanes, BlankCodesDrawNothing) {
    struct Case {
        uint16_t code;
        int records;
    };
    const Case cases[] = {{32, 0}, {4096, 0}, {65535, 0}, {4095, 2}, {0, 2}, {33, 2}};
    for (const Case& c : cases) {
        mira2_test::with_frame(2, [&] {
            text_cell_put(text_cell_address(5, 5, 2), c.code, 1);
            text_draw();
            EXPECT_EQ(text_records(current_prims()), c.records) << c.code;
        });
    }
    mira2_test::with_frame(0, [] {
        text_draw_rotated();
        EXPECT_EQ(text_records(current_prims()), 0) << "an empty plane";
    });
}

TEST(Mira2TextPlanes, ModeTwoTextPositionsAndTexture) {
    mira2_test::with_frame(2, [] {
        // Plane 2, column 8 (the first drawn), row 2; code 197: page 25, u 40, v 48.
        text_cell_put({2, 8 * 64 + 4}, 197, 9);
        text_cell_put({2, 9 * 64 + 4}, 0x41A, 9);
        text_draw();
        const PrimBuffer& b = current_prims();
        ASSERT_EQ(text_records(b), 4);
        const TextCell& t = b.text[0];
        EXPECT_EQ(t.page.tpage, 25);
        EXPECT_EQ(t.cell.u, 40);
        EXPECT_EQ(t.cell.v, 48);
        EXPECT_EQ(t.cell.clut, psx_clut_id(0, 489));
        // x = -19 - 177, y = 16 - 16 - 113.
        EXPECT_EQ(t.cell.x, -196);
        EXPECT_EQ(t.cell.y, -113);
        EXPECT_EQ(b.text[1].page.tpage, 26);
        EXPECT_EQ(b.text[1].cell.x, -188);
    });
}

TEST(Mira2TextPlanes, RotatedTextRunsAlongTheScreensX) {
    struct Case {
        int table;
        int y;
    };
    // Plane 0, column 19 (k = 12, n = 35), row 3: x = 24 - 64 - 64 = -104;
    // y = -(-210 + 96 + offset 35): table 0's entry 35 is 44.
    const Case cases[] = {{-1, 114}, {0, 70}, {3, 114 - 48}};
    for (const Case& c : cases) {
        mira2_test::with_frame(0, [&] {
            line_offsets_select(c.table);
            text_cell_put({0, 19 * 64 + 6}, 'A', 1);
            text_draw_rotated();
            const PrimBuffer& b = current_prims();
            ASSERT_EQ(text_records(b), 2);
            EXPECT_EQ(b.text[0].cell.x, -104) << c.table;
            EXPECT_EQ(b.text[0].cell.y, c.y) << c.table;
        });
    }
}

TEST(Mira2TextPlanes, ModeOneSplitsItsLastElevenColumns) {
    mira2_test::with_frame(1, [] {
        settings_set_display_mode(1);
        line_offsets_select(0);
        // Plane 1, column 7 + 40 (n = 7): h = 256 - 320 = -64.
        text_cell_put({1, 47 * 64 + 0}, 'A', 1);        // row 0
        text_cell_put({1, 47 * 64 + 2 * 12}, 'B', 1);   // row 12
        text_cell_put({1, 47 * 64 + 2 * 21}, 'C', 1);   // row 21
        text_cell_put({1, 7 * 64 + 0}, 'D', 1);         // column k = 0, n = 47, row 0
        text_draw_rotated();
        const PrimBuffer& b = current_prims();
        ASSERT_EQ(text_records(b), 8);
        // Plane order: column 7 first.
        EXPECT_EQ(b.text[0].cell.x, -68 - 48 - 64);
        EXPECT_EQ(b.text[0].cell.y, 209);
        EXPECT_EQ(b.text[1].cell.x, 60);
        EXPECT_EQ(b.text[1].cell.y, -104);
        EXPECT_EQ(b.text[2].cell.x, 96 - 12);
        EXPECT_EQ(b.text[2].cell.y, -24);
        EXPECT_EQ(b.text[3].cell.x, 168 - 84);
        EXPECT_EQ(b.text[3].cell.y, -64);
        settings_set_display_mode(0);
    });
}

// Each frame draws the texts with the line offsets the screen chose for the
// display mode: the title's table 8 in mode 1 stays the frame's, and with
// none chosen (the opening's pages) a line of the last eleven columns of
// plane 1 lies straight on its column in display setting 1, not cut into
// the split drawer's three blocks.
TEST(Mira2TextPlanes, TheFrameDrawsWithTheLineOffsetsTheScreenChose) {
    mira2_test::with_frame(1, [] {
        settings_set_display_mode(1);
        line_offsets_select(8);
        line_offsets_choose(7, 8, 8);
        frame_update();
        EXPECT_EQ(line_offsets_table, 8);
        for (int n = 0; n < 48; ++n) EXPECT_EQ(line_offsets_current[n], line_offset_tables[8][n]) << n;
        line_offsets_select(-1);
        line_offsets_choose(-1, -1, -1);
        // Plane 1, column 48 (k = 41, n = 6), rows 4 and 20: one line.
        text_cell_put({1, 48 * 64 + 2 * 4}, 'A', 1);
        text_cell_put({1, 48 * 64 + 2 * 20}, 'B', 1);
        frame_update();
        EXPECT_EQ(line_offsets_table, 255);
        // The buffer the frame built (the index has moved on to the next).
        const PrimBuffer& b = &current_prims() == &prim_buffers[0] ? prim_buffers[1] : prim_buffers[0];
        ASSERT_EQ(text_records(b), 4);
        // y = -(g + 0) with g = -32 + 1 - 177 + 8 x 41; x = 8 row - 68 - 48 - 64.
        EXPECT_EQ(b.text[0].cell.y, -120);
        EXPECT_EQ(b.text[1].cell.y, -120);
        EXPECT_EQ(b.text[0].cell.x, 32 - 180);
        EXPECT_EQ(b.text[1].cell.x, 160 - 180);
        settings_set_display_mode(0);
    });
}

}  // namespace
