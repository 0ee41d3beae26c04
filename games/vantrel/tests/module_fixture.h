// Runs the module as main does, on the test disc: the start-up once, then
// pass after pass (a soft reset ends one and the next begins), for a number
// of vertical blanks. Every pass also gets a probe task in a slot the game
// never uses, which looks at the game once a frame after the game's tasks
// have run; the probe keeps what it sees in variables of the test.
#pragma once
#include <string>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/pad_script.h"
#include "console/kernel/run.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/tests/loaded_state.h"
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
    module_as_loaded();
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

// A press of a button `after` frames from now, held for 4 frames.
inline void press(const char* button, uint32_t after = 0) {
    console::test::pad_press(console::pad_button_bits(button), console::display::GetVcount() + after, 4);
}

// A probe's way into a game, at its 100th frame on the title: START opens
// the play-mode menu, which runs over the game while it stands still; its
// cursor starts on new game, which CROSS takes 60 frames later.
inline void new_game_from_title(int probe_frame) {
    if (probe_frame == 100 && vantrel::title_ready == 1 && vantrel::demo_running == 0) {
        press("START");
        press("CROSS", 60);
    }
}

// An 8-digit score as a number.
inline uint32_t score_points(const uint8_t* digits) {
    uint32_t v = 0;
    for (int i = 0; i < vantrel::kScoreDigits; ++i) v = v * 10 + digits[i];
    return v;
}

}  // namespace vantrel_test
