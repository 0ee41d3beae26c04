// The play frame's small routines: the flash's three steps, stage 1's split
// line, the VRAM queue's mark, the section end (an unsigned compare, equal
// already changing the section, the clock back at 5:00, the progress flag)
// and the section end's table.
#include <gtest/gtest.h>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_clock.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

class PlayFrameTest : public RuntimeTest {
protected:
    void TearDown() override {
        game_record_progress = {};
        RuntimeTest::TearDown();
    }
};

TEST_F(PlayFrameTest, AFlashOfThreeTakesThreeStepsOneZeroOne) {
    rom_bytes(0, kFlashHdmaBits, {0x00, 0x02});
    rom_bytes(0, kFlashIrqBits, {0x00, 0x30});
    b(kFlashFrames) = 3;
    *direct_cell(0x69) = 0xFF;
    b(0x02F1) = 0xFF;
    std::vector<int> selectors;
    std::vector<int> hdma;
    for (int k = 0; k < 4; ++k) {
        xr_flash_step();
        selectors.push_back(b(kBg3Selector));
        hdma.push_back(*direct_cell(0x69));
    }
    EXPECT_EQ(selectors, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(hdma, (std::vector<int>{0xFF, 0xFD, 0xFF, 0xFF}));
    EXPECT_EQ(b(0x02F1), 0xFF);
    EXPECT_EQ(b(kFlashFrames), 0);
}

TEST_F(PlayFrameTest, StageOnesSplitFollowsLayerTwosY) {
    b(0x028D) = 1;
    struct Case {
        uint16_t y;
        uint8_t frozen;
        uint8_t upper, lower;
        bool long_split;  // the first case: 127, 127, 0
    };
    const Case cases[] = {{0x018C, 0, 127, 0, true}, {0x018C, 1, 0, 0x7F, false}, {0x0200, 0, 0x46, 0x39, false},
                          {0x028C, 0, 0, 0x7F, false}};
    for (const Case& c : cases) {
        set_w(0x1737, c.y);
        b(0x19EB) = c.frozen;
        for (uint32_t a = 0x1EF4; a <= 0x1F0C; ++a) b(a) = 0xEE;
        xr_stage1_split_update();
        EXPECT_EQ(b(0x1EF4), c.upper) << "y " << c.y;
        EXPECT_EQ(b(0x1EF7), c.upper);
        EXPECT_EQ(b(0x1F04), c.upper);
        EXPECT_EQ(b(0x1F06), c.upper);
        EXPECT_EQ(b(0x1EFA), c.lower);
        EXPECT_EQ(b(0x1F08), c.lower);
        EXPECT_EQ(b(0x1EFD), c.long_split ? 0xEE : c.lower) << "the first case leaves the second lower count";
    }
    b(0x028D) = 2;
    b(0x1EF4) = 0x55;
    xr_stage1_split_update();
    EXPECT_EQ(b(0x1EF4), 0x55) << "other stages: nothing";
}

TEST_F(PlayFrameTest, TheQueueIsMarkedWhileItHoldsEntries) {
    xr_vram_queue_mark_pending();
    EXPECT_EQ(b(0x037A), 0);
    b(0x037B) = 2;
    xr_vram_queue_mark_pending();
    EXPECT_EQ(b(0x037A), 1);
}

TEST_F(PlayFrameTest, TheSectionChangesWhenThePlayerReachesItsEnd) {
    // Stage 2's list at offset 6 of the table: sections 0 and 1.
    rom_byte(0, kSectionEnds + 2, 6);
    rom_words(0, kSectionEnds + 6, {0x0800, 0xFFFF});
    b(0x028D) = 2;
    xr_load_section_end();
    EXPECT_EQ(w(kSectionEndX), 0x0800);
    game_record_progress.reached_stage = 2;
    b(kClockMinutes) = 1;
    set_w(0x045B, 0x07FF);
    xr_section_end_check();
    EXPECT_EQ(b(kStageSection), 0);
    set_w(0x045B, 0x0800);
    xr_section_end_check();
    EXPECT_EQ(b(kStageSection), 1) << "equal already changes the section";
    EXPECT_EQ(ram_bytes(kClockMinutes, 4), (std::vector<uint8_t>{5, 0, 0, 0}));
    EXPECT_EQ(w(kSectionEndX), 0xFFFF);
    EXPECT_EQ(game_record_progress.reached_section, 1);
    // A second round's marker without the round's flag: no progress.
    game_record_progress = {};
    game_record_progress.reached_stage = 2;
    game_record_progress.second_round = 1;
    b(kStageSection) = 0;
    xr_load_section_end();
    set_w(0x045B, 0x9000);
    xr_section_end_check();
    EXPECT_EQ(game_record_progress.reached_section, 0);
    EXPECT_EQ(b(kStageSection), 1);
}

// The last step of a demo's frame: an ending segment of 1 frame ends after
// it (mode 11, sub-state 2); an attract demo ends on START held (mode 0,
// sub-state 3, one more attract left), not without it.
TEST_F(PlayFrameTest, ASegmentsTimeAndAnAttractsStartEndTheirDemos) {
    b(0x0292) = 1;
    set_w(kSegmentFramesLeft, 1);
    play_frame_demo_end();
    EXPECT_EQ(b(0x0278), 11);
    EXPECT_EQ(b(0x0279), 2);
    EXPECT_EQ(w(kSegmentFramesPlayed), 1);
    b(0x0292) = 0;
    b(0x0278) = 4;
    video.pad_words = 0;
    play_frame_demo_end();
    EXPECT_EQ(b(0x0278), 4);
    video.pad_words = 0x0800;
    play_frame_demo_end();
    video.pad_words = 0;
    EXPECT_EQ(b(0x0278), 0);
    EXPECT_EQ(b(0x0279), 3);
    EXPECT_EQ(b(0x1FEE), 1);
    EXPECT_EQ(b(0x02F2) & 0x80, 0x80) << "forced blank";
}

}  // namespace
}  // namespace morevant::test
