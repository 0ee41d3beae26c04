// Runs the game's task scheduler in a console run, as main does (the
// scheduler entered from the pass's restart point), with the tasks a test
// creates and the vertical-blank function counting frames. Tasks note what
// they do with the vertical blank it happens at ("6@2").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "testing/harness/run_console.h"

namespace vantrel_test {

// A slot the game never uses: a test's own task there runs on while the
// game's flow starts and kills its tasks.
constexpr int kProbeSlot = 15;

inline std::vector<std::string> g_log;
inline int g_blank = 0;

inline void note(const std::string& what) { g_log.push_back(what + "@" + std::to_string(g_blank)); }

// A task that notes its name every frame, for ever.
[[noreturn]] inline void every_frame(const char* name) {
    for (;;) {
        note(name);
        vantrel::task_sleep(1);
    }
}

inline void count_blank(int, void*) {
    ++g_blank;
    vantrel::vblank_tick(0);
}

// The vertical-blank function, as the display set-up installs it through the
// platform layer: once a blank, between the tasks.
inline void install_blank_counter() {
    g_blank = 0;
    console::RegisterSubIntrHandler(console::kVblankInterrupt, 4, count_blank, nullptr);
    console::EnableSubIntr(console::kVblankInterrupt, 4);
}

// A run of `frames` vertical blanks: the slots cleared, `setup` creates the
// tasks, then the scheduler runs them until the run ends.
inline console::RunResult run_tasks(int frames, const std::function<void()>& setup) {
    g_log.clear();
    console::RunConfig c = harness::test_config();
    c.frames = frames;
    return harness::run_console(c, [&] {
        vantrel::task_init();
        install_blank_counter();
        setup();
        vantrel::pass_run();
    });
}

}  // namespace vantrel_test
