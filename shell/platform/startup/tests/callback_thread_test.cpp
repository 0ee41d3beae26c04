// The callback thread and its hold flag, the power state and the system
// modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/kernel/power.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using console::power::kHoldSwitch;
using console::power::kResumeComplete;
using console::power::kSuspending;

// The request arrives about 50 ms into the run and must sit unserviced for the whole 500 ms hold.
// The exit ends the run inside the last delay, so the lambda never returns when all is well; the
// results are therefore kept in variables outside it and checked after run_console.
TEST(CallbackThread, ExitRequestWaitsWhileCallbacksAreHeld) {
    uint64_t released_at = 0;
    bool ran_past_hold = false;
    auto r = harness::run_console([&] {
        console::test::keep_logs(true);
        callback_thread_start();
        console::DelayThread(50000);  // it registers its callbacks
        callbacks_hold();
        console::test::request_exit();
        console::DelayThread(500000);  // held: the exit is not serviced
        ran_past_hold = true;
        // Read before the release, so it is a true lower bound: an exit serviced during the hold
        // would end the run before this line.
        released_at = console::now_us();
        callbacks_release();
        console::DelayThread(500000);
        ADD_FAILURE() << "the exit request was not serviced after the hold";
    });
    EXPECT_TRUE(ran_past_hold);
    EXPECT_EQ(r.end, console::RunEnd::GameExit);
    EXPECT_GE(r.time_us, released_at);
    EXPECT_LE(r.time_us, released_at + 20000);  // within the next servicing window
    const auto runs = console::test::callback_runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().callback, "exit_game_CB");
    EXPECT_EQ(runs.back().thread, "callback_watch_Thread");
}

// A person who closes the window while the module is still starting: the
// exit asked for before the callback thread registered its exit callback is
// serviced once it has.
TEST(CallbackThread, AnExitAskedForBeforeTheCallbackIsRegisteredIsServicedAfter) {
    // Still false after the run if the exit ended it during the 100 ms in which no callback thread
    // exists.
    bool ran_on = false;
    auto r = harness::run_console([&] {
        console::test::keep_logs(true);
        console::test::request_exit();
        console::DelayThread(100000);
        ran_on = true;  // nothing to service it yet: the module goes on starting
        callback_thread_start();
        console::DelayThread(500000);
        ADD_FAILURE() << "the early exit request was lost";
    });
    EXPECT_TRUE(ran_on);
    EXPECT_EQ(r.end, console::RunEnd::GameExit);
    const auto runs = console::test::callback_runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().callback, "exit_game_CB");
}

// One power word and the values CPowerControl must hold once it is applied.
struct PowerStep {
    uint32_t word;
    uint8_t suspending, hold;
    int32_t battery;
};

TEST(CallbackThread, PowerWordsSetThePowerState) {
    // Applied in order, each row with the state it leaves.
    const PowerStep steps[] = {
        {kHoldSwitch | 50, 0, 1, 50},
        {40, 0, 0, 40},                                  // hold switch off again
        {kResumeComplete | kSuspending | 30, 1, 0, 30},  // both: suspending wins
        {kResumeComplete | 30, 0, 0, 30},
        {kSuspending | (1u << 31) | (1u << 12) | 5, 1, 0, 5},
    };
    harness::run_console([&] {
        callback_thread_start();
        console::DelayThread(50000);
        for (const PowerStep& s : steps) {
            SCOPED_TRACE(s.word);
            console::test::power_event(s.word);
            // Longer than the 20 ms servicing window the first test allows, so the word has been
            // applied before the state is read.
            console::DelayThread(30000);
            CPowerControl* p = CSharedInstance<CPowerControl>::Existing();
            // Returns from the lambda only, which ends the run before the null pointer is used.
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->suspending, s.suspending);
            EXPECT_EQ(p->holdSwitch, s.hold);
            EXPECT_EQ(p->battery, s.battery);
            EXPECT_EQ(power_is_suspended(), s.suspending);
            EXPECT_EQ(power_hold_switch_on(), s.hold);
        }
    });
}

TEST(CallbackThread, PowerLockIsNotCounted) {
    harness::run_console([] {
        console::test::keep_logs(true);
        callback_thread_start();
        console::DelayThread(50000);
        CPowerControl* p = CSharedInstance<CPowerControl>::Acquire();
        p->PowerUnLock();  // without a lock: nothing
        EXPECT_TRUE(console::test::power_calls().empty());
        p->PowerLock();
        // The power lock also holds the callbacks, so an exit request waits while it is in force.
        EXPECT_EQ(callbacks_held(), 1);
        p->PowerLock();  // does nothing
        // A single unlock undoes both locks. With a count, locked would still be 1 here and the
        // callbacks still held; the call log likewise shows one lock and one unlock for the two
        // PowerLock calls.
        p->PowerUnLock();
        EXPECT_EQ(callbacks_held(), 0);
        EXPECT_EQ(p->locked, 0);
        EXPECT_EQ(console::test::power_calls(), (std::vector<std::string>{"lock 0", "unlock 0"}));
        CSharedInstance<CPowerControl>::Release();
    });
}

// With no thread there is nothing to service the exit request, so the run ends by its entry
// returning after the 100 ms and not by a game exit. The start-up itself must survive the failure.
TEST(CallbackThread, CreationFailureLeavesTheModuleWithoutCallbacks) {
    auto r = harness::run_console([] {
        console::test::fail_create_thread("callback_watch_Thread");
        callback_thread_start();
        console::test::request_exit();
        console::DelayThread(100000);
        for (const auto& t : console::test::threads()) EXPECT_NE(t.name, "callback_watch_Thread");
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
}

// The loads are compared by index, so this fixes their order as well as their paths and
// partitions.
TEST(SystemModules, LoadsTheThreeModulesInOrderWithTheirPartitions) {
    harness::run_console([] {
        EXPECT_EQ(load_system_modules(), 0);
        const auto loads = console::test::module_loads();
        ASSERT_EQ(loads.size(), 3u);  // no font library without the lobby
        const char* paths[] = {"disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX",
                               "disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX",
                               "disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX"};
        const int partitions[] = {1, 1, 2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(loads[i].path, paths[i]);
            EXPECT_EQ(loads[i].partition, partitions[i]);
            EXPECT_TRUE(loads[i].started);
            EXPECT_GT(g_system_modules[i].moduleId, 0);
        }
    });
}

TEST(SystemModules, AFailedStartUnloadsAndStopsTheLoading) {
    harness::run_console([] {
        console::test::fail_module_start("disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX");
        EXPECT_EQ(load_system_modules(), -1);
        // The failure does not roll back what came before: the first module stays loaded and keeps
        // its id.
        EXPECT_GT(g_system_modules[0].moduleId, 0);
        EXPECT_LT(g_system_modules[1].moduleId, 0);
        EXPECT_EQ(g_system_modules[2].moduleId, -1);  // never tried
        const auto loads = console::test::module_loads();
        // The codec counts as a load because it failed only at its start; the third module adds no
        // entry since loading stopped there.
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_FALSE(loads[1].started);
    });
}

// The load fails on every attempt, so module_load_start's re-activation limit is what ends the
// loop. Without it the run would keep retrying for as long as the drive re-activates, and the
// entry would never return.
TEST(SystemModules, AFailingLoadGivesUpAfterAFewReactivations) {
    auto r = harness::run_console([] {
        console::test::fail_module_load("disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX");
        EXPECT_EQ(load_system_modules(), -1);
        EXPECT_LT(g_system_modules[0].moduleId, 0);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
}

}  // namespace
