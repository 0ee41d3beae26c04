// Runs a first pass of the module on the test disc as main does (the
// one-time start-up, the pass's set-up with its frame task and game-flow
// task), with a test task in a slot of its own; the test task ends the pass
// through the soft reset back to the title (end_pass), and the run ends
// there. An observer may sample the game at every vertical blank, between
// the tasks.
#pragma once
#include <functional>

#include "console/kernel/kernel.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/tests/loaded_state.h"
#include "games/vantrel/tests/task_fixture.h"
#include "testing/harness/run_console.h"

namespace vantrel_test {

inline vantrel::TaskEntry g_test_task = nullptr;
inline std::function<void(int)> g_observer;
inline int g_observed_blank = 0;

inline void observe_blank(int, void*) {
    ++g_observed_blank;
    if (g_observer) g_observer(g_observed_blank);
}

// The module as the program starts it: the one-time start-up, then the first
// pass's set-up.
inline void first_pass_setup() {
    vantrel::warm_start = 0;
    char name[] = "vantrel";
    char* argv[] = {name, nullptr};
    vantrel::main_startup(1, argv);
    vantrel::pass_setup();
}

// The state task of slot 0 (the attract cycle the game flow starts) killed
// before its first turn: the layers and the game's words stay as the test
// task sets them, the game flow's START watcher in slot 6 runs on.
inline void attract_stop() { vantrel::task_kill(0); }

[[noreturn]] inline void end_pass() {
    vantrel::menu_reset_request = 1;
    vantrel::soft_reset();
}

// `task` runs in kProbeSlot from the pass's first scheduler turn on.
inline console::RunResult run_pass(vantrel::TaskEntry task, std::function<void(int)> observer = {},
                                   int frames = 1200) {
    g_test_task = task;
    g_observer = std::move(observer);
    g_observed_blank = 0;
    module_as_loaded();
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = frames;
    const console::RunResult r = harness::run_console(c, [] {
        first_pass_setup();
        console::RegisterSubIntrHandler(console::kVblankInterrupt, 7, observe_blank, nullptr);
        console::EnableSubIntr(console::kVblankInterrupt, 7);
        vantrel::task_create(kProbeSlot, g_test_task);
        vantrel::pass_run();
        console::DisableSubIntr(console::kVblankInterrupt, 7);
        vantrel::task_kill_all();
    });
    g_observer = nullptr;
    return r;
}

}  // namespace vantrel_test
