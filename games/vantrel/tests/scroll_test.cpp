// The background scroll and the map streamer: the scroll clock with its
// pause and its tick, a map row's cells expanded with their mirror and flip,
// the last section repeating, a whole stage streamed from its start through
// the boss part to the approach and the stage's end, and the stage number
// the end moves on to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/media/data_files.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/stage/spawner.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;

// The settings for a run of clock steps, the pixels the clock should gain, and whether a staged
// row should reach the ring.
struct ClockCase {
    const char* what;
    uint8_t control;
    uint8_t pause;
    int frames;
    int advanced;
    bool row_copied;
};

// The clock gains one pixel in two frames, so 32 frames give 16 and complete a row, while 30 give
// 15 and stop one pixel short.
TEST(ScrollClock, AdvancesEverySecondFrameAndCopiesARowEvery16Pixels) {
    const ClockCase cases[] = {
        {"32 frames", 1, 0, 32, 16, true},
        {"30 frames", 1, 0, 30, 15, false},
        {"a pause asked for by player 1", 1, 1, 32, 0, false},
        {"a pause asked for by player 2", 1, 2, 32, 0, false},
        {"no pause may start (bit 7)", 1, 0x80, 32, 16, true},
        {"scrolling off", 0, 0, 32, 0, false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        scroll_control = c.control;
        pause_state = c.pause;
        scroll_clock = 0;
        scroll_clock_copy = 0;
        stream_flags = 0;
        ring_write = 5 * kRingRowBytes;
        // The ring is cleared and the staged bytes count up from 1, so the two can match at the
        // write position only if the row was really copied there.
        std::memset(tile_ring, 0, sizeof tile_ring);
        for (int i = 0; i < kRingRowBytes; ++i) staged_row[i] = static_cast<uint8_t>(i + 1);
        for (int f = 0; f < c.frames; ++f) scroll_clock_step();
        EXPECT_EQ(scroll_clock, c.advanced);
        EXPECT_EQ(scroll_clock_copy, scroll_clock);
        EXPECT_EQ(std::memcmp(&tile_ring[ring_write], staged_row, kRingRowBytes) == 0, c.row_copied);
        EXPECT_EQ((stream_flags & 1) != 0, c.row_copied) << "the streamer is asked for the next row";
    }
    // A pause left set would hold the clock still in later tests.
    pause_state = 0;
}

// The first tick comes on step 255 and the next 256 steps after it, on 511. The 600 steps leave
// room for both.
TEST(ScrollClock, TicksThePaceEvery256Frames) {
    scroll_control = 1;
    pause_state = 0;
    scroll_clock = 0;
    pace_tick = 0;
    std::vector<int> ticks;
    for (int f = 1; f <= 600; ++f) {
        scroll_clock_step();
        // The tick is cleared once it has been noted, so that each one is listed a single time.
        if (pace_tick != 0) {
            ticks.push_back(f);
            pace_tick = 0;
        }
    }
    EXPECT_EQ(ticks, (std::vector<int>{255, 511}));
}

// A map row is four pairs of a metatile number and a flag byte, 0x80 to mirror and 0x40 to flip.
// Each metatile is four tiles wide, so the row expands to 16 tile bytes followed by their 16
// attribute bytes.
TEST(MapRow, ExpandsItsFourCellsWithMirrorAndFlip) {
    // Metatiles 1, 2, 3 and 4: plain, mirrored, flipped, both.
    const uint8_t row[8] = {1, 0x00, 2, 0x80, 3, 0x40, 4, 0xC0};
    uint8_t staged[32] = {};
    map_row_expand(row, staged);
    // A metatile takes 8 bytes, four pairs of tile and attribute. Tile 3 of metatile 2 is at 8 * 2
    // + 2 * 3 = 22, and its attribute is at 23.
    auto tile = [](int m, int t) { return data::kMetatiles[8 * m + 2 * t]; };
    auto attr = [](int m, int t) { return data::kMetatiles[8 * m + 2 * t + 1]; };
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(staged[t], tile(1, t));
        EXPECT_EQ(staged[16 + t], attr(1, t));
        EXPECT_EQ(staged[4 + t], tile(2, 3 - t)) << "mirrored: the tiles in reverse order";
        // The mirror bit is toggled, not set, so a tile whose own attribute is already mirrored
        // comes out plain. The flip bit 0x20 works the same way.
        EXPECT_EQ(staged[20 + t], attr(2, 3 - t) ^ 0x40);
        EXPECT_EQ(staged[8 + t], tile(3, t));
        EXPECT_EQ(staged[24 + t], attr(3, t) ^ 0x20) << "flipped";
        EXPECT_EQ(staged[12 + t], tile(4, 3 - t));
        // A cell both mirrored and flipped has its order reversed and both bits toggled, 0x40 ^
        // 0x20 = 0x60.
        EXPECT_EQ(staged[28 + t], attr(4, 3 - t) ^ 0x60);
    }
}

TEST(MapStreamer, TheLastSectionRepeats) {
    stage_index = 0;
    scroll_section = 0;
    scroll_clock = 0;
    stage_background_setup(0);
    // Section 15 goes back to 14, so the last two sections alternate from then on.
    const std::pair<int, int> cases[] = {{13, 14}, {14, 15}, {15, 14}};
    for (const auto& [from, to] : cases) {
        scroll_section = static_cast<uint8_t>(from);
        // Row 15 is the last of a section's 16, so a single step has to complete the section.
        row_in_section = 15;
        stream_flags = 1;
        // No flags are set, so nothing tells the streamer to leave the repeating sections.
        section_flags = 0;
        map_streamer_step();
        EXPECT_EQ(scroll_section, to) << "section " << from << " completed";
        EXPECT_EQ(row_in_section, 0);
        EXPECT_EQ(stream_flags & 1, 0) << "the row was prepared";
    }
}

// A stage streamed as the play runs it: the frame task's clock and the
// streamer, nothing else.
struct StageRun {
    std::vector<int> sections;  // the section after each change
    // Where the approach was first seen; -1 means it has not been.
    int approach_section = -1, approach_row = -1;
    // The palette selector noted on entering each section, with -1 for a section never entered.
    // Seventy slots cover the highest section the tests expect, 67.
    std::vector<int> selector_by_section = std::vector<int>(70, -1);
    // Boss stages: the boss part's map repeats until the boss is destroyed,
    // which its objects tell the streamer (here once section 15 is reached).
    bool boss_destroyed = false;
};
// Written by the clock task and read by the tests after the run; stream_stage clears it for each
// stage.
StageRun g_run;

// Stands in for the frame task: it steps the clock, then notes what the streamer has done so far.
// It never ends, so it can still record the section going back to 0 after the streamer has
// finished.
[[noreturn]] void clock_task() {
    for (;;) {
        scroll_clock_step();
        // Only changes are listed. The empty list lets the starting section in as the first entry.
        if (g_run.sections.empty() || g_run.sections.back() != scroll_section) {
            g_run.sections.push_back(scroll_section);
            g_run.selector_by_section[scroll_section % 70] = palette_selector;
        }
        // Reports the boss destroyed once, on the first sight of section 15. The bit is added to
        // the flags so that the others are kept.
        if (scroll_section == 15 && !g_run.boss_destroyed) {
            g_run.boss_destroyed = true;
            section_flags |= 0x10;
        }
        // The approach state may last many frames, so only its first position is kept.
        if (end_state == 1 && g_run.approach_section < 0) {
            g_run.approach_section = scroll_section;
            g_run.approach_row = row_in_section;
        }
        task_sleep(1);
    }
}

// Streams one stage from its first row. Everything the scroll and the stage end use is reset
// first, because earlier tests and stages leave it changed.
void stream_stage(int stage) {
    g_run = StageRun{};
    stage_index = static_cast<uint8_t>(stage);
    start_stage = static_cast<uint8_t>(stage);
    stage_counter = 0;
    best_stage = 0;
    scroll_section = 0;
    row_in_section = 0;
    scroll_clock = 0;
    stream_flags = 0;
    stage_end_flags = 0;
    end_state = 0;
    retreat = 0;
    pause_state = 0;
    stage_background_setup(stage);
    scroll_control = 1;
    // A row takes 32 frames and a section 16 rows, so a section lasts 512 frames and 20000 frames
    // hold about 39 sections. Stage 0 passes through 15.
    vantrel_test::run_tasks(20000, [] {
        task_create(4, map_streamer_task);
        task_create(16, clock_task);
    });
}

TEST(MapStreamer, StreamsAStageThroughItsBossPartToTheApproachAndTheEnd) {
    stream_stage(0);
    // The start part (three blocks), the stage's first piece, its looping
    // piece twice (the second time past section 8), then the boss part.
    std::vector<int> expected;
    // Sections 0 to 10 are followed directly by the boss part, numbered 64 to 67. The closing 0 is
    // the reset made at the stage's end, which the clock task still sees.
    for (int s = 0; s <= 10; ++s) expected.push_back(s);
    for (int s : {64, 65, 66, 67, 0}) expected.push_back(s);
    EXPECT_EQ(g_run.sections, expected) << "the start, the stage's pieces, the boss part, the end";
    EXPECT_EQ(g_run.approach_section, 67);
    EXPECT_EQ(g_run.approach_row, 8);
    EXPECT_EQ(retreat, 1);
    EXPECT_EQ(approach_delay, 33);
    // The selector goes from 2 to the stage's own palette at section 2, and is back at 2 in the
    // boss part's last section.
    EXPECT_EQ(g_run.selector_by_section[1], 2) << "the start's palette";
    EXPECT_EQ(g_run.selector_by_section[2], data::kStagePalettes[0]) << "the stage's palette from section 2";
    EXPECT_EQ(g_run.selector_by_section[67], 2);
    EXPECT_EQ(task_is_alive(4), 0) << "the streamer ended the stage";
    EXPECT_NE(stage_end_flags & kStageAdvanced, 0);
    EXPECT_EQ(stage_index, 1);
    EXPECT_EQ(scroll_control, 0);
}

TEST(MapStreamer, EveryKindOfStageReachesTheApproachAndEnds) {
    // A stage of a group, every fourth stage (fixed pieces), a boss stage
    // with its special map, the last stage.
    for (int stage : {1, 3, 6, 14, 31}) {
        SCOPED_TRACE(stage);
        stream_stage(stage);
        EXPECT_EQ(g_run.approach_section, 67);
        EXPECT_EQ(g_run.approach_row, 8);
        EXPECT_EQ(task_is_alive(4), 0);
        EXPECT_EQ(stage_index, stage + 1);
        // The index size() - 2 below would wrap round on a list that is too short, so the test
        // stops here first.
        ASSERT_GE(g_run.sections.size(), 3u);
        // The last entry is the section reset to 0 at the end, so the boss part's last section is
        // the one before it.
        EXPECT_EQ(g_run.sections[g_run.sections.size() - 2], 67);
        // Of these stages only 6 and 14 leave 6 in their low three bits; 31 leaves 7.
        EXPECT_EQ(g_run.boss_destroyed, (stage & 7) == 6) << "only a boss stage has its boss part's loop";
    }
}

TEST(StageEnd, MovesToTheNextStageAndKeepsTheShownOneBelow32) {
    // The first three values go in and the other four are expected after the advance.
    struct Case {
        uint8_t stage, counter, best;
        uint8_t stage_after, counter_after, start_after, best_after;
    };
    // Stage 31 goes on to 32, but the start stage stays at 31. Stage 47 goes back to 32, while 40
    // simply becomes 41. The counter stops at 99. The best stage only rises: 20 stays 20 when the
    // start stage becomes 6.
    const Case cases[] = {
        {0, 0, 0, 1, 1, 1, 1},         {5, 5, 20, 6, 6, 6, 20},       {30, 30, 30, 31, 31, 31, 31},
        {31, 31, 31, 32, 32, 31, 31}, {47, 98, 31, 32, 99, 31, 31}, {40, 99, 31, 41, 99, 31, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        stage_index = c.stage;
        stage_counter = c.counter;
        best_stage = c.best;
        // The section and the scroll control start at other values than 0, so the zeros checked
        // below must come from the advance.
        scroll_section = 9;
        scroll_control = 1;
        stage_end_flags = 0;
        stage_advance();
        EXPECT_EQ(stage_index, c.stage_after);
        EXPECT_EQ(stage_counter, c.counter_after);
        EXPECT_EQ(start_stage, c.start_after);
        EXPECT_EQ(best_stage, c.best_after);
        EXPECT_EQ(scroll_section, 0);
        EXPECT_EQ(scroll_control, 0);
        EXPECT_NE(stage_end_flags & kStageAdvanced, 0);
    }
    best_stage = 0;
}

}  // namespace
