// A console run of the module's own entry on the test disc, its memory stick
// and state folders under `out`, with a "player" thread that calls `look`
// once every vertical blank (at a priority above the program's, so that it
// sees each frame's end and can press the pad for the next). The program's
// globals start as the program loads them and are put back after the run,
// and the ports and the input bridge are as at load again.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace tallowmere_test {

inline console::RunResult run_at_the_pad(const std::string& out, int frames, std::function<void()> look) {
    static std::function<void()> g_look;
    g_look = std::move(look);
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = frames;
    // A long play's console time (60 frames a second) is let run past the harness's limit.
    c.time_limit_seconds = std::max<uint64_t>(c.time_limit_seconds, static_cast<uint64_t>(frames) / 60 + 60);
    std::filesystem::create_directories(c.memstick_dir);
    console::RunResult r;
    {
        const ProgramState keep;
        r = harness::run_console(c, [] {
            ProgramState::clear();
            const int id = console::CreateThread(
                "player",
                [](uint32_t, void*) -> int {
                    for (;;) {
                        console::display::WaitVblankStart();
                        g_look();
                    }
                    return 0;
                },
                8, 0x10000);
            ASSERT_GT(id, 0);
            console::StartThread(id);
            char name[] = "tallowmere";
            char* argv[] = {name, nullptr};
            module_main(1, argv);
        });
        g_look = nullptr;
        tallowmere::startup_reset();
    }
    return r;
}

// A pad player's START over the attract sequence (once its first 120 frames
// have run and no play is chosen): held until player 1's start bit (0x10)
// shows in the system port, then released; true on the look it is.
inline bool attract_start_pressed() {
    using namespace tallowmere;
    if (a5_rw(kFrameCounter) < 120 || CSharedRef<CSystemData>()->playMode != 3) return false;
    console::test::pad_hold(console::ctrl::kStart);
    if ((M68kIo.system_port & 0x10) != 0) return false;
    console::test::pad_release(console::ctrl::kStart);
    return true;
}

}  // namespace tallowmere_test
