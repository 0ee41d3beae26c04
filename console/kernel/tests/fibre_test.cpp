// Console threads as fibres on one host thread: the C++ exception state stays
// with the thread that owns it across switches, and runs one after another
// give back every stack of the threads they leave blocked.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "testing/harness/run_console.h"

namespace {

std::vector<std::string> g_log;

std::string current_what() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        return e.what();
    }
}

int catcher(uint32_t, void*) {
    try {
        throw std::logic_error("high");
    } catch (const std::exception&) {
        console::SleepThread();  // blocked inside its handler; user_main ends its own meanwhile
        g_log.push_back("high sees " + current_what());
    }
    g_log.push_back("high done");
    return 0;
}

TEST(Fibre, ExceptionBeingHandledStaysWithItsThreadAcrossSwitches) {
    g_log.clear();
    harness::run_console([] {
        const int id = console::CreateThread("catcher", catcher, 20, 0x4000);
        try {
            throw std::runtime_error("main");
        } catch (const std::exception&) {
            console::StartThread(id);  // outranks user_main: runs until it sleeps in its handler
            g_log.push_back("main sees " + current_what());
            EXPECT_EQ(std::uncaught_exceptions(), 0);
        }
        console::WakeupThread(id);
        EXPECT_EQ(console::WaitThreadEnd(id), 0);
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"main sees main", "high sees high", "high done"}));
}

struct CUnwindProbe {
    ~CUnwindProbe() {
        // Unwinding: a blocking call is refused, and only this thread sees an
        // exception in flight.
        g_log.push_back("probe sleep " + std::to_string(console::SleepThread()));
        g_log.push_back("probe in flight " + std::to_string(std::uncaught_exceptions()));
    }
};

int probed(uint32_t, void*) {
    CUnwindProbe probe;
    console::SleepThread();
    return 0;
}

TEST(Fibre, TerminatedThreadUnwindsAloneAndItsCallerGoesOn) {
    g_log.clear();
    harness::run_console([] {
        const int id = console::CreateThread("probed", probed, 20, 0x4000);
        console::StartThread(id);
        EXPECT_EQ(console::TerminateThread(id), 0);
        g_log.push_back("main in flight " + std::to_string(std::uncaught_exceptions()));
        console::DelayThread(100);
        g_log.push_back("main delayed");
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"probe sleep " + std::to_string(console::kErrorIllegalContext),
                                               "probe in flight 1", "main in flight 0", "main delayed"}));
}

int sleeper(uint32_t, void*) { return console::SleepThread(); }

TEST(Fibre, RunsOneAfterAnotherGiveBackTheStacksOfThreadsLeftBlocked) {
    // Each run leaves 16 threads of 128 KiB asleep: the pool holds fewer than
    // 16 x 5 of them, so a run that kept its stacks would starve the next.
    for (int run = 0; run < 5; ++run) {
        int started = 0;
        auto r = harness::run_console([&started] {
            for (int i = 0; i < 16; ++i) {
                const int id = console::CreateThread("sleeper", sleeper, 40, 128 * 1024);
                if (id > 0 && console::StartThread(id) == 0) ++started;
            }
            console::DelayThread(1000);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
        EXPECT_EQ(started, 16) << "run " << run;
    }
}

}  // namespace
