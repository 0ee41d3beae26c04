// Runs the game's task scheduler in a console run, as a cycle of play does:
// GameState cleared, the slots' stacks set, the tasks a test creates, then
// task_scheduler until the cycle ends. A clock task in slot 0 numbers the
// frames (it runs first in every frame) and ends the cycle after a frame
// budget; tasks note what they do with the frame it happens in ("5@2").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

inline std::vector<std::string> g_log;
inline int g_frame = 0;
inline int g_budget = 0;

inline void note(const std::string& what) { g_log.push_back(what + "@" + std::to_string(g_frame)); }

// Slot 0's task: frame numbers, and the end of the cycle after the budget.
[[noreturn]] inline void clock_task() {
    for (;;) {
        if (g_frame >= g_budget) mira2::game_state.leave_flag = 1;
        mira2::task_sleep(1);
        ++g_frame;
    }
}

// A task that notes its name every frame, for ever.
[[noreturn]] inline void every_frame(const char* name) {
    for (;;) {
        note(name);
        mira2::task_sleep(1);
    }
}

// A cycle of at most `frames` frames: `setup` creates the tasks, the scheduler
// runs them; `after` runs once the scheduler has returned, in the same run
// (a console run of `config`).
inline void run_cycle(const console::RunConfig& config, int frames, const std::function<void()>& setup,
                      const std::function<void()>& after = {}) {
    g_log.clear();
    g_frame = 0;
    g_budget = frames;
    harness::run_console(config, [&] {
        mira2::game_state.leave_flag = 0;
        *mira2::boot_block = {};
        mira2::game_state_clear();
        mira2::task_stacks_init();
        mira2::task_create(0, clock_task);
        setup();
        mira2::task_scheduler();
        if (after) after();
        // What the next cycle does first: the tasks left are abandoned.
        mira2::game_state.leave_flag = 0;
        *mira2::boot_block = {};
        mira2::game_state_clear();
        mira2::task_stacks_init();
    });
}

// The same in a run with fresh, empty folders.
inline void run_cycle(int frames, const std::function<void()>& setup, const std::function<void()>& after = {}) {
    run_cycle(harness::test_config(), frames, setup, after);
}

}  // namespace mira2_test
