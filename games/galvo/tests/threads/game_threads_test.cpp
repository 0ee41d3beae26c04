// The four task slots on the console's threads: the hand-over of the main
// thread and the tasks, sleeps counted in passes, replacement, ends and
// kills, the thread names, and a thread that cannot be made.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

// What the tasks and the main thread did, in the order they did it. Both append without a lock,
// relying on the hand-over that lets one of them run at a time.
std::vector<std::string> g_log;
// A task's entry takes no arguments, so the case's sleep length reaches sleeper_task() through
// this variable. It must be set before the scheduler first runs the task.
int g_sleep_frames = 0;
// The number of the scheduler pass under way. Tests raise it before they call the scheduler, so a
// task that notes it names the pass it runs in.
int g_pass = 0;

void note(const std::string& what) { g_log.push_back(what); }

class GameThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The slots are globals that outlive a test, so they are cleared here and again in
        // TearDown(), also after a run that ended with tasks still in their slots.
        game_threads_init();
        g_log.clear();
        g_pass = 0;
    }
    void TearDown() override {
        game_threads_init();
        g_log.clear();
    }
    // One scheduler pass, its number noted before it runs.
    static void pass() {
        ++g_pass;
        note("pass " + std::to_string(g_pass));
        game_thread_scheduler();
        note("main after " + std::to_string(g_pass));
    }
    // The console's threads named as a game task's are.
    static std::vector<console::test::ThreadInfo> task_threads() {
        std::vector<console::test::ThreadInfo> out;
        for (const auto& t : console::test::threads()) {
            // rfind() with position 0 matches only at the start of the name, so this is a prefix
            // test. Threads that have ended can still be in the console's list and are left out.
            if (t.name.rfind("GAME_THREAD", 0) == 0 && t.state != "ended") out.push_back(t);
        }
        return out;
    }
};

// Each task notes its slot on every frame it runs.
template <int Slot>
void frame_task() {
    // The count lives on the task's own stack, so "frame 2" shows that the sleep came back into
    // the same call, where a restarted body would note "frame 1" again. The loop has no end: the
    // task stops when its slot is killed or the run is over.
    for (int frame = 1;; ++frame) {
        note("slot " + std::to_string(Slot) + " frame " + std::to_string(frame));
        task_sleep(1);
    }
}

// The slots are filled in the order 0, 2, 3, 1 and still run as 0, 1, 2, 3: the pass goes by slot
// number, not by the order of the sets.
TEST_F(GameThreadsTest, FourSlotsRunInTurnWhileTheMainThreadWaits) {
    harness::run_console([] {
        game_thread_set(0, frame_task<0>);
        game_thread_set(2, frame_task<2>);
        game_thread_set(3, frame_task<3>);
        game_thread_set(1, frame_task<1>);
        pass();
        // Tracing starts after the first pass, which makes the threads. The second pass only wakes
        // sleeping ones, so its trace is four pairs of a task and the main thread.
        console::test::trace_switches(true);
        pass();
        const std::vector<std::string> switches = console::test::switch_trace();
        console::test::trace_switches(false);
        // Each woken task takes the processor from the main thread at the
        // wake-up and gives it back only when it sleeps.
        std::vector<std::string> want_switches;
        for (int slot = 1; slot <= kGameThreadSlots; ++slot) {
            // Names are numbered from 1 as threads are made, and here the four were made in slot
            // order, so slot 0 has number 1. That match does not hold in general.
            want_switches.push_back("GAME_THREAD " + std::to_string(slot) + "\n");
            want_switches.push_back("user_main");
        }
        EXPECT_EQ(switches, want_switches);
        const auto threads = task_threads();
        ASSERT_EQ(threads.size(), 4u);
        for (int slot = 0; slot < kGameThreadSlots; ++slot) {
            const GameThreadSlot& s = game_thread_slots[slot];
            EXPECT_EQ(s.state, kSlotSleeping) << slot;
            EXPECT_EQ(s.stack_size, 4096) << slot;
            bool found = false;
            for (const auto& t : threads) {
                if (t.id != s.thread) continue;
                found = true;
                EXPECT_EQ(t.priority, 22 + slot) << "slot " << slot << " ranks above the main thread";
                EXPECT_EQ(t.state, "waiting") << slot;
            }
            EXPECT_TRUE(found) << "slot " << slot << " holds its live thread";
        }
        EXPECT_EQ(game_thread_pass_slot, 4) << "after a pass";
    });
    const std::vector<std::string> want = {
        "pass 1",         "slot 0 frame 1", "slot 1 frame 1", "slot 2 frame 1", "slot 3 frame 1", "main after 1",
        "pass 2",         "slot 0 frame 2", "slot 1 frame 2", "slot 2 frame 2", "slot 3 frame 2", "main after 2",
    };
    EXPECT_EQ(g_log, want);
}

// Leaves two notes, one on each side of the sleep, then frees its slot. The test's loop stops at
// the second note.
void sleeper_task() {
    note("asleep");
    task_sleep(g_sleep_frames);
    note("awake at pass " + std::to_string(g_pass));
    task_end();
}

TEST_F(GameThreadsTest, ASleepOfNFramesResumesNPassesLater) {
    struct Case {
        int frames;
        int resumes_in_pass;  // the sleep is asked in pass 1
    };
    // A count below 1 would never run out: it is taken as 1.
    const Case cases[] = {{1, 2}, {2, 3}, {30, 31}, {0, 2}, {-5, 2}};
    for (const Case& c : cases) {
        // The cases share one test body, so the log, the pass number and the slots are started
        // afresh by hand for each.
        SetUp();
        g_sleep_frames = c.frames;
        harness::run_console([] {
            game_thread_set(0, sleeper_task);
            // The scheduler is called directly, as pass() would add its own notes to the log. The
            // limit of 40 passes leaves room for the longest case, which asks in pass 1 and
            // resumes in pass 1 + 30 = 31, and ends the loop if a sleep never does.
            for (int k = 0; k < 40 && g_log.size() < 2; ++k) {
                ++g_pass;
                game_thread_scheduler();
            }
        });
        EXPECT_EQ(g_log, (std::vector<std::string>{"asleep", "awake at pass " + std::to_string(c.resumes_in_pass)}))
            << "sleep of " << c.frames;
    }
}

// Returns without task_end(), so nothing tells the slot that its task is over: the thread ends but
// the slot stays running.
void returning_task() { note("returning body ran"); }

void ending_task() {
    note("ending task ran");
    task_end();
}

void replaced_body() {
    for (;;) {
        note("new body at pass " + std::to_string(g_pass));
        task_sleep(1);
    }
}

// Puts another body in its own slot. The slot is marked for restart in this pass and the new body
// first runs in the next, on a new thread.
void replacing_task() {
    note("old body at pass " + std::to_string(g_pass));
    game_thread_start(replaced_body);
}

TEST_F(GameThreadsTest, SetOnABusySlotReplaceReturnAndEnd) {
    harness::run_console([] {
        // A busy slot keeps its task.
        game_thread_set(1, replacing_task);
        game_thread_set(1, ending_task);
        // The second set on slot 1 came before any pass had run, so a slot counts as busy from the
        // moment it is set, not from its task's first run.
        EXPECT_EQ(game_thread_slots[1].entry, replacing_task);
        game_thread_set(2, returning_task);
        game_thread_set(3, ending_task);
        ++g_pass;
        game_thread_scheduler();
        EXPECT_EQ(game_thread_slots[1].state, kSlotRestart);
        EXPECT_EQ(game_thread_slots[2].state, kSlotRunning) << "a body that returned stays running";
        EXPECT_EQ(game_thread_slots[3].state, kSlotFree);
        EXPECT_EQ(game_thread_slots[3].thread, 0) << "ended in its first run: deleted in the same pass";
        // Runs passes 2 and 3, enough to see the new body start and then resume after its sleep.
        for (; g_pass < 3;) {
            ++g_pass;
            game_thread_scheduler();
        }
        // Later passes neither free the slot nor run the returned body again, so "returning body
        // ran" is in the log once.
        EXPECT_EQ(game_thread_slots[2].state, kSlotRunning);
        const auto threads = task_threads();
        ASSERT_EQ(threads.size(), 1u) << "the returned body's thread has ended; slot 1's new one lives";
        EXPECT_EQ(threads[0].id, game_thread_slots[1].thread);
        EXPECT_EQ(threads[0].priority, 23) << "the replacement keeps the slot's priority offset";
    });
    const std::vector<std::string> want = {
        "old body at pass 1", "returning body ran", "ending task ran", "new body at pass 2", "new body at pass 3",
    };
    EXPECT_EQ(g_log, want);
}

// Runs in slot 0, ahead of slot 2 in the pass, so the kill takes effect before slot 2's turn and
// "slot 2 frame 2" is not noted.
void killer_task() {
    note("killer stops slot 2");
    game_thread_kill(2);
    note("killer goes on");
    task_end();
}

// The second note must stay out of the log. The check of the log's last entry at the end of the
// test would find it there.
void self_killing_task() {
    note("kills its own slot");
    game_thread_kill(2);
    note("went on after killing itself");
}

// Sleeps once so that its end comes after a wake-up. The thread is then left parked for the next
// pass, unlike ending_task(), which ends in its first run and is deleted in that same pass.
void late_ending_task() {
    task_sleep(1);
    note("late end");
    task_end();
}

TEST_F(GameThreadsTest, KillsStopTasksAtOnceAndLeaveNoThreadBehind) {
    harness::run_console([] {
        game_thread_set(2, frame_task<2>);
        ++g_pass;
        game_thread_scheduler();
        // The id is kept now because the kill sets the slot's thread to 0, and the check below
        // needs it to look for the old thread.
        const int victim = game_thread_slots[2].thread;
        game_thread_set(0, killer_task);
        ++g_pass;
        game_thread_scheduler();
        EXPECT_EQ(game_thread_slots[2].state, kSlotFree);
        EXPECT_EQ(game_thread_slots[2].thread, 0);
        for (const auto& t : task_threads()) EXPECT_NE(t.id, victim) << "slot 2's thread was terminated";

        // A task that ends in the frame the loop leaves the cycle: the kill of
        // every slot takes its parked thread too, so none is left when the
        // slots are cleared for the next cycle.
        game_thread_set(3, late_ending_task);
        game_thread_set(1, frame_task<1>);
        ++g_pass;
        game_thread_scheduler();
        ++g_pass;
        game_thread_scheduler();
        EXPECT_EQ(game_thread_slots[3].state, kSlotFree);
        EXPECT_NE(game_thread_slots[3].thread, 0) << "parked until the next pass";
        game_threads_kill();
        EXPECT_EQ(game_thread_live, 0);
        EXPECT_TRUE(task_threads().empty()) << "no task thread outlives game_threads_kill";

        // A task that stops its own slot does not go on; the next pass deletes it.
        game_threads_init();
        game_thread_set(2, self_killing_task);
        game_thread_scheduler();
        // The slot is free at once, but its thread cannot be deleted while it is the one running,
        // so that is left to the next pass.
        EXPECT_EQ(game_thread_slots[2].state, kSlotFree);
        game_thread_scheduler();
        EXPECT_EQ(game_thread_slots[2].thread, 0);
        EXPECT_TRUE(task_threads().empty());
        game_threads_init();
    });
    EXPECT_EQ(g_log[0], "slot 2 frame 1");
    EXPECT_EQ(g_log[1], "killer stops slot 2");
    EXPECT_EQ(g_log[2], "killer goes on");
    EXPECT_EQ(g_log.back(), "kills its own slot");
}

TEST_F(GameThreadsTest, WaitingSlotsTurnRunningAndUnknownStatesAreSkipped) {
    struct Case {
        int32_t state, frames;
        int32_t want_state, want_frames, want_current;
    };
    const Case cases[] = {
        {kSlotWaiting, 0, kSlotRunning, 0, 1},
        {kSlotRunning, 0, kSlotRunning, 0, 1},  // running with no count: the current slot
        {6, 3, 6, 3, 0},
        {100, 0, 100, 0, 0},
    };
    // Runs without a console: the states are written straight into slot 1, which has no thread to
    // start or wake. A skipped state keeps its count as well, so 6 with 3 frames still has 3, and
    // the current slot stays 0.
    for (const Case& c : cases) {
        game_threads_init();
        game_thread_slots[1].state = c.state;
        game_thread_slots[1].frames = c.frames;
        game_thread_scheduler();  // no slot holds a thread: nothing is started or woken
        EXPECT_EQ(game_thread_slots[1].state, c.want_state) << c.state;
        EXPECT_EQ(game_thread_slots[1].frames, c.want_frames) << c.state;
        EXPECT_EQ(game_thread_current, c.want_current) << c.state;
    }
}

// A name carries the count of live threads when it was made, not the slot. Slots 0, 2 and 3 become
// 1, 2 and 3; the end of slot 3 and the kill of slot 0 bring the count to 1, so slot 3's next
// thread is number 2, the same name slot 2 still has. Threads are therefore looked up by id.
TEST_F(GameThreadsTest, NamesFollowTheLiveThreadCount) {
    static std::vector<std::string> names;
    names.clear();
    harness::run_console([] {
        const auto name_of = [](int slot) {
            for (const auto& t : task_threads()) {
                if (t.id == game_thread_slots[slot].thread) return t.name;
            }
            return std::string("(none)");
        };
        game_thread_set(0, frame_task<0>);
        game_thread_set(2, frame_task<2>);
        game_thread_set(3, ending_task);  // made as the third, deleted in its first pass
        game_thread_scheduler();
        names.push_back(name_of(0));
        names.push_back(name_of(2));
        EXPECT_EQ(game_thread_live, 2);
        game_thread_kill(0);  // the count falls to 1
        game_thread_set(3, frame_task<3>);
        game_thread_scheduler();
        names.push_back(name_of(3));
        EXPECT_EQ(game_thread_live, 2);
    });
    // "%2d" from the count after it is raised; the line feed is part of the name.
    EXPECT_EQ(names, (std::vector<std::string>{"GAME_THREAD 1\n", "GAME_THREAD 2\n", "GAME_THREAD 2\n"}));
}

// A file that cannot be opened gives an empty string, so the search for the message fails rather
// than the read.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(GameThreadsTest, AThreadThatCannotBeMadeStopsTheGameWithAMessage) {
    static bool went_on;
    // The flag is static so that the captureless body can reach it, and it keeps its value between
    // runs of the test, so it is cleared each time.
    went_on = false;
    console::RunConfig config = harness::test_config();
    config.diagnostics_path = harness::temp_dir("galvo_threads") + "/diagnostics.txt";
    const console::RunResult r = harness::run_console(config, [] {
        game_thread_set(0, frame_task<0>);
        game_thread_scheduler();
        // The failure is tied to a name, which must match in full, line feed included. Slot 0's
        // thread is the one alive, so the next to be made is number 2, whichever slot it is for.
        console::test::fail_create_thread("GAME_THREAD 2\n");
        game_thread_set(2, frame_task<2>);
        game_thread_scheduler();
        went_on = true;
    });
    EXPECT_EQ(r.end, console::RunEnd::Fatal) << r.message;
    EXPECT_NE(r.exit_code, 0);
    EXPECT_FALSE(went_on) << "the frame loop does not go on with a slot that has no thread";
    EXPECT_NE(r.message.find("game task thread GAME_THREAD 2 could not be created"), std::string::npos) << r.message;
    EXPECT_NE(read_file(config.diagnostics_path).find("game task thread GAME_THREAD 2 could not be created"),
              std::string::npos);
    // Threads are made during the pass, as their slot comes up, so slot 0 gets its second frame
    // before slot 2's creation fails.
    EXPECT_EQ(g_log, (std::vector<std::string>{"slot 0 frame 1", "slot 0 frame 2"}))
        << "slot 0 ran before slot 2 failed";
}

}  // namespace
}  // namespace galvo
