// Hooks through which tests steer the console: timed events, injected
// callbacks and failures, views of kernel state, and the switch of every
// console log kept for tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace console::test {

// The console's logs for tests (the switch trace, callback runs, power calls,
// graphics commands, audio writes and the audio capture, mixer voices, the
// music decoder's calls, file reads, drive calls, font glyphs, dialogs and
// save-data requests) are kept only while a test asks for them: every run
// starts with them off. On clears them (the audio capture excepted: it is the
// channels' sound from console time 0) and keeps them from then on; off stops
// keeping them, and what was kept can still be read. ge_log, trace_switches
// and audio_capture switch one log alone.
void keep_logs(bool on);
struct LogSize {
    std::string name;
    size_t entries;
};
// Every log and the entries it holds now.
std::vector<LogSize> log_sizes();

// Runs fn between console threads once the clock reaches the time or vertical
// blank (counted from the start of the run). fn may call the hooks below and
// non-blocking kernel calls.
void at_time(uint64_t at_us, std::function<void()> fn);
void at_vblank(uint32_t vblank, std::function<void()> fn);

// Home-menu exit request: notifies the registered exit callback.
void request_exit();
// A power word for the registered power callbacks.
void power_event(uint32_t word);

// Thread creation fails (with kErrorInjected) for a thread of this name, or
// for the k-th CreateThread of the run (counted from 1).
void fail_create_thread(const std::string& name);
void fail_create_thread_call(int k);
// The clock read fails on the next `count` calls.
void fail_clock_reads(int count);
// LoadExec returns kErrorLoadExecRefused on its next call instead of ending the run.
void refuse_next_load_exec();
// Module loads or starts of this path fail.
void fail_module_load(const std::string& path);
void fail_module_start(const std::string& path);

struct ThreadInfo {
    int id;
    std::string name;
    int priority;
    std::string state;      // "dormant", "ready", "running", "waiting", "ended"
    int wakeup_count;
    uint32_t stack_size;
};
std::vector<ThreadInfo> threads();

// Whether a handler is registered for that sub-interrupt of the vertical blank.
bool vblank_handler_registered(int sub);

// Names of the threads in the order they were given the processor, as far as
// the trace reaches (enabled with trace_switches(true)).
void trace_switches(bool on);
std::vector<std::string> switch_trace();

// Log of callback runs: callback name and the name of the thread it ran on.
struct CallbackRun {
    std::string callback;
    std::string thread;
    int arg;
};
std::vector<CallbackRun> callback_runs();

// Modules loaded in this run, in order, with their text partitions.
struct ModuleLoad {
    std::string path;
    int partition;
    bool started;
};
std::vector<ModuleLoad> module_loads();

// Power calls recorded (Lock, Unlock, Tick), e.g. "lock 0".
std::vector<std::string> power_calls();

}  // namespace console::test
