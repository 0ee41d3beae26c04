// The stage-0 event task in runs of the program: with the player past every
// threshold its 17 events fire one after another, each once (the patch
// events seen by the event cell they hold) (event 7 with
// the camera's left limit at 0x0640 already), the patch events writing their
// words down the map buffer from their destination and base, the events of
// indices 9-11 setting the ride offsets, and the layer ride started after
// indices 10, 11 and 12 are reached with parameters 22 (after the tile
// attribute patch 22), 1 and 2; the task ends. The first threshold is the
// section's, and a player on a threshold fires it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/events/stage0_events.h"
#include "games/morevant/program/video/stage_tables.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kRecord = kStage0Task;

struct Fired {
    uint16_t index;
    uint16_t left_limit;
};
std::vector<Fired>& fired() {
    static std::vector<Fired> f;
    return f;
}
uint8_t g_last_event = 0;

// The events' ROM: thresholds 0x100 apart from 0x100, one patch for all
// (one step of one group: two words at destination 0x10, a frame's wait;
// bit 15 set for index 3, whose base is 0x100).
void stage0_rom() {
    for (uint32_t i = 0; i < kStage0Events; ++i) {
        rom_word(0, kStage0Thresholds + 2 * i, 0x100 + 0x100 * i);
        rom_word(0, kStage0Patches + 4 * i, 0x9000);
        rom_word(0, kStage0PatchWords + 4 * i, i == 3 ? 0x8100 : 0x0100);
    }
    rom_bytes(0, kStage0FirstIndex, {0, 5});
    rom_words(0, kStage0Bases, {0x0000, 0x0100});
    rom_bytes(0, 0x9000, {1, 1, 2, 0x10, 0x00, 0xAA, 0xAA, 0xBB, 0xBB});
    // Tile attribute patch 22: the list at 04:$942E + 22 gives offset 0x100
    // from $9446, where one pair sets attribute 0x90 to 0x5A.
    rom_words(4, kStageListOffsets + 22, {0x0100});
    rom_bytes(4, kStageDefaults + 0x100, {0x90, 0x5A, 0xFF});
}

class Stage0EventsTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        fired().clear();
        g_last_event = 0;
        routine_log_clear();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        TaskRunTest::TearDown();
    }
    static void watch() {
        const uint8_t event = cells::b(0x032F);
        if (event != 0 && g_last_event == 0) fired().push_back({cells::w(kRecord + 0x0B), cells::w(0x1A7D)});
        g_last_event = event;
        test_frame_end();
    }
    static void idle_task0() {
        for (;;) system_task_wait(1, 1);
    }
};

TEST_F(Stage0EventsTest, PastEveryThresholdTheSeventeenEventsFireInTurnAndTheTaskEnds) {
    test_program().arm = [] {
        cells::set_w(0x045B, 0xFFFF);
        system_task_start(16, 0, 72);
    };
    test_program().bodies[0] = idle_task0;
    test_program().bodies[12] = [] {  // the layer ride: its parameter noted
        note("ride " + std::to_string(cells::b(kSystemTaskSlots + kTaskParameter + *reg_y.w)) + " " +
             std::to_string(cells::b(0x007B)));
    };
    test_program().frame_end = watch;
    run(700, [] { stage0_rom(); });
    // The patch events hold $032F over their waits; those of 9-11 clear it
    // at once.
    std::vector<uint16_t> patch_events;
    for (const Fired& f : fired()) patch_events.push_back(f.index);
    EXPECT_EQ(patch_events, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16}));
    ASSERT_EQ(fired().size(), 14u);
    EXPECT_EQ(fired()[7].left_limit, 0x0640) << "set before the event's patch";
    EXPECT_EQ(fired()[6].left_limit, 0);
    EXPECT_EQ(cells::w(kRecord + 0x0B), kStage0Events) << "every threshold passed";
    std::vector<std::string> rides;
    for (const std::string& t : task_log())
        if (t.rfind("ride", 0) == 0) rides.push_back(t);
    EXPECT_EQ(rides, (std::vector<std::string>{"ride 22 0", "ride 1 1", "ride 2 2"}));
    EXPECT_EQ(cells::b(kStageParams + 0x90), 0x5A) << "the tile attribute patch 22 applied";
    EXPECT_EQ(cells::b(kStageParams + 0x91), 0) << "and no more than its one pair";
    EXPECT_EQ(*system_task_slot(3), kTaskFree) << "the task ended";
    EXPECT_EQ(cells::w(0xB010), 0xAAAA);
    EXPECT_EQ(cells::w(0xB050), 0xBBBB) << "the next word one map row down";
    EXPECT_EQ(cells::w(0xB110), 0xAAAA) << "index 3's second base";
    EXPECT_EQ(cells::w(0x19DE), 0x0272);
    EXPECT_EQ(cells::w(0x19E2), 0x0272);
    EXPECT_EQ(cells::b(0x032F), 0);
}

TEST_F(Stage0EventsTest, TheSectionPicksTheFirstThresholdAndAPlayerOnItFiresIt) {
    test_program().arm = [] {
        cells::b(0x028F) = 1;              // first index 5: threshold 0x600
        cells::set_w(0x045B, 0x0600 - 1);  // one short
        system_task_start(16, 0, 72);
    };
    test_program().bodies[0] = idle_task0;
    test_program().frame_work = [] {
        if (frames_run() == 10) cells::set_w(0x045B, 0x0600);
    };
    test_program().frame_end = watch;
    run(30, [] { stage0_rom(); });
    ASSERT_EQ(fired().size(), 1u);
    EXPECT_EQ(fired()[0].index, 5);
}

// A damaged section table naming a first index past the last: the task ends
// at once, no event fired.
TEST_F(Stage0EventsTest, AFirstIndexPastTheLastEndsTheTaskAtOnce) {
    test_program().arm = [] {
        cells::b(0x028F) = 2;
        cells::set_w(0x045B, 0xFFFF);
        system_task_start(16, 0, 72);
    };
    test_program().bodies[0] = idle_task0;
    test_program().frame_end = watch;
    run(5, [] {
        stage0_rom();
        rom_byte(0, kStage0FirstIndex + 2, 20);
    });
    EXPECT_TRUE(fired().empty());
    EXPECT_EQ(*system_task_slot(3), kTaskFree);
    EXPECT_EQ(cells::w(0x1A7D), 0);
}

}  // namespace
}  // namespace morevant::test

namespace morevant::test {
namespace {

class Stage0PatchTest : public RuntimeTest {
protected:
    // The record's data at bank 7F $8000 (page 0x13 of the paged map).
    static void data(std::initializer_list<uint8_t> bytes) {
        *reg_d = kRecord;
        cells::set_w(kRecord + 0x07, 0x8000);
        cells::b(kRecord + 0x09) = static_cast<uint8_t>(page_of_bank(0x7F));
        uint32_t at = 0x8000;
        for (uint8_t b : bytes) *wram7f(at++) = b;
    }
};

TEST_F(Stage0PatchTest, CountsOfZeroMeanNoneAndWritesWrapInsideWorkRam) {
    // No steps: nothing read past the count.
    data({0, 1, 1, 0x10, 0x00, 0x11, 0x11});
    stage0_patch_begin();
    EXPECT_EQ(cells::w(kRecord + 0x0D), 0);
    // A step of no groups, then one whose group has no words.
    data({2, 0, 1, 0, 0x10, 0x00});
    uint16_t y = stage0_patch_begin();
    y = stage0_patch_step(y);
    EXPECT_EQ(y, 2);
    y = stage0_patch_step(y);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(cells::w(kRecord + 0x0D), 0);
    EXPECT_EQ(cells::w(0xB010), 0);
    // A destination past the bank's end wraps to its start ($B000 + 0x5000).
    data({1, 1, 2, 0x00, 0x50, 0x34, 0x12, 0x78, 0x56});
    stage0_patch_step(stage0_patch_begin());
    EXPECT_EQ(cells::w(0x0000), 0x1234);
    EXPECT_EQ(cells::w(0x0040), 0x5678);
}

}  // namespace
}  // namespace morevant::test
