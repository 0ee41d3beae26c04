// Display modes: the offsets table, the side masks, the clip rectangle of each
// mode, what display_mode_set leaves (planes marked, text blank, the mode's
// text rows), and the frame routine's own requests.
#include <gtest/gtest.h>

#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace {

using namespace mira2;

// Modes 3 and -1 expect the same seven values as mode 0, so a number outside 0 to 2 falls back to
// that row. Of the rows here only mode 1 has a side mask, 48 wide.
TEST(Mira2DisplayMode, OffsetsByMode) {
    struct Case {
        int mode;
        DisplayModeOffsets o;
    };
    const Case cases[] = {
        {0, {-34, 64, 26, 0, 42, 0, 0}},   {1, {-32, 68, 32, -52, 48, -52, 48}},
        {2, {-19, 16, 4, 0, 20, 0, 0}},    {3, {-34, 64, 26, 0, 42, 0, 0}},
        {-1, {-34, 64, 26, 0, 42, 0, 0}},
    };
    for (const Case& c : cases) {
        const DisplayModeOffsets& o = display_mode_offsets(c.mode);
        EXPECT_EQ(o.text_x, c.o.text_x) << c.mode;
        EXPECT_EQ(o.text_y, c.o.text_y) << c.mode;
        EXPECT_EQ(o.plane_a_x, c.o.plane_a_x) << c.mode;
        EXPECT_EQ(o.plane_a_y, c.o.plane_a_y) << c.mode;
        EXPECT_EQ(o.plane_b_x, c.o.plane_b_x) << c.mode;
        EXPECT_EQ(o.plane_b_y, c.o.plane_b_y) << c.mode;
        EXPECT_EQ(o.side_mask, c.o.side_mask) << c.mode;
    }
}

// An origin that comes out negative becomes 0 and its overhang is taken off the size. In mode 2
// with xo = -5, x = 3 - 5 = -2 gives x = 0 and w = 376 - 2 = 374. Mode 1 takes three quarters of
// yo: -8 gives -6, so y = 0 and h = 240 - 6 = 234.
TEST(Mira2DisplayMode, ClipRectangles) {
    struct Case {
        int mode, xo, yo;
        ClipRect r;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 3, 368, 232}},
        {0, 0, -16, {0, 0, 368, 228}},     // y = -10 + 3 = -7: h = 228, y = 0
        {1, 0, 0, {28, 0, 340, 240}},
        {1, 4, -8, {32, 0, 336, 234}},
        {2, 0, 0, {3, 7, 373, 224}},
        {2, -5, -9, {0, 0, 374, 222}},
        {2, 2, 10, {5, 17, 371, 223}},      // y of 16 or more: h = 240 - y
        {7, 0, 0, {0, 0, 383, 240}},
        {7, -3, 4, {0, 4, 380, 236}},
    };
    for (const Case& c : cases) {
        const ClipRect r = screen_clip_rect(c.mode, c.xo, c.yo);
        EXPECT_EQ(r.x, c.r.x) << c.mode << " " << c.xo << " " << c.yo;
        EXPECT_EQ(r.y, c.r.y) << c.mode << " " << c.xo << " " << c.yo;
        EXPECT_EQ(r.w, c.r.w) << c.mode << " " << c.xo << " " << c.yo;
        EXPECT_EQ(r.h, c.r.h) << c.mode << " " << c.xo << " " << c.yo;
    }
}

TEST(Mira2DisplayMode, SetLeavesThePlanesMarkedAndTheTextBlank) {
    for (int mode : {0, 1, 2}) {
        // The frame starts in a different mode from the one being set, so offsets left by the
        // fixture cannot satisfy the checks.
        mira2_test::with_frame(mode == 0 ? 2 : 0, [mode] {
            // Without a glyph in the cell beforehand, the blank (32) expected below would prove
            // nothing.
            text_cell_put({0, 100}, 'A', 1);
            frame_state.plane_a_redraw = frame_state.plane_b_redraw = 0;
            display_mode_set(mode);
            EXPECT_EQ(display_mode(), mode);
            EXPECT_EQ(frame_state.plane_a_redraw, 1);
            EXPECT_EQ(frame_state.plane_b_redraw, 1);
            EXPECT_EQ(text_cell_glyph({0, 100}), 32);
            // text_y is 64, 68 and 16 for modes 0, 1 and 2, which puts the fourth text row,
            // checked last, at -25, -21 and -73.
            EXPECT_EQ(frame_state.text_y, display_mode_offsets(mode).text_y);
            EXPECT_EQ(game_state.display.side_mask_width, mode == 1 ? 48 : 0);
            EXPECT_EQ(game_state.busy_flag, 0);
            // The text rows start at the mode's text y offset.
            EXPECT_EQ(prim_buffers[1].text[3].cell.y, 24 + frame_state.text_y - 113);
        });
    }
}

TEST(Mira2DisplayMode, SideMasks) {
    // Mode 2 starts with a mask width of 0, so the 48 has to come from side_mask_on.
    mira2_test::with_frame(2, [] {
        side_mask_on();
        EXPECT_EQ(game_state.display.side_mask_width, 48);
        side_mask_off();
        EXPECT_EQ(game_state.display.side_mask_width, 0);
    });
}

TEST(Mira2FrameUpdate, TicksAndCarriesOutItsRequests) {
    mira2_test::with_frame(2, [] {
        game_state.frame_counter = 255;
        frame_state.cache_reset_request = 4;
        frame_state.plane_a_redraw = frame_state.plane_b_redraw = 0;
        frame_update();
        EXPECT_EQ(game_state.frame_counter, 0) << "wraps at 8 bits";
        EXPECT_EQ(frame_state.cache_reset_request, -1);
        // Both marks were 0 before the frame. A 1 left after it is a request still pending, since
        // plane_a_draw puts its mark back to 0 when it refills.
        EXPECT_EQ(frame_state.plane_a_redraw, 1);
        EXPECT_EQ(frame_state.plane_b_redraw, 1);
        EXPECT_EQ(game_state.busy_flag, 0);

        // The counter belongs to the shell and with_frame does not reset it, so the test compares
        // against the old value and puts it back at the end. EXPECT failures do not stop the body,
        // so the restore still runs.
        const int32_t before = shell_end_play_requests;
        frame_state.end_of_play_request = 1;
        frame_update();
        EXPECT_EQ(frame_state.end_of_play_request, 0);
        EXPECT_EQ(shell_end_play_requests, before + 1) << "the shell's leave request";
        shell_end_play_requests = before;
    });
}

}  // namespace
