// Runs of the program with the test's own tasks, object types and routine
// references in its tables (test_program.h), in a console run on the test
// disc (the title mode reads its data part): the machine
// set up as a full start sets it, a log of what the tasks and the frame step
// do, and a frame budget after which the frame routine's end ends the run
// (abort_game). What a run changes is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/tests/tasks/test_program.h"
#include "games/morevant/tests/support/run_count.h"
#include "testing/harness/run_console.h"

namespace morevant::test {

// The log of one run: tokens in the order they happened.
inline std::vector<std::string>& task_log() {
    static std::vector<std::string> log;
    return log;
}
inline void note(const std::string& token) { task_log().push_back(token); }

// Frames the frame step has run in this run, and the frame after which it
// ends the run (0: never).
inline int& frames_run() {
    static int n = 0;
    return n;
}
inline int& frame_budget() {
    static int n = 0;
    return n;
}

// The frame step's end in the tests: "F<n>", then the run's end once the
// budget is spent.
inline void test_frame_end() {
    ++frames_run();
    note("F" + std::to_string(frames_run()));
    if (frame_budget() > 0 && frames_run() >= frame_budget()) abort_game();
}

// A system task's body that runs the object pass every frame.
inline void pass_every_frame() {
    for (;;) {
        object_tasks_run(0);
        system_task_wait(1, 1);
    }
}

// A work-RAM object slot set up by the test's arming.
inline void put_object(int k, uint8_t state, uint8_t type, uint8_t count = 0, uint8_t flags = 0) {
    uint8_t* s = object_slot(k);
    s[kObjState] = state;
    s[kObjSleepCount] = count;
    s[kObjType] = type;
    s[kObjFlags] = flags;
}

class TaskRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        task_log().clear();
        frames_run() = 0;
        frame_budget() = 0;
        test_program_uninstall();
        test_program().frame_end = test_frame_end;
    }
    void TearDown() override {
        test_program_uninstall();
        game_runs_clear();
        emu_memory_clear();
        machine_state_attach(true);
        // The port's video cells the run left (a rumble request, the slot
        // tables) back as the module starts them.
        video_state_reset();
        task_log().clear();
    }

    // One run of the program on a fresh machine, ended by the frame budget
    // (or by a task's abort_game); `before` puts what the test wants into
    // the machine just before run_game.
    void run(int frames, void (*before)() = nullptr) {
        frame_budget() = frames;
        test_program_install();
        static void (*g_before)() = nullptr;
        g_before = before;
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        harness::run_console(c, [] {
            machine_state_attach(true);
            emu_memory_clear();
            system_task_contexts_set_up();
            object_task_saves_clear();
            init_register_pointers();
            if (g_before != nullptr) g_before();
            run_game();
            note("back");
        });
    }
};

}  // namespace morevant::test
