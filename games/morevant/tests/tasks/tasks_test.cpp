// The task switcher on the program with the tests' tasks in its tables: the order of system tasks, object
// tasks and frame steps over eight frames against a table; the freeze filters;
// a task that ends and is armed again; the rescan flag; a redirect of a
// sleeping object; abort_game from every kind of stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {


std::vector<std::string> tokens(std::initializer_list<const char*> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

// Object types of the scenario.
constexpr uint8_t kTypeA = 1;  // starts, then sleeps one frame after another
constexpr uint8_t kTypeB = 2;  // starts with its handler on, then sleeps three frames at a time
constexpr uint8_t kTypeC = 3;  // ending: its routine releases the slot and returns
constexpr uint8_t kTypeD = 4;  // starts (in the second pass), handler on, sleeps one frame at a time

void type_a_start() {
    note("A+");
    for (;;) {
        object_task_wait(0, 99);  // mode 0 sleeps one frame whatever the count
        note("A");
    }
}
void type_b_start() {
    note("B+");
    object_slot(object_slot_of_address(*reg_d))[kObjFlags] |= 0x80;
    for (;;) {
        object_task_wait(1, 3);
        note("B");
    }
}
void type_b_frame() { note("Bh"); }
void type_c_end() {
    note("C-");
    object_slot(object_slot_of_address(*reg_d))[kObjState] = kObjFree;
}
void type_d_start() {
    note("D+");
    for (;;) {
        object_task_wait(0, 0);
        note("D");
    }
}
void type_d_frame() { note("Dh"); }

// Task 0 runs the object pass every frame; task 1 sleeps three frames.
void task0_body() {
    for (;;) {
        note("T0");
        object_tasks_run(0);
        system_task_wait(1, 1);
    }
}
void task1_body() {
    for (;;) {
        note("T1");
        system_task_wait(1, 3);
    }
}

void arm_scenario() {
    system_task_start(0, 0, 0);
    system_task_start(4, 0, 24);
    put_object(0, kObjFirstStart, kTypeA);
    put_object(1, kObjFirstStart, kTypeB);
    put_object(2, kObjFirstEnding, kTypeC);
    put_object(3, kObjFirstStart, kTypeD, 0, 0x80);
}

TEST_F(TaskRunTest, SystemTasksObjectTasksAndFrameStepsRunInTheirOrderOverEightFrames) {
    TestProgram& p = test_program();
    p.arm = arm_scenario;
    p.bodies[0] = task0_body;
    p.bodies[1] = task1_body;
    p.types[kTypeA].start = type_a_start;
    p.types[kTypeB] = {type_b_start, nullptr, type_b_frame};
    p.types[kTypeC].end = type_c_end;
    p.types[kTypeD] = {type_d_start, nullptr, type_d_frame};
    run(8);
    // Frame 1: the starts; the slot at 0x80 ends the pass after its ending
    // routine, so slot 3 waits for the next frame. Task 1 (armed after task
    // 0) runs after task 0 sleeps; with no task ready the frame step runs.
    // Task 0 sleeps 1 frame: it runs every frame; task 1 sleeps 3: it runs
    // again in frames 4 and 7. Object B sleeps 3 frames with its handler on:
    // the handler runs every pass, B itself in passes 4 and 7.
    const std::vector<std::string> expected = tokens({
        "T0", "A+", "B+", "Bh", "C-", "T1", "F1",
        "T0", "A", "Bh", "D+", "Dh", "F2",
        "T0", "A", "Bh", "D", "Dh", "F3",
        "T0", "A", "B", "Bh", "D", "Dh", "T1", "F4",
        "T0", "A", "Bh", "D", "Dh", "F5",
        "T0", "A", "Bh", "D", "Dh", "F6",
        "T0", "A", "B", "Bh", "D", "Dh", "T1", "F7",
        "T0", "A", "Bh", "D", "Dh", "F8",
        "back",
    });
    EXPECT_EQ(task_log(), expected);
}

// A stage full of objects: every slot starts a task that sleeps a frame at a
// time, and all of them live at once, each on a stack of its own.
void arm_every_slot() {
    system_task_start(0, 0, 0);
    for (int k = 0; k < kObjectSlots; ++k) put_object(k, kObjFirstStart, kTypeA);
}

TEST_F(TaskRunTest, EverySlotHoldsALiveTaskAtOnce) {
    TestProgram& p = test_program();
    p.arm = arm_every_slot;
    p.bodies[0] = task0_body;
    p.types[kTypeA].start = type_a_start;
    run(3);
    const std::vector<std::string>& log = task_log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "A+"), kObjectSlots) << "every slot's task started";
    EXPECT_EQ(std::count(log.begin(), log.end(), "A"), 2 * kObjectSlots) << "and woke in each later frame";
    EXPECT_EQ(log.back(), "back");
}

// Every slot runs a handler that notes its number, under the freeze flags.
void note_slot() { note(std::to_string(object_slot_of_address(*reg_d))); }
uint8_t g_freeze[2];
void freeze_body() {
    *wram7e(kFreezeSome) = g_freeze[0];
    *wram7e(kFreezeAll) = g_freeze[1];
    object_tasks_run(0);
    note("end");
    abort_game();
}
void arm_freeze() {
    system_task_start(0, 0, 0);
    for (int k : {0, 1, 2, 49, 50, 51, 52}) put_object(k, kObjSleeping, 9, 5, 0x80);
}

TEST_F(TaskRunTest, TheFreezeFlagsLetOnlyTheirSlotsRun) {
    struct Case {
        uint8_t some, all;
        std::vector<std::string> slots;
    } const cases[] = {
        {0, 0, tokens({"0", "1", "2", "49", "50", "51", "52", "end"})},
        // $1F95 set, $1F96 clear: slot 1 does not run, slot 52 does.
        {1, 0, tokens({"0", "50", "51", "52", "end"})},
        // $1F96 set: slot 1 runs, slot 52 does not.
        {0, 1, tokens({"0", "1", "50", "51", "end"})},
        {1, 1, tokens({"0", "1", "50", "51", "end"})},
    };
    for (const Case& c : cases) {
        task_log().clear();
        test_program().arm = arm_freeze;
        test_program().bodies[0] = freeze_body;
        test_program().types[9].frame = note_slot;
        g_freeze[0] = c.some, g_freeze[1] = c.all;
        run(0);
        std::vector<std::string> expected = c.slots;
        expected.push_back("back");
        EXPECT_EQ(task_log(), expected) << int{c.some} << " " << int{c.all};
    }
}

// Task 1 starts (noting "S"), ends with wait (0); task 0 arms it again every
// other frame: each time it starts afresh from its beginning.
int g_frame = 0;
void rearm_body() {
    for (;;) {
        ++g_frame;
        if (g_frame % 2 == 1) system_task_start(4, 0, 24);
        system_task_wait(1, 1);
    }
}
void ending_body() {
    note("S");
    note(std::to_string(*system_task_slot(1)));  // running: 8
    system_task_wait(0, 77);
    note("never");
}

TEST_F(TaskRunTest, AnEndedTaskIsFreeAndStartsAfreshWhenArmedAgain) {
    g_frame = 0;
    test_program().arm = [] { system_task_start(0, 0, 0); };
    test_program().bodies[0] = rearm_body;
    test_program().bodies[1] = ending_body;
    test_program().frame_work = [] { note("slot1=" + std::to_string(*system_task_slot(1))); };
    run(4);
    EXPECT_EQ(task_log(), tokens({"S", "8", "slot1=0", "F1", "slot1=0", "F2", "S", "8", "slot1=0", "F3", "slot1=0",
                                  "F4", "back"}));
}

// Task 0 sleeps long; task 1 makes it ready and sets the rescan flag; task 2
// is ready beside them: the scan starts again from slot 0, so task 0 runs
// before task 2.
void long_sleeper() {
    for (;;) {
        note("T0");
        system_task_wait(1, 100);
    }
}
void waker() {
    for (;;) {
        note("T1");
        *system_task_slot(0) = kTaskReady;
        *wram7e(kRescanFlag) = 1;
        system_task_wait(1, 1);
    }
}
void third() {
    for (;;) {
        note("T2");
        system_task_wait(1, 1);
    }
}

TEST_F(TaskRunTest, TheRescanFlagStartsTheScanAgainFromSlotZero) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        system_task_start(4, 0, 24);
        system_task_start(8, 0, 48);
    };
    test_program().bodies[0] = long_sleeper;
    test_program().bodies[1] = waker;
    test_program().bodies[2] = third;
    run(2);
    // Frame 1: the three start in order; task 1's rescan puts task 0 (made
    // ready) before task 2 again. Frame 2 the same from task 1 on.
    EXPECT_EQ(task_log(), tokens({"T0", "T1", "T0", "T2", "F1", "T1", "T0", "T2", "F2", "back"}));
}

// A routine written into a sleeping object's resume reference: at its next
// resumption the task starts afresh there, and what it was doing is dropped.
void sleeper_start() {
    note("S+");
    for (;;) {
        object_task_wait(1, 2);
        note("S");
    }
}
void redirected() {
    note("R+");
    for (;;) {
        object_task_wait(0, 0);
        note("R");
    }
}
void redirect_body() {
    for (int frame = 1;; ++frame) {
        object_tasks_run(0);
        if (frame == 1) wr24(object_slot(5) + kObjResume, reference_of(redirected));
        system_task_wait(1, 1);
    }
}

TEST_F(TaskRunTest, AResumeReferenceWrittenWhileAnObjectSleepsStartsItAfreshThere) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        put_object(5, kObjFirstStart, 7);
    };
    test_program().bodies[0] = redirect_body;
    test_program().types[7].start = sleeper_start;
    run(4);
    EXPECT_EQ(task_log(), tokens({"S+", "F1", "F2", "R+", "F3", "R", "F4", "back"}));
}

// abort_game from an object task, a system task or the frame step: the run
// ends and main's call of run_game returns; nothing after the abort runs.
TEST_F(TaskRunTest, AbortGameFromAnyStackEndsTheRun) {
    struct Case {
        const char* where;
        void (*arm)();
    } const cases[] = {
        {"object task",
         [] {
             system_task_start(0, 0, 0);
             put_object(0, kObjFirstStart, 1);
         }},
        {"system task", [] { system_task_start(4, 0, 0); }},
        {"frame step", [] { system_task_start(8, 0, 0); }},
    };
    for (const Case& c : cases) {
        task_log().clear();
        TestProgram& p = test_program();
        p.arm = c.arm;
        p.bodies[0] = [] {
            for (;;) {
                object_tasks_run(0);
                system_task_wait(1, 1);
            }
        };
        p.bodies[1] = [] {
            note("abort");
            abort_game();
        };
        p.bodies[2] = [] {
            for (;;) system_task_wait(1, 1);
        };
        p.types[1].start = [] {
            note("abort");
            abort_game();
        };
        p.frame_end = [] {
            ++frames_run();
            note("F" + std::to_string(frames_run()));
            if (frames_run() == 2) {
                note("abort");
                abort_game();
            }
        };
        frames_run() = 0;
        run(0);
        const std::vector<std::string> expected =
            std::string(c.where) == "frame step" ? tokens({"F1", "F2", "abort", "back"}) : tokens({"abort", "back"});
        EXPECT_EQ(task_log(), expected) << c.where;
        EXPECT_FALSE(run_in_progress()) << c.where;
    }
}


// An object task that points d elsewhere before it waits still sleeps in its
// own slot; a start routine that returns ends the pass (the next slots run in
// the next frame); a slot found running with nothing to resume lets the pass
// go on.
void wanders_then_waits() {
    note("W+");
    *reg_d = static_cast<uint16_t>(object_slot_address(40));
    object_task_wait(1, 2);
    note("W");
    for (;;) object_task_wait(0, 0);
}
void returns_at_once() { note("R"); }
void pass_each_frame() {
    for (;;) {
        object_tasks_run(0);
        note("sleep " + std::to_string(object_slot(4)[kObjState]) + "/" + std::to_string(object_slot(40)[kObjState]));
        system_task_wait(1, 1);
    }
}

TEST_F(TaskRunTest, AnObjectSleepsInItsOwnSlotAndAReturningStartEndsThePass) {
    TestProgram& p = test_program();
    p.arm = [] {
        system_task_start(0, 0, 0);
        put_object(4, kObjFirstStart, 5);
        put_object(6, kObjFirstStart, 6);
        put_object(7, kObjRunning, 8, 0, 0x80);  // running, but its task was never started
    };
    p.bodies[0] = pass_each_frame;
    p.types[5].start = wanders_then_waits;
    p.types[6].start = returns_at_once;
    p.types[8].frame = [] { note("H7"); };
    run(3);
    // W sleeps two frames in slot 4 (slot 40 stays free) and wakes in pass 3.
    EXPECT_EQ(task_log(), tokens({"W+", "R", "sleep 1/0", "F1", "H7", "sleep 1/0", "F2", "W", "H7", "sleep 1/0",
                                  "F3", "back"}));
}

// An arming whose offset names no slot arms nothing.
TEST_F(TaskRunTest, AnArmingOfNoSlotArmsNothing) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        for (uint32_t offset : {12u, 168u, 240u}) system_task_start(4, 0, offset);
        note(std::to_string(*wram7e(kSystemTaskSlots + 12)) + " " + std::to_string(*wram7e(kSystemTaskSlots + 168)));
    };
    test_program().bodies[0] = [] {
        for (;;) system_task_wait(1, 1);
    };
    test_program().bodies[1] = [] { note("never"); };
    run(2);
    EXPECT_EQ(task_log(), tokens({"0 0", "F1", "F2", "back"}));
}

}  // namespace
}  // namespace morevant::test
