// User-level contexts: they run inside the thread that switches to them (its
// kernel calls block that thread), resume where they stood, restart afresh,
// stay dead once abandoned, hand what ended them to the thread, give every
// stack back, and come back to a mark from any of the thread's contexts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/kernel/contexts.h"
#include "console/kernel/contexts_testhooks.h"
#include "console/kernel/kernel.h"
#include "testing/harness/run_console.h"
#include "testing/harness/stack_overrun.h"

namespace {

using console::context_create;
using console::context_switch;
using console::kOwnContext;

std::vector<std::string> g_log;
int g_ids[4];

void log(const std::string& s) { g_log.push_back(s); }

std::string state_of(int id) {
    for (const auto& c : console::test::contexts())
        if (c.id == id) return c.state;
    return "none";
}

// A context that counts its turns in a local: each switch back resumes it
// where it stood, with its frame intact.
void counter(void* arg) {
    const char* name = static_cast<const char*>(arg);
    for (int turn = 1;; ++turn) {
        log(std::string(name) + std::to_string(turn));
        context_switch(kOwnContext);
    }
}

TEST(Contexts, ResumeWhereTheyStoodAndRestartAfresh) {
    g_log.clear();
    harness::run_console([] {
        const int a = context_create("a", counter, const_cast<char*>("a"));
        const int b = context_create("b", counter, const_cast<char*>("b"));
        ASSERT_GT(a, 0);
        ASSERT_GT(b, a);
        EXPECT_EQ(state_of(a), "ready");
        context_switch(a);
        context_switch(b);
        context_switch(a);
        EXPECT_EQ(state_of(a), "suspended");
        EXPECT_EQ(console::context_restart(a, counter, const_cast<char*>("A")), 0);
        EXPECT_EQ(state_of(a), "ready");
        context_switch(a);
        context_switch(b);
        EXPECT_EQ(console::context_current(), kOwnContext);
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"a1", "b1", "a2", "A1", "b2"}));
}

TEST(Contexts, ARenewedContextIsTheSameOneRestartedOrANewOne) {
    g_log.clear();
    int kept = 0, renewed = 0, made = 0, second_run = 0;
    harness::run_console([&] {
        kept = console::context_renew(-1, "a", counter, const_cast<char*>("a"));
        context_switch(kept);
        context_switch(kept);
        renewed = console::context_renew(kept, "a", counter, const_cast<char*>("A"));
        context_switch(renewed);
        made = console::context_renew(kept + 1000, "b", counter, const_cast<char*>("b"));
        context_switch(made);
    });
    // A context of an earlier run is unknown to this one.
    harness::run_console([&] { second_run = console::context_renew(kept, "a", counter, const_cast<char*>("a")); });
    EXPECT_GT(kept, 0);
    EXPECT_EQ(renewed, kept);
    EXPECT_GT(made, kept);
    EXPECT_GT(second_run, 0);
    EXPECT_NE(second_run, kept);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a1", "a2", "A1", "b1"}));
}

// The context's kernel calls block the thread it runs in: other threads run
// meanwhile, and the thread comes back on the context.
int other_thread(uint32_t, void*) {
    log("other runs");
    return 0;
}

void delaying(void*) {
    log("context is thread " + std::to_string(console::GetThreadId()));
    const int id = console::CreateThread("other", other_thread, 40, 0x4000);
    console::StartThread(id);  // lower priority than user_main: waits for it to block
    console::DelayThread(1000);
    log("context after its delay");
    context_switch(kOwnContext);
}

TEST(Contexts, RunInsideTheSwitchingThreadAndBlockItInKernelCalls) {
    g_log.clear();
    int main_id = 0;
    harness::run_console([&] {
        main_id = console::GetThreadId();
        context_switch(context_create("delaying", delaying, nullptr));
        log("own context");
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"context is thread " + std::to_string(main_id), "other runs",
                                               "context after its delay", "own context"}));
}

// The calls refused, each with the state that refuses it.
int foreign_context = 0;
int foreign_thread(uint32_t, void*) {
    foreign_context = context_create("foreign", counter, const_cast<char*>("f"));
    console::SleepThread();
    return 0;
}

int g_handler_result = 0;
void handler_switches(int, void*) { g_handler_result = context_switch(kOwnContext); }

TEST(Contexts, CallsTheirStateForbidsAreRefused) {
    harness::run_console([] {
        const int t = console::CreateThread("foreign", foreign_thread, 20, 0x4000);
        console::StartThread(t);
        const int a = context_create("a", counter, const_cast<char*>("a"));
        struct Case {
            const char* what;
            int result;
            int expected;
        };
        const Case cases[] = {
            {"switch to an unknown id", context_switch(999999), console::kErrorUnknownContext},
            {"switch to another thread's context", context_switch(foreign_context), console::kErrorUnknownContext},
            {"leave the own context", console::context_leave(a), console::kErrorContextState},
            {"abandon the own context", console::context_abandon(kOwnContext), console::kErrorContextState},
            {"restart the own context", console::context_restart(kOwnContext, counter, nullptr),
             console::kErrorContextState},
            {"delete the own context", console::context_delete(kOwnContext), console::kErrorContextState},
            {"create without an entry", context_create("x", nullptr, nullptr), console::kErrorInvalidArgument},
            {"switch to the running context", context_switch(kOwnContext), 0},
            {"abandon a ready context", console::context_abandon(a), 0},
            {"switch to an abandoned one", context_switch(a), console::kErrorContextState},
        };
        for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
        console::RegisterSubIntrHandler(console::kVblankInterrupt, 3, handler_switches, nullptr);
        console::EnableSubIntr(console::kVblankInterrupt, 3);
        console::WaitForInterrupt();
        EXPECT_EQ(g_handler_result, console::kErrorIllegalContext) << "from an interrupt handler";
        console::ReleaseSubIntrHandler(console::kVblankInterrupt, 3);
    });
}

// Abandoned contexts are never resumed and count out of the live ones; a
// restart brings one back. A long run of restarts of the running context and
// of abandoned ones keeps the pool level.
void restarts_itself(void* arg) {
    int& left = *static_cast<int*>(arg);
    char frame[512];
    frame[0] = static_cast<char>(left);
    asm volatile("" : : "r"(frame) : "memory");  // a frame that a restart on the same stack would pile up
    if (--left > 0) console::context_restart(console::context_current(), restarts_itself, arg);
    context_switch(kOwnContext);
    ADD_FAILURE() << "an abandoned context was resumed";
}

TEST(Contexts, AbandonedStayDeadAndRestartsKeepThePoolLevel) {
    size_t before = 0, during = 0, after = 0;
    int live_after_abandon = -1;
    std::vector<uint32_t> high_water;
    harness::run_console([&] {
        before = console::test::stack_pool_bytes_in_use();
        int ids[3];
        int left[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) ids[i] = context_create("r", restarts_itself, &left[i]);
        const size_t with_three = console::test::stack_pool_bytes_in_use();
        for (int round = 0; round < 200; ++round) {
            for (int i = 0; i < 3; ++i) {
                left[i] = 5;
                EXPECT_EQ(context_switch(ids[i]), 0);
                EXPECT_EQ(left[i], 0);
            }
            EXPECT_EQ(console::context_abandon(ids[1]), 0);
            EXPECT_EQ(context_switch(ids[1]), console::kErrorContextState);
            live_after_abandon = console::test::live_contexts();
            for (int i = 0; i < 3; ++i) console::context_restart(ids[i], restarts_itself, &left[i]);
        }
        during = console::test::stack_pool_bytes_in_use() - with_three;
        for (const auto& c : console::test::contexts()) high_water.push_back(c.high_water);
    });
    harness::run_console([&] { after = console::test::stack_pool_bytes_in_use(); });
    EXPECT_EQ(live_after_abandon, 2);
    EXPECT_EQ(during, 0u) << "1000 restarts of running contexts took no stack for good";
    EXPECT_EQ(after, before) << "the run gave every stack back";
    ASSERT_EQ(high_water.size(), 3u);
    for (uint32_t h : high_water) {
        EXPECT_GT(h, 512u);
        EXPECT_LT(h, 16u * 1024) << "restarts did not pile frames up";
    }
}

// What ends a context goes on in the thread's own context: an exit of the
// thread ends it with its status; a run that ends while a context waits in
// the kernel unwinds and gives its stack back.
void exits_thread(void*) { console::ExitThread(7); }

int thread_with_context(uint32_t, void*) {
    context_switch(context_create("exits", exits_thread, nullptr));
    ADD_FAILURE() << "the thread went on after its exit";
    return 0;
}

void waits_for_ever(void*) {
    log("waiting");
    console::SleepThread();
}

TEST(Contexts, WhatEndsAContextGoesOnInTheThread) {
    g_log.clear();
    int status = 0;
    harness::run_console([&] {
        const int t = console::CreateThread("with context", thread_with_context, 20, 0x4000);
        console::StartThread(t);
        status = console::WaitThreadEnd(t);
    });
    EXPECT_EQ(status, 7);

    size_t before = 0;
    harness::run_console([&] { before = console::test::stack_pool_bytes_in_use(); });
    console::RunConfig c = harness::test_config();
    c.frames = 3;
    const console::RunResult r = harness::run_console(c, [] {
        context_switch(context_create("waits", waits_for_ever, nullptr));
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone);
    EXPECT_EQ(g_log, std::vector<std::string>{"waiting"});
    harness::run_console([&] { EXPECT_EQ(console::test::stack_pool_bytes_in_use(), before); });
}

void returns(void*) {}

TEST(Contexts, AnEntryThatReturnsEndsTheRunNamingIt) {
    const console::RunResult r = harness::run_console([] { context_switch(context_create("short", returns, nullptr)); });
    EXPECT_EQ(r.end, console::RunEnd::Fatal);
    EXPECT_NE(r.message.find("fibre \"short\" returned from its entry"), std::string::npos) << r.message;
}

// Marks: a jump from another context makes the marked call return its value
// in the mark's context; the jumper is abandoned, the other contexts stay
// resumable (a restart that lets them run once more); an exit abandons them.
console::ContextMark g_mark;

void jumper(void* arg) {
    log("jumper");
    const bool exit = arg != nullptr;
    if (exit)
        console::context_exit(g_mark, 5);
    else
        console::context_jump(g_mark, 3);
}

void marked_body(void*) {
    context_switch(g_ids[0]);  // the counter takes a turn and comes back
    context_switch(g_ids[1]);  // the jumper never comes back
    ADD_FAILURE() << "the marked call went on after the jump";
}

TEST(Contexts, JumpsToAMarkComeBackFromAnyContext) {
    struct Case {
        bool exit;
        int value;
        const char* counter_after;
    };
    for (const Case& c : {Case{false, 3, "suspended"}, Case{true, 5, "abandoned"}}) {
        g_log.clear();
        harness::run_console([&] {
            g_ids[0] = context_create("counter", counter, const_cast<char*>("c"));
            g_ids[1] = context_create("jumper", jumper, c.exit ? g_ids : nullptr);
            EXPECT_EQ(console::context_call_marked(g_mark, [](void*) {}, nullptr), 0);
            EXPECT_EQ(console::context_call_marked(g_mark, marked_body, nullptr), c.value);
            EXPECT_EQ(console::context_current(), kOwnContext);
            EXPECT_EQ(state_of(g_ids[1]), "abandoned");
            EXPECT_EQ(state_of(g_ids[0]), c.counter_after);
            if (!c.exit) context_switch(g_ids[0]);  // still resumable
        });
        const std::vector<std::string> expected =
            c.exit ? std::vector<std::string>{"c1", "jumper"} : std::vector<std::string>{"c1", "jumper", "c2"};
        EXPECT_EQ(g_log, expected) << (c.exit ? "exit" : "jump");
    }
}

TEST(Contexts, AJumpToAMarkNotSetEndsTheRun) {
    const console::RunResult r = harness::run_console([] {
        console::context_call_marked(g_mark, [](void*) {}, nullptr);  // set, then no longer
        context_switch(context_create("late", [](void*) { console::context_jump(g_mark, 1); }, nullptr));
    });
    EXPECT_EQ(r.end, console::RunEnd::Fatal);
    EXPECT_NE(r.message.find("the mark is not set"), std::string::npos) << r.message;
}

// The wait for an interrupt returns once the next vertical blank's handlers
// have run: a loop polling what a handler raises ends one blank at a time.
int g_ticks = 0;
void ticker(int, void*) { ++g_ticks; }

TEST(Contexts, TheWaitForAnInterruptEndsAPollOnAHandlersCounter) {
    harness::run_console([] {
        g_ticks = 0;
        console::RegisterSubIntrHandler(console::kVblankInterrupt, 2, ticker, nullptr);
        console::EnableSubIntr(console::kVblankInterrupt, 2);
        int polls = 0;
        while (g_ticks < 3) {
            EXPECT_EQ(console::WaitForInterrupt(), 0);
            ++polls;
        }
        EXPECT_EQ(polls, 3);
        console::ReleaseSubIntrHandler(console::kVblankInterrupt, 2);
    });
}

// A guard-page hit stops the program with a line naming the fibre.
TEST(ContextsDeathTest, AStackOverflowNamesTheFibre) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(harness::run_console([] {
        context_switch(context_create("deep one", [](void*) { harness::overrun_stack(); }, nullptr));
    }), "stack overflow: fibre \"deep one\" of thread \"user_main\" ran past the bottom of its [0-9]+ KB stack");
}

}  // namespace
