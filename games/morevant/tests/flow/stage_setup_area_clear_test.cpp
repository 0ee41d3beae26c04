// Game modes 3 and 7 in runs of the program (task 0 runs the mode, the
// frame interrupt notes the mosaic image each frame): the area clear's
// frames, mosaic values, checkpoint request, progress, carry and layers,
// section and screen cells by the next stage; the area entry's settling
// frames and their absence; the stage set-up's cells and the extra images
// at the first stage's start only.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/stage_setup.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/flow/stage_setup_area_clear.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/vram.h"

namespace morevant::test {
namespace {

using cells::b;

std::vector<uint8_t> g_mosaic;  // $2106 at each frame's end
std::vector<std::string> g_calls;
int g_frames_at_end = 0;
void (*g_set_up)() = nullptr;
void (*g_mode)() = nullptr;
void (*g_after)() = nullptr;

void log_save_scene() { g_calls.push_back("save scene at " + std::to_string(frames_run())); }

class StageSetupAreaClearTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_keep(true);
        g_mosaic.clear();
        g_calls.clear();
        g_frames_at_end = 0;
        game_record_progress = {};
        flow_shell.request_save_scene = log_save_scene;
        // The stages' event and scenery programs read ROM tables these runs
        // leave empty: they end at once.
        for (const int place : {1, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 28})
            test_program().bodies[place] = [] {};
        test_program().frame_work = [] { g_mosaic.push_back(*ppu_reg(0x2106)); };
        test_program().bodies[0] = [] {
            if (g_set_up != nullptr) g_set_up();
            g_mode();
            g_frames_at_end = frames_run();
            if (g_after != nullptr) g_after();
            abort_game();
        };
    }
    void TearDown() override {
        routine_log_keep(false);
        flow_shell_reset();
        game_record_progress = {};
        g_set_up = nullptr;
        g_after = nullptr;
        TaskRunTest::TearDown();
    }
};

// Into stages 0, 3, 4 and 5 of our data from stage 2: 63 frames, the sixteen
// mosaic-out values a frame each (the last 0xFF), the area's 31 settling
// frames (none into the mode-7 stages 3 and 4), the
// mosaic-in values 0xFF ... 0x0F four frames each (64 frames), $2106 left 0;
// a checkpoint save asked for (after the mosaic out) except into 4 and 5;
// the form and weapon carried; $028F 0 only into stage 0; the screen
// designations the layers set keep their low four bits; one more area clear;
// play.
TEST_F(StageSetupAreaClearTest, AnAreaClearFadesOutTakesTheNextStageAndFadesIn) {
    static uint8_t next = 0;
    for (const uint8_t stage : {uint8_t{0}, uint8_t{3}, uint8_t{4}, uint8_t{5}}) {
        next = stage;
        g_mosaic.clear();
        g_calls.clear();
        routine_log_clear();
        frames_run() = 0;
        g_set_up = [] {
            b(kNextStage) = next;
            b(0x028D) = 2;
            b(0x028F) = 0;
            b(kAreaClears) = 2;
            *direct_cell(0x4E) = 0xF3;
            *direct_cell(0x50) = 0xA5;
            b(0x14BA) = 3;  // the player's form and weapon, to be carried
            b(0x14D3) = 5;
        };
        g_mode = xr_area_clear_mode;
        run(400, load_fixed_images);
        const int settle = stage == 3 || stage == 4 ? 0 : 31;
        ASSERT_EQ(g_frames_at_end, 63 + 16 + settle + 64) << "stage " << int{stage};
        std::vector<uint8_t> expected(63, 0);
        for (int v = 0x0F; v <= 0xFF; v += 0x10) expected.push_back(static_cast<uint8_t>(v));
        expected.insert(expected.end(), settle, 0);
        for (int step = 0; step < 16; ++step) expected.insert(expected.end(), 4, static_cast<uint8_t>(0xFF - 0x10 * step));
        ASSERT_GE(g_mosaic.size(), expected.size());
        EXPECT_EQ(std::vector<uint8_t>(g_mosaic.begin(), g_mosaic.begin() + expected.size()), expected)
            << "stage " << int{stage};
        EXPECT_EQ(*ppu_reg(0x2106), 0);
        EXPECT_EQ(g_calls, stage == 4 || stage == 5 ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"save scene at 79"})
            << "stage " << int{stage};
        EXPECT_EQ(b(0x02AE), 3) << "the form carried";
        EXPECT_EQ(b(0x02AD), 5) << "the weapon carried";
        EXPECT_EQ(b(0x028D), stage);
        EXPECT_EQ(b(0x028F), stage == 0 ? 0 : 1);
        EXPECT_EQ(b(kAreaClears), 3);
        EXPECT_EQ(*direct_cell(0x4E) & 0xF0, 0) << "our layers 0x17, their low four bits kept";
        EXPECT_EQ(*direct_cell(0x50) & 0xF0, 0);
        EXPECT_EQ(b(0x0278), 4);
        EXPECT_EQ(psx_frame_swap_enabled(), 1);
    }
}

// The reached stage rises to the new stage when it is below it, while the
// second-round marker is 0 or the second round ($0291 = 1) is played; the
// section flag then goes to 0.
TEST_F(StageSetupAreaClearTest, TheProgressRisesOnlyPastTheReachedStage) {
    struct Case {
        uint8_t marker, round, reached, next, reached_after, section_after;
    } const cases[] = {
        {0, 0, 1, 3, 3, 0}, {0, 0, 3, 3, 3, 1}, {0, 0, 5, 3, 5, 1},
        {1, 0, 1, 3, 1, 1}, {1, 1, 1, 3, 3, 0}, {0, 1, 2, 6, 6, 0},
    };
    static Case now{};
    for (const Case& c : cases) {
        now = c;
        game_record_progress = {0, c.reached, 1, c.marker, 0};
        frames_run() = 0;
        g_set_up = [] {
            b(kNextStage) = now.next;
            b(0x0291) = now.round;
            *direct_cell(kNoSettleCell) = 1;
        };
        g_mode = xr_area_clear_mode;
        run(400);
        EXPECT_EQ(game_record_progress.reached_stage, c.reached_after) << int{c.marker} << int{c.round} << int{c.reached};
        EXPECT_EQ(game_record_progress.reached_section, c.section_after);
        EXPECT_EQ(game_record_progress.second_round, c.marker) << "the marker is only read";
    }
}

// The area entry on our data's stages: stage 1 (BG mode 1, so the stage
// start-up leaves $53 = 0) 31 settling frames that count $0379 up from the
// start-up's 0; stage 3
// (mode 7, $53 non-zero) no frame and no count.
TEST_F(StageSetupAreaClearTest, TheSettlingFramesRunOnlyWithoutTheNoSettleCell) {
    static uint8_t no_settle = 0;
    static uint16_t counted = 0;
    for (const uint8_t stage : {uint8_t{1}, uint8_t{3}}) {
        no_settle = stage;
        frames_run() = 0;
        g_set_up = [] {
            b(0x028D) = no_settle;
        };
        g_mode = [] {
            xr_area_enter();
            counted = cells::w(kFrameComplete);
        };
        run(100, load_fixed_images);
        EXPECT_EQ(g_frames_at_end, stage == 1 ? 31 : 0);
        EXPECT_EQ(counted, stage == 1 ? 31 : 0) << "from the stage start-up's 0";
        EXPECT_EQ(*direct_cell(kNoSettleCell) != 0, stage == 3);
    }
}

// Mode 3: no area clears yet, full brightness, the frame swap on, mode 4;
// the five extra images in video memory after the first stage's start (stage
// and section 0), not after another's.
TEST_F(StageSetupAreaClearTest, TheStageSetUpEntersTheAreaAndPlays) {
    static uint8_t stage = 0, section = 0;
    struct Case {
        uint8_t stage, section;
        bool images;
    } const cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        stage = c.stage;
        section = c.section;
        frames_run() = 0;
        g_set_up = [] {
            b(0x028D) = stage;
            b(0x028F) = section;
            b(kAreaClears) = 5;
            b(0x0278) = 3;
            const std::vector<uint16_t> zeros(4 * 8, 0);
            const PsxRect r{768 + 4 * 2, 448, 4, 8};
            psx_vram_load_image(&r, zeros.data());
        };
        g_mode = xr_stage_setup_mode;
        static std::vector<uint8_t> seen;
        g_after = [] {
            std::vector<uint16_t> pixels(4 * 8, 0);
            const PsxRect r{768 + 4 * 2, 448, 4, 8};
            psx_vram_store_image(&r, pixels.data());
            seen.clear();
            for (uint16_t p : pixels) seen.push_back(static_cast<uint8_t>(p)), seen.push_back(static_cast<uint8_t>(p >> 8));
        };
        run(10);
        EXPECT_EQ(b(kAreaClears), 0);
        EXPECT_EQ(b(0x02F2) & 0x0F, 15);
        EXPECT_EQ(b(0x0278), 4);
        EXPECT_EQ(psx_frame_swap_enabled(), 1);
        // Image 2's texels: after its 8-byte header, its CLUT block (12 + 32
        // bytes) and its image block's 12-byte header.
        const std::vector<uint8_t>& image = port_extra_image(2);
        const std::vector<uint8_t> texels(image.begin() + 64, image.begin() + 128);
        if (c.images)
            EXPECT_EQ(seen, texels) << "stage " << int{c.stage} << "." << int{c.section};
        else
            EXPECT_EQ(seen, std::vector<uint8_t>(64, 0)) << "stage " << int{c.stage} << "." << int{c.section};
    }
}

}  // namespace
}  // namespace morevant::test
