// Runs the module as main does, on the test disc: the start-up once, then
// pass after pass (a soft reset ends one and the next begins), for a number
// of vertical blanks. Every pass also gets a probe task in a slot the game
// never uses, which looks at the game once a frame after the game's tasks
// have run; the probe keeps what it sees in variables of the test.
#pragma once
#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "console/kernel/run.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/tests/task_fixture.h"
#include "testing/harness/run_console.h"

namespace vantrel_test {

// Passes begun in the run so far.
inline int g_passes = 0;

inline console::RunConfig module_config(const std::string& out, int frames) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = frames;
    return c;
}

// `probe` is a task entry (it loops, sleeping a frame at a time); it is
// created again at every pass, after the pass's own first tasks.
inline console::RunResult run_module(const std::string& out, int frames, vantrel::TaskEntry probe) {
    g_passes = 0;
    return harness::run_console(module_config(out, frames), [probe] {
        vantrel::warm_start = 0;
        char name[] = "vantrel";
        char* argv[] = {name, nullptr};
        vantrel::main_startup(1, argv);
        for (;;) {
            vantrel::pass_setup();
            ++g_passes;
            vantrel::task_create(kProbeSlot, probe);
            vantrel::pass_run();
            vantrel::pass_end();
        }
    });
}

}  // namespace vantrel_test
