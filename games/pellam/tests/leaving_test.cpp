// Leaving the module: the game's own way out starts the front end with the
// hand-over block after shutting its platform use down; a front end the
// console refuses to start ends the game instead of going back into a loop
// without graphics or sound; the earlier edition's memory-card calls change
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/run.h"
#include "games/pellam/port/frame_loop.h"
#include "games/pellam/port/leaving.h"
#include "games/pellam/port/memory_card.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;

// Runs the module inside the console harness, takes one of its ways out and checks how the run
// ended. The exit tests pass a lambda that starts the module and then calls the exit; the harness
// returns a result with the end reason and any program start request. The flag g_after_exit is set
// behind the exit call, so it stays false as long as that call does not return. The memory-card
// test needs no started module and compares the state before and after the calls.
console::RunConfig disc_config() {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = 600;
    return c;
}

// The module as far as its frame loop: shell, graphics and sound started.
void start_module() {
    load_system_modules();
    char name[] = "pellam";
    char* argv[] = {name, nullptr};
    shell_startup(1, argv);
    psx_gpu_reset(3);
    port.screen_x = 6;
    port.screen_y = 8;
    video_init();
    graphics_init();
    tile_pools_init();
    sound_start();
    frame_swap();
}

// Kept at namespace scope because the lambdas capture nothing. The tests share it, so each one
// that uses it clears it before its run.
bool g_after_exit = false;

TEST(Leaving, TheGameStartsTheFrontEndWithTheHandOver) {
    g_after_exit = false;
    const console::RunResult r = harness::run_console(disc_config(), [] {
        start_module();
        exit_to_loader();
        g_after_exit = true;
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_TRUE(r.program_start.has_arguments);
    // The word "Return" takes seven bytes with its terminating zero. The size must be asserted
    // before the block is read as a C string below.
    ASSERT_GE(r.program_start.arguments.size(), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.program_start.arguments.data())), "Return");
    EXPECT_FALSE(g_after_exit);
    EXPECT_FALSE(psx_gpu_initialised()) << "the graphics were shut down";
}

TEST(Leaving, AFrontEndThatCannotStartEndsTheGame) {
    g_after_exit = false;
    const console::RunResult r = harness::run_console(disc_config(), [] {
        start_module();
        // Has to stand between the start-up and the exit, since it applies to the next request to
        // load a program. The run must then end as GameExit, not as ProgramStart.
        console::test::refuse_next_load_exec();
        exit_to_loader();
        g_after_exit = true;
    });
    EXPECT_EQ(r.end, console::RunEnd::GameExit) << r.message;
    EXPECT_FALSE(g_after_exit) << "nothing runs on without graphics and sound";
}

TEST(Leaving, TheFadeOutLeavesFromTheDemo) {
    g_after_exit = false;
    const console::RunResult r = harness::run_console(disc_config(), [] {
        start_module();
        // Gives the fade a non-zero level to come down from, so the zeros expected after the run
        // mean something.
        brightness_set(128);
        fade_out_and_exit();
        g_after_exit = true;
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(renderer.sprite_brightness, 0);
    EXPECT_EQ(renderer.brightness, 0);
    EXPECT_FALSE(g_after_exit);
}

TEST(MemoryCard, StartAndStopChangeNoCell) {
    harness::run_console([] {
        // The pattern steps by 7 modulo 256 (0, 7, 14, and 3 at index 37), so neighbouring cells
        // differ and a cleared or shifted stretch would show up in the comparison.
        for (size_t i = 0; i < sizeof mem.work_ram; ++i) mem.work_ram[i] = static_cast<uint8_t>(i * 7);
        port.screen_x = 6;
        std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&mem),
                                    reinterpret_cast<const uint8_t*>(&mem) + sizeof mem);
        // The port cells and the two request variables are separate from mem, so they need their
        // own copies. All comparisons follow the stop call and therefore judge start and stop as a
        // pair.
        const PortCells port_before = port;
        const int32_t memo = quit_memo, reset = reset_request;
        card_system_start();
        card_system_stop();
        EXPECT_EQ(std::memcmp(before.data(), &mem, sizeof mem), 0);
        EXPECT_EQ(std::memcmp(&port_before, &port, sizeof port), 0);
        EXPECT_EQ(quit_memo, memo);
        EXPECT_EQ(reset_request, reset);
    });
}

}  // namespace
