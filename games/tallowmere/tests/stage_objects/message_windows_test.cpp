// The stage banner (list-D type 0) and the message window (list-D type 36):
// the banner's box and its 200 frames, the window opening from its middle in
// height - 1 steps, the message typed, the hold, message 1's closing and its
// falling crate, the other messages' ends; the box writers.
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/message_windows.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

using Windows = StageObjectsTest;

constexpr uint16_t kBannerType = 0, kWindowType = 36;
constexpr uint16_t kBlank = 0xC020;

// The rows of column c from `top` to `bottom` whose cell is not blank.
int drawn_rows(int column, int top, int bottom) {
    int n = 0;
    for (int r = top; r <= bottom; ++r) n += StageObjectsTest::cell(column, r) != kBlank && StageObjectsTest::cell(column, r) != 0;
    return n;
}
void blank_text_layer() {
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r) text_cell_put(a5_address(0) + kTextPlane1 + kColumnBytes * c + 4u * r, kBlank, 0);
}

TEST_F(Windows, TheBannerShowsItsBoxFor200Frames) {
    blank_text_layer();
    a5_wb(kStageNumber, 3);  // a stage of the narrow box: 20 columns at column 14, row 10
    const uint32_t b = spawn_d(kBannerType, 0);
    frame_d();
    EXPECT_EQ(obj_w(b, 34), 20);
    // Row r: tiles 3584 + 16r + 0, 1, 2, then + 3, and + 4, 5, 6 at its right end.
    for (int r = 0; r < 4; ++r) {
        const uint16_t base = static_cast<uint16_t>(0xC000 | (3584 + 16 * r));
        EXPECT_EQ(cell(14, 10 + r), base);
        EXPECT_EQ(cell(15, 10 + r), base + 1);  // (our banner texts stand over columns 16-21)
        EXPECT_EQ(cell(22, 10 + r), base + 3);
        EXPECT_EQ(cell(14 + 17, 10 + r), base + 4);
        EXPECT_EQ(cell(14 + 19, 10 + r), base + 6);
        EXPECT_EQ(cell(14 + 20, 10 + r), kBlank);
        EXPECT_EQ(cell_attribute(14, 10 + r), 6);
    }
    frames_d(199);
    EXPECT_EQ(obj_b(b, obj::routine), 2);
    frame_d();
    EXPECT_EQ(obj_b(b, obj::routine), 4);
    EXPECT_NE(cell(14, 10), kBlank);
    frame_d();
    for (int r = 10; r < 14; ++r) EXPECT_EQ(cell(22, r), kBlank);
    frame_d();
    EXPECT_EQ(obj_b(b, obj::active), 0);
}

TEST_F(Windows, StagesFrom9HaveTheWideBanner) {
    blank_text_layer();
    a5_wb(kStageNumber, 9);
    const uint32_t b = spawn_d(kBannerType, 0);
    frame_d();
    EXPECT_EQ(obj_w(b, 34), 22);
    EXPECT_EQ(cell(14 + 21, 10), 0xC000 | (3584 + 6));
}

TEST_F(Windows, OutsidePlayTheBannerDrawsNothingAndLeaves) {
    blank_text_layer();
    a5_wb(kPlayByte, 0);
    const uint32_t b = spawn_d(kBannerType, 0);
    frame_d();
    EXPECT_EQ(obj_b(b, obj::active), 0);
    EXPECT_EQ(cell(14, 10), kBlank);
}

// Message 1's window: 24 wide and 8 high at column 8, grown about row 19
// (our tables: rows 16-23 when open).
TEST_F(Windows, AWindowOfHeight8OpensInSevenStepsThenTypesItsMessage) {
    blank_text_layer();
    const uint32_t w = spawn_d(kWindowType, 1);
    std::vector<int> rows;
    for (int f = 0; f < 20 && obj_b(w, obj::routine) != 4; ++f) {
        const int before = drawn_rows(8, 0, 31);
        frame_d();
        EXPECT_EQ(a5_b(kFastForwardEnable), 1);
        if (drawn_rows(8, 0, 31) != before || f == 0) rows.push_back(drawn_rows(8, 0, 31));
        if (f % 2 == 1) { EXPECT_EQ(drawn_rows(8, 0, 31), rows.back()); }  // a step every second frame
    }
    ASSERT_EQ(obj_b(w, obj::routine), 4);
    // Drawn 7 times: 2, 3, ... 8 rows (the inner rows 0 to 6), growing from the middle.
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(obj_b(w, message_window::opened), 7);
    EXPECT_EQ(cell(8, 16), 0xC000 | 0x123F);  // the top row, 3 rows above 19
    EXPECT_EQ(cell(8, 23), 0xC000 | 0x1286);  // the bottom row
    EXPECT_EQ(cell(9, 17), 0xC000 | 0x00A0);  // an inner cell
    EXPECT_EQ(cell(31, 17), 0xC000 | 0x1287);
    EXPECT_EQ(cell(8, 15), kBlank);
    // The message routine was started on the message's text.
    EXPECT_EQ(a5_rl(kTypewriterScript), message_text(1));
    EXPECT_EQ(a5_rw(kTypewriterDone), 0);
    EXPECT_EQ(task_slot(kTypewriterSlot).state, kTaskNew);
}

TEST_F(Windows, Message1HoldsClosesRowByRowAndDropsACrate) {
    blank_text_layer();
    camera_at(0, 40);
    const uint32_t w = spawn_d(kWindowType, 1);
    frames_d(14);
    ASSERT_EQ(obj_b(w, obj::routine), 4);
    frames_d(20);
    EXPECT_EQ(obj_b(w, obj::sub_state), 0);  // waiting for the text
    a5_ww(kTypewriterDone, 1);
    frame_d();
    frames_d(89);
    EXPECT_EQ(obj_b(w, obj::sub_state), 2);
    frame_d();
    EXPECT_EQ(obj_b(w, obj::sub_state), 4);
    // Closing: 3 steps 4 frames apart (the first 2 frames on), each moving the
    // top and bottom edges one row in.
    frames_d(2);
    EXPECT_EQ(cell(8, 16), kBlank);
    EXPECT_EQ(cell(8, 17), 0xC000 | 0x123F);
    EXPECT_EQ(cell(8, 23), kBlank);
    EXPECT_EQ(cell(8, 22), 0xC000 | 0x1286);
    frames_d(4);
    EXPECT_EQ(cell(8, 18), 0xC000 | 0x123F);
    EXPECT_EQ(obj_b(w, obj::routine), 4);
    frames_d(4);
    EXPECT_EQ(obj_b(w, obj::routine), 6);
    for (int r = 16; r < 24; ++r) EXPECT_EQ(cell(8, r), kBlank);  // its clearing rectangle
    frame_d();
    EXPECT_EQ(obj_b(w, obj::active), 0);
    EXPECT_EQ(a5_b(kFastForwardEnable), 0);
    const uint32_t c = find_type(kListDSlots, 20, crate::kType);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(obj_b(c, crate::kind), 9);
    EXPECT_EQ(obj_w(c, crate::content), 3);
    EXPECT_EQ(obj_ws(c, obj::z_pixel), 40 + 112);
    EXPECT_EQ(a5_b(kStageEndSignal), 0);
}

TEST_F(Windows, OtherMessagesEndInOneFrameWithTheirOwnConsequence) {
    struct Case {
        uint8_t message;
        bool blanked;  // the fixed rectangle at column 7, row 14 blanked
        uint8_t lock;
        uint16_t ended;
    };
    const Case cases[] = {{2, false, 1, 0}, {0, false, 1, 0}, {6, true, 0, 1}, {4, true, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        obj_pools_init_all();
        blank_text_layer();
        a5_wb(kStageEndSignal, 0);
        m68k_write_w(message_ended_word(), 0);
        const uint32_t requester = spawn_d(48, 0);
        const uint32_t w = spawn_d(kWindowType, k.message);
        obj_set_l(w, message_window::requester, requester);
        for (int f = 0; f < 30 && obj_b(w, obj::routine) != 4; ++f) frame_d();
        const int rows = drawn_rows(obj_b(w, message_window::width) ? m68k_read_b(message_opening(k.message)) : 0, 0, 31);
        a5_ww(kTypewriterDone, 1);
        frames_d(90);
        EXPECT_EQ(obj_b(w, obj::routine), 4);  // the frame that sees the text done, then 90
        frame_d();
        EXPECT_EQ(obj_b(w, obj::routine), 6);
        frame_d();
        EXPECT_EQ(obj_b(w, obj::active), 0);
        EXPECT_EQ(a5_b(kStageEndSignal), k.lock);
        EXPECT_EQ(m68k_read_w(message_ended_word()), k.ended);
        EXPECT_EQ(drawn_rows(m68k_read_b(message_opening(k.message)), 0, 31), k.blanked ? 0 : rows);
        EXPECT_EQ(obj_b(requester, obj::routine), k.message == 4 ? 6 : 0);
        EXPECT_EQ(count_type(kListDSlots, 20, crate::kType), 0);
    }
}

TEST_F(Windows, Message4WithNoRequesterEndsWithoutWritingIt) {
    const uint32_t w = spawn_d(kWindowType, 4);
    frames_d(20);
    ASSERT_EQ(obj_b(w, obj::routine), 4);
    a5_ww(kTypewriterDone, 1);
    frames_d(92);
    EXPECT_EQ(obj_b(w, obj::active), 0);
    EXPECT_EQ(m68k_read_w(message_ended_word()), 1);
}

TEST_F(Windows, TheSecondTextSetTakesTheEntrySevenFurtherOn) {
    a5_wb(kVersionByte, 1);
    const uint32_t w = spawn_d(kWindowType, 1);
    frames_d(14);
    ASSERT_EQ(obj_b(w, obj::routine), 4);
    EXPECT_EQ(a5_rl(kTypewriterScript), message_text(8));
    EXPECT_NE(message_text(8), message_text(1));
}

TEST_F(Windows, TheTitleWindowIsDrawnWholeWithItsText) {
    blank_text_layer();
    title_window_show();
    // Our title window: column 12, row 8, 24 wide, 6 high.
    EXPECT_EQ(cell(12, 8), 0xC000 | 0x123F);
    EXPECT_EQ(cell(35, 8), 0xC000 | 0x1284);
    EXPECT_EQ(cell(12, 13), 0xC000 | 0x1286);
    EXPECT_EQ(cell(35, 13), 0xC000 | 0x1285);
    EXPECT_EQ(cell(12, 9), 0xC000 | 0x124E);
    EXPECT_EQ(cell(14, 10), 0xC000 + 128 + 'T');
    EXPECT_EQ(cell_attribute(12, 8), 6);
}

}  // namespace
}  // namespace tallowmere_test
