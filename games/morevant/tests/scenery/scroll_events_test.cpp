// The scroll-position events in runs of the program: the gate events raise
// the left edge only once the scroll is past 0x2B0 (then 0x800), end their
// third wait at 0x8D6 exactly and slide the two offsets for 48 frames; the
// settle program brings both offsets to 0; the vertical event scrolls the
// view up to 0x200 by itself; the follower keeps the highest view reached;
// the marker show places the markers there are slots for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenery/scroll_events.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct Seen {
    uint16_t scroll_x, scroll_y, left_edge, lower;
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}
// The scroll the tasks of frame k + 1 see, set at the end of frame k.
uint16_t (*g_scroll_x)(int) = nullptr;
uint16_t (*g_scroll_y)(int) = nullptr;

void scroll_frame() {
    seen().push_back({cells::w(0x15DD), cells::w(0x15E1), cells::w(0x1A7D), cells::w(0x19E8)});
    if (g_scroll_x != nullptr) cells::set_w(0x15DD, g_scroll_x(frames_run() + 1));
    if (g_scroll_y != nullptr) cells::set_w(0x15E1, g_scroll_y(frames_run() + 1));
    test_frame_end();
}

class ScrollEventsTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        seen().clear();
        g_scroll_x = g_scroll_y = nullptr;
        test_program().bodies[0] = [] {
            for (;;) system_task_wait(1, 1);
        };
        test_program().frame_end = scroll_frame;
    }
    static void start(uint8_t entry) {
        static uint8_t s_entry = 0;
        s_entry = entry;
        test_program().arm = [] { system_task_start(s_entry, 0, 48); };
    }
};

TEST_F(ScrollEventsTest, TheGateEventsRaiseTheEdgeOnlyPastTheirPositionsAndSlideTheOffsets) {
    g_scroll_x = [](int f) -> uint16_t {
        return f < 5 ? 0x2B0 : f < 10 ? 0x2B1 : f < 15 ? 0x800 : f < 20 ? 0x801 : f < 30 ? 0x8D5 : 0x8D6;
    };
    start(88);
    test_program().arm = [] {
        cells::set_w(0x1EAB, 0xFFA0);
        cells::set_w(0x1EEE, 0x0020);
        system_task_start(88, 0, 48);
    };
    test_program().bodies[14] = [] { note("settle at " + std::to_string(cells::w(0x15DD))); };
    run(100);
    for (const Seen& s : seen()) {
        if (s.scroll_x <= 0x2B0) { EXPECT_EQ(s.left_edge, 0) << "not at 0x2B0 itself"; }
        if (s.scroll_x == 0x800) { EXPECT_EQ(s.left_edge, 0x2B0); }
    }
    EXPECT_EQ(seen()[7].left_edge, 0x2B0);
    EXPECT_EQ(seen()[17].left_edge, 0x800);
    std::vector<std::string> settles;
    for (const std::string& t : task_log())
        if (t.rfind("settle", 0) == 0) settles.push_back(t);
    EXPECT_EQ(settles, (std::vector<std::string>{"settle at " + std::to_string(0x8D6)}))
        << "the third wait ends at 0x8D6";
    EXPECT_EQ(cells::w(0x1EAB), 0) << "slid back to rest";
    EXPECT_EQ(cells::w(0x1EEE), 0x80) << "capped";
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
}

TEST_F(ScrollEventsTest, WithTheSectionSetTheSettleIsNeverStarted) {
    g_scroll_x = [](int) -> uint16_t { return 0x900; };
    test_program().arm = [] {
        cells::b(0x028F) = 1;
        cells::set_w(0x1EAB, 0xFFA0);
        system_task_start(88, 0, 48);
    };
    test_program().bodies[14] = [] { note("settle"); };
    run(20);
    for (const std::string& t : task_log()) EXPECT_NE(t, "settle");
    EXPECT_EQ(cells::w(0x1EAB), 0xFFA0);
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
}

TEST_F(ScrollEventsTest, TheSettleBringsBothOffsetsToRest) {
    test_program().arm = [] {
        cells::set_w(0x1EAD, 0x2100);  // $1EAE = 0x0021
        cells::set_w(0x1EB0, 0x0900);  // $1EB1 = 0x0009
        cells::b(0x1EAF) = 0;
        cells::b(0x1EB2) = 0;
        system_task_start(56, 0, 48);
    };
    run(30);
    EXPECT_EQ(cells::w(0x1EAD), 0);
    EXPECT_EQ(cells::w(0x1EAE), 0);
    EXPECT_EQ(cells::w(0x1EB0), 0);
    EXPECT_EQ(cells::w(0x1EB1), 0);
    EXPECT_EQ(*system_task_slot(2), kTaskFree) << "9 + 1 + 3 frames";
}

TEST_F(ScrollEventsTest, TheVerticalEventEndsWithTheViewAndTheLimitAt0x200) {
    g_scroll_x = [](int f) -> uint16_t { return f < 3 ? 0x21F : f < 6 ? 0x220 : f < 9 ? 0x400 : 0x1800; };
    g_scroll_y = [](int f) -> uint16_t { return f < 12 ? 0x200 : 0x210; };
    test_program().arm = [] {
        cells::b(0x1A7F) = 1;
        system_task_start(100, 0, 48);
    };
    test_program().frame_work = [] {
        if (frames_run() >= 14) g_scroll_y = nullptr;  // the event moves the view now
    };
    run(40);
    EXPECT_EQ(cells::b(0x1A7F), 0);
    EXPECT_EQ(cells::w(0x1A7B), 0x500);
    EXPECT_EQ(cells::b(0x19EB), 1);
    EXPECT_EQ(cells::w(0x15E1), 0x200);
    EXPECT_EQ(cells::w(0x19E8), 0x200);
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
    int up = 0;
    for (size_t k = 1; k < seen().size(); ++k)
        if (seen()[k].scroll_y + 1 == seen()[k - 1].scroll_y) {
            ++up;
            EXPECT_EQ(seen()[k].lower, seen()[k].scroll_y);
        }
    EXPECT_EQ(up, 16) << "one line a frame from 0x210";
}

TEST_F(ScrollEventsTest, TheFollowerKeepsTheHighestViewAndWaitsWhileItIsHeld) {
    g_scroll_y = [](int f) -> uint16_t {
        return f < 3 ? 0x300 : f < 6 ? 0x2F0 : f < 9 ? 0x310 : f < 12 ? 0x2E0 : 0x2D0;
    };
    test_program().arm = [] {
        cells::set_w(0x15E1, 0x300);
        cells::set_w(0x19E8, 0x300);
        system_task_start(112, 0, 48);
    };
    // Held from frame 13 on.
    test_program().frame_work = [] { cells::b(0x14CC) = frames_run() >= 11 ? 1 : 0; };
    run(20);
    EXPECT_EQ(cells::w(0x19E8), 0x2E0) << "0x310 never raised it; 0x2D0 came while held";
    EXPECT_EQ(cells::w(kSystemTaskSlots + 48 + 7), 0x2E0);
}

// The show redraws layer 1 row by row: its bottom edge placed at (0xB00,
// 0x40) (tile row 8 of the right screen, word 0x500 with the record's mask
// 0x0FFF), 24 rows drawn into the tile map at once, each followed by one
// tile down: rows 8-31 of the right upper screen, the last step wrapping
// past row 31 onto row 0 of the lower screen (toggle 0x0800): word 0xC00.
TEST_F(ScrollEventsTest, TheMarkerShowPlacesTheMarkersThereAreSlotsForAndRedrawsTheLayer) {
    constexpr uint32_t kLayer1 = 0x15A2, kBottomEdge = 0x1E;
    constexpr uint16_t kUntouched = 0xBEEF;
    test_program().arm = [] {
        xr_init_object_slots();
        uint16_t slot = 0;
        for (int i = 0; i < 30; ++i) xr_alloc_object_slot(slot);  // one slot left
        cells::b(0x007B) = 1;
        cells::set_w(kLayer1 + 0x2E, 0x0000);
        cells::set_w(kLayer1 + 0x30, 0x0FFF);
        cells::set_w(kLayer1 + 0x32, 0x0800);
        for (const uint32_t word : {0x0E0u, 0x4E0u, 0x500u, 0x7E0u, 0x100u}) vram_put_word(word, kUntouched);
        system_task_start(52, 0, 48);
    };
    run(120, [] {
        rom_bytes(0, kMarkerCounts, {0, 3, 0});
        rom_bytes(0, kMarkerLists + 1, {0x10});
        rom_words(0, kMarkerLists + 0x10, {0x0120, 0x0040, 0x0140, 0x0050, 0x0160, 0x0060});
        rom_words(0, kMarkerTilePatches + 8, {0x0010, 0x1111, 0x0020, 0x2222});
        rom_bytes(0, 0xB803, {kBottomEdge});  // direction 0's row edge
    });
    const uint32_t last = obj::slot(49);  // the general list's last slot
    EXPECT_EQ(obj::at(last, obj::kType), kMarkerType);
    EXPECT_EQ(obj::at_w(last, obj::kX), 0x0120);
    EXPECT_EQ(obj::at_w(last, obj::kY), 0x0040);
    int markers = 0;
    for (int k = 0; k < 53; ++k) markers += obj::at(obj::slot(k), obj::kType) == kMarkerType ? 1 : 0;
    EXPECT_EQ(markers, 1) << "the other two skipped";
    EXPECT_EQ(cells::w(0xF710), 0x1111);
    EXPECT_EQ(cells::w(0xF720), 0x2222);
    EXPECT_EQ(cells::w(kLayer1 + kBottomEdge), 0x0C00) << "24 rows down from row 8, wrapped onto the lower screen";
    EXPECT_EQ(cells::b(kLayer1 + 0xD3), 0) << "each row sent as it was drawn";
    EXPECT_NE(vram_word(0x500), kUntouched) << "row 8, the first drawn";
    EXPECT_NE(vram_word(0x100), kUntouched) << "row 8's other half";
    EXPECT_NE(vram_word(0x7E0), kUntouched) << "row 31, the last drawn";
    EXPECT_EQ(vram_word(0x4E0), kUntouched) << "row 7 is above the redraw";
    EXPECT_EQ(vram_word(0x0E0), kUntouched);
    EXPECT_EQ(cells::b(0x1A77), 0);
    EXPECT_EQ(*system_task_slot(2), kTaskFree);
}

}  // namespace
}  // namespace morevant::test
