// main's loops on the test disc, steered by the run-control requests: a quit
// from the shell ends the run from the frame hook and exactly one new run
// begins without reading part 0 again, the kept cell $7E:1FDD surviving the
// reset; ending_started (with a soft reset asked as well) restarts the whole
// machine, which reads part 0 again and clears the kept cell; a run that ends
// with no request ends the module: the progress word is raised and the front
// end starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/run.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/machine/port_calls.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/main_task.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/tasks/test_program.h"
#include "games/morevant/tests/support/run_count.h"
#include "shell/platform/startup/exits.h"
#include "testing/harness/run_console.h"

namespace morevant {
namespace {

using test::test_program;

std::vector<std::string> g_log;
int g_frame = 0;

// A byte of the ROM image that part 0 of our data file holds as 0.
uint8_t* rom_marker() { return emu_at(kRomImage + 0x100); }

void script_frame() {
    ++g_frame;
    const int run = game_runs();
    if (g_frame != 3) return;
    g_frame = 0;
    const std::string at = "run " + std::to_string(run) + ": ";
    g_log.push_back(at + "rom " + std::to_string(*rom_marker()) + " kept " + std::to_string(*wram7e(0x1FDD)));
    switch (run) {
        case 1:
            *rom_marker() = 0xEE;
            *wram7e(0x1FDD) = 0x5A;
            // The shell's pause menu on the title: the frame hook ends the
            // run, and the game runs again from its reset.
            title_active = 1;
            quit_request = 1;
            break;
        case 2:
            title_active = 0;
            ending_started = 1;
            soft_reset_request = 1;
            abort_game();
        case 3:
            furthest_progress = 7;
            abort_game();
        default:
            g_log.push_back("a run too many");
            abort_game();
    }
}

class RunControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_frame = 0;
        test::test_program_uninstall();
        // Task 0 runs the game's main task (its stub screens through the
        // frame routine), whose work the tests script.
        test_program().bodies[0] = xr_game_main_task;
        game_runs_clear();
        main_cells_reset();
        title_active = 0;
    }
    void TearDown() override {
        test::test_program_uninstall();
        game_runs_clear();
        main_cells_reset();
        option_progress_word_set(0);
        title_active = 0;
        emu_memory_clear();
        machine_state_attach(true);
    }
};

TEST_F(RunControlTest, AQuitRunsAgainAnEndingStartsAfreshAndNoRequestEndsTheModule) {
    test_program().frame_work = script_frame;
    test::test_program_install();
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = 600;
    const console::RunResult r = harness::run_console(c, [] {
        char name[] = "morevant";
        char* argv[] = {name, nullptr};
        morevant_main(1, argv);
        g_log.push_back("main returned");
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, kFrontEndPath);
    const std::vector<std::string> expected = {
        "run 1: rom 0 kept 0",
        // One new run after the quit: part 0 not read again, the kept cell back.
        "run 2: rom 238 kept 90",
        // The ending wins over the soft reset: a full start reads part 0 again
        // and clears the kept cell.
        "run 3: rom 0 kept 0",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(game_runs(), 3);
    EXPECT_EQ(option_progress_word(), 7) << "the module's end raises the progress word to the furthest stage";
}

// A progress word already beyond the furthest stage is kept; so is any in the
// game modes 6 and 9.
TEST_F(RunControlTest, TheModulesEndRaisesTheProgressWordOnlyWhenItIsBehind) {
    struct Case {
        int16_t word, furthest;
        int32_t mode;
        int16_t after;
    } const cases[] = {{3, 7, 0, 7}, {9, 7, 0, 9}, {3, 7, 6, 3}, {3, 7, 9, 3}, {-1, 0, 3, 0}};
    for (const Case& k : cases) {
        test_program() = test::TestProgram{};
        test_program().frame_work = [] { abort_game(); };
        static int16_t furthest = 0;
        static int32_t mode = 0;
        furthest = k.furthest, mode = k.mode;
        static int16_t word = 0;
        word = k.word;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            option_progress_word_set(word);
            furthest_progress = furthest;
            game_mode = static_cast<uint16_t>(mode);
        };
        test::test_program_install();
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        c.frames = 100;
        const console::RunResult r = harness::run_console(c, [] {
            char name[] = "morevant";
            char* argv[] = {name, nullptr};
            morevant_main(1, argv);
        });
        EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
        EXPECT_EQ(option_progress_word(), k.after) << k.word << " " << k.furthest << " " << k.mode;
        main_cells_reset();
        test::test_program_uninstall();
    }
}

// Main registers the draw-sync function with the platform layer's draw-sync
// callback, which never calls it: after a run of frames the buffers' records
// hold no vertical-sync count.
TEST_F(RunControlTest, MainRegistersTheDrawSyncFunctionWhereItIsNeverCalled) {
    static uint32_t counts[2], vcount;
    test_program().frame_work = [] {
        if (++g_frame < 60) return;
        for (int i = 0; i < 2; ++i) counts[i] = video.buffers[i].drawn_vcount;
        vcount = console::display::GetVcount();
        abort_game();
    };
    test::test_program_install();
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = 200;
    counts[0] = counts[1] = vcount = 0xFFFFFFFFu;
    const console::RunResult r = harness::run_console(c, [] {
        char name[] = "morevant";
        char* argv[] = {name, nullptr};
        morevant_main(1, argv);
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_GE(vcount, 60u);
    EXPECT_NE(vcount, 0xFFFFFFFFu);
    EXPECT_EQ(counts[0], 0u);
    EXPECT_EQ(counts[1], 0u);
}

}  // namespace
}  // namespace morevant
