// A console run of the program's own entry on the test disc, a fresh memory
// stick and state folder of its own, with a watcher that calls `look` once
// every vertical blank (from a console thread of higher priority than the
// program's, so that it sees each frame's end); the run's folders go when it
// ends, and what the run changes in the engine is put back (program_state.h).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/galvo/tests/program/program_state.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace galvo_test {

using BlankLook = void (*)();

// With `pad_script` (the text of a pad script) the pad plays it from the
// first frame.
inline console::RunResult watched_run(const char* tag, int frames, BlankLook look, const std::string& pad_script = {}) {
    static BlankLook g_look = nullptr;
    g_look = look;
    const std::string out = harness::temp_dir(tag);
    console::RunConfig c = harness::test_config();
    const std::vector<std::string> made = {out, c.disc_dir, c.memstick_dir, c.host_dir};
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = frames;
    std::filesystem::create_directories(c.memstick_dir);
    if (!pad_script.empty()) {
        c.pad_script = out + "/pad_script.txt";
        std::ofstream(c.pad_script) << pad_script;
    }
    const ProgramState keep;
    const console::RunResult r = harness::run_console(c, [] {
        const int id = console::CreateThread(
            "watcher",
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
        char name[] = "galvo";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
    g_look = nullptr;
    for (const std::string& dir : made) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return r;
}

// A watched run with a pad player: at every blank it looks (`look` with the
// blank's count), then takes its step on the screens it sees.
template <class Player>
console::RunResult played_run(const char* tag, int frames, Player& player, shell_harness::SeenScreens& screens) {
    static Player* g_player = nullptr;
    static shell_harness::SeenScreens* g_screens = nullptr;
    g_player = &player;
    g_screens = &screens;
    const console::RunResult r = watched_run(tag, frames, [] {
        g_player->look(console::display::GetVcount());
        g_player->step(*g_screens);
    });
    g_player = nullptr;
    g_screens = nullptr;
    return r;
}

}  // namespace galvo_test
