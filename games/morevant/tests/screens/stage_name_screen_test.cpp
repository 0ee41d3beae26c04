// The stage-name screen in a console run: the mosaic levels frame by frame,
// the wait ended by a press or after 256 + 60 frames, the mode's step, and
// the two kept video-memory areas in their own EmuMemory regions.
#include "games/morevant/program/screens/stage_name_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/frame/capture.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "shell/platform/psx/vram.h"

namespace morevant::test {
namespace {

constexpr int kIn = 15 * 3, kWait = 256 + 60, kOut = 16 * 3 + 1;

std::vector<int> g_levels;  // $2106 at each frame's end
int g_press_frame = 0;
uint8_t g_press_low = 0, g_press_high = 0;

class StageNameScreenTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        g_levels.clear();
        g_press_frame = 0;
        routine_log_keep(true);
        test_program().arm = [] { cells::b(0x0278) = 2; };
        test_program().bodies[0] = [] {
            // A mark in the areas the screen keeps, and in the stage bank bodies.
            const uint16_t mark[4] = {0x1111, 0x2222, 0x3333, 0x4444};
            const PsxRect a{768, 0, 2, 1}, b{256, 256, 2, 1};
            psx_vram_load_image(&a, mark);
            psx_vram_load_image(&b, mark + 2);
            *emu_at(kStageBodyAt) = 0x5A;
            xr_logo_screen_entry();
            note("mode " + std::to_string(cells::b(0x0278)));
            abort_game();
        };
        test_program().frame_work = [] {
            g_levels.push_back(*ppu_reg(0x2106));
            const bool now = g_press_frame != 0 && frames_run() + 1 == g_press_frame;
            // Pad 1's joypad image: the input service makes it the next
            // frame's presses ($02BB, $02BC).
            *io_reg(0x4218) = now ? g_press_low : 0;
            *io_reg(0x4219) = now ? g_press_high : 0;
        };
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        mosaic_set_frame_size(256, 256);
        TaskRunTest::TearDown();
    }
};

TEST_F(StageNameScreenTest, TheMosaicResolvesWaitsAndDissolvesThenTheModeGoesOn) {
    run(0);
    ASSERT_EQ(static_cast<int>(g_levels.size()), kIn + kWait + kOut);
    std::vector<int> in(g_levels.begin(), g_levels.begin() + kIn);
    std::vector<int> expected;
    for (int m = 0xF0; m >= 0x10; m -= 0x10)
        for (int i = 0; i < 3; ++i) expected.push_back(m | 1);
    EXPECT_EQ(in, expected) << "fifteen levels in, 0xF1 down to 0x11";
    EXPECT_EQ(g_levels[kIn], 0) << "then the mosaic off while the screen waits";
    EXPECT_EQ(g_levels[kIn + kWait - 1], 0);
    expected.clear();
    for (int m = 0x00; m <= 0xF0; m += 0x10)
        for (int i = 0; i < 3; ++i) expected.push_back(m | 1);
    std::vector<int> out(g_levels.begin() + kIn + kWait, g_levels.begin() + kIn + kWait + 48);
    EXPECT_EQ(out, expected) << "sixteen levels out, 0x01 up to 0xF1";
    EXPECT_EQ(*ppu_reg(0x2106), 0);
    EXPECT_EQ(task_log()[task_log().size() - 2], "mode 3");
    EXPECT_EQ(mosaic_frame_width(), 256);
    EXPECT_EQ(mosaic_frame_height(), 224);
    // The kept areas in their own regions; the stage bank bodies untouched.
    EXPECT_EQ(rd16(emu_at(kStageNameBackingAt)), 0x1111);
    EXPECT_EQ(rd16(emu_at(kStageNameBackingAt + 2)), 0x2222);
    EXPECT_EQ(rd16(emu_at(kStageNameScratchAt)), 0x3333);
    EXPECT_EQ(rd16(emu_at(kStageNameScratchAt + 2)), 0x4444);
    EXPECT_EQ(*emu_at(kStageBodyAt), 0x5A);
    EXPECT_GE(kStageNameBackingAt, kStageBodyAt + kStageBodyBytes);
}

TEST_F(StageNameScreenTest, AButtonPressEndsTheWaitAtOnceWithoutTheTail) {
    struct Case {
        uint8_t low, high;
        bool ends;
    } const cases[] = {
        {0x80, 0x00, true}, {0x40, 0x00, true},                     // A, X
        {0x00, 0x80, true}, {0x00, 0x40, true}, {0x00, 0x10, true},  // B, Y, START
        {0x20, 0x20, false}, {0x00, 0x0F, false},                   // other buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + "/" + std::to_string(c.high));
        task_log().clear();
        frames_run() = 0;
        g_levels.clear();
        g_press_frame = kIn + 20;
        g_press_low = c.low, g_press_high = c.high;
        run(0);
        EXPECT_EQ(static_cast<int>(g_levels.size()), c.ends ? kIn + 20 + kOut : kIn + kWait + kOut);
    }
}

}  // namespace
}  // namespace morevant::test
