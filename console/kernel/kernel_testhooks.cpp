// The kernel's test hooks, the logs it keeps for tests, and the one switch of
// every console log (each service's log is listed here; services.h declares
// them).
#include "console/kernel/kernel_testhooks.h"

#include <iterator>

#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"

namespace console::internal {

// Its two functions fetch kernel() when they are called, so building this object at start-up
// touches no kernel state. Switching on empties the trace first; switching off only stops
// recording, so the entries stay readable. trace_switches differs there: it empties the trace both
// ways.
const TestLog kSwitchTraceLog{"kernel switch trace",
                              [](bool on) {
                                  Kernel& k = kernel();
                                  Lock lock(k.mutex);
                                  if (on) k.switch_trace.clear();
                                  k.trace = on;
                              },
                              [] {
                                  Kernel& k = kernel();
                                  Lock lock(k.mutex);
                                  return k.switch_trace.size();
                              }};

// Same contract as the switch trace: on starts from an empty log, off leaves the kept runs for
// callback_runs to return.
const TestLog kCallbackRunLog{"kernel callback runs",
                              [](bool on) {
                                  Kernel& k = kernel();
                                  Lock lock(k.mutex);
                                  if (on) k.callback_runs.clear();
                                  k.keep_callback_runs = on;
                              },
                              [] {
                                  Kernel& k = kernel();
                                  Lock lock(k.mutex);
                                  return k.callback_runs.size();
                              }};

namespace {

// keep_logs and log_sizes both walk this table, so a log left out is neither switched nor
// reported, and its order is the order of log_sizes. Only addresses are taken here, so the logs
// defined in other source files need not be constructed before it.
const TestLog* const kLogs[] = {
    &kSwitchTraceLog,  &kCallbackRunLog, &kPowerCallLog,    &kGraphicsCommandLog, &kAudioWriteLog,
    &kAudioCaptureLog, &kMixerVoiceLog,  &kMusicDecoderLog, &kFileReadLog,        &kDriveCallLog,
    &kFontGlyphLog,    &kDialogLog,      &kSaveDataRequestLog, &kNetLog,
};

}  // namespace
}  // namespace console::internal

namespace console::test {

using namespace console::internal;

// Asking for on twice empties the kernel's two logs again, so entries kept between the two calls
// are lost.
void keep_logs(bool on) {
    for (const TestLog* log : kLogs) log->keep(on);
}

std::vector<LogSize> log_sizes() {
    std::vector<LogSize> out;
    out.reserve(std::size(kLogs));
    for (const TestLog* log : kLogs) out.push_back({log->name, log->size()});
    return out;
}

void at_time(uint64_t at_us, std::function<void()> fn) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    // The multimap takes several events for one time and holds them in the order they were added.
    k.events.emplace(at_us * kUnitsPerMicrosecond, TimedEvent{std::move(fn)});
}

void at_vblank(uint32_t n, std::function<void()> fn) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    // Just after the vertical blank's handlers.
    k.events.emplace(static_cast<uint64_t>(n) * kUnitsPerVblank, TimedEvent{std::move(fn)});
}

void request_exit() { internal::request_home_exit(); }

void power_event(uint32_t word) { notify_power_callbacks(word); }

void fail_create_thread(const std::string& name) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    // Names add up over several calls, while fail_create_thread_call holds one number and a later
    // call replaces it.
    k.fail_thread_names.push_back(name);
}

void fail_create_thread_call(int n) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    k.fail_thread_call = n;
}

void fail_clock_reads(int count) { clock_fail_reads(count); }
void refuse_next_load_exec() { program_refuse_next_load_exec(); }
void fail_module_load(const std::string& path) { modules_fail_load(path); }
void fail_module_start(const std::string& path) { modules_fail_start(path); }

std::vector<ThreadInfo> threads() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    std::vector<ThreadInfo> out;
    // Walks the thread table in ascending id. The size reported is that of the pool stack, not
    // requested_stack: stack_pool_take raises it to kStackMinimum and rounds up to whole pages, so
    // 200000 becomes 200704.
    for (auto& [id, t] : k.threads)
        out.push_back({id, t->name, t->priority, thread_state_name(t->state), t->wakeups,
                       static_cast<uint32_t>(t->stack.size)});
    return out;
}

bool vblank_handler_registered(int sub) {
    // The range check must precede the lookup, as vblank_handlers has 32 slots. A registered
    // handler counts even while it is disabled.
    if (sub < 0 || sub >= 32) return false;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.vblank_handlers[sub].handler != nullptr;
}

void trace_switches(bool on) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    k.trace = on;
    // Cleared on off as well, so read switch_trace() before switching off.
    k.switch_trace.clear();
}

std::vector<std::string> switch_trace() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    // Returns a copy, which later switches do not change.
    return k.switch_trace;
}

std::vector<CallbackRun> callback_runs() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    std::vector<CallbackRun> out;
    // Filled by position, so the field order of CallbackRun must match this list.
    for (const CallbackRecord& r : k.callback_runs) out.push_back({r.callback, r.thread, r.arg});
    return out;
}

std::vector<ModuleLoad> module_loads() {
    std::vector<ModuleLoad> out;
    for (const ModuleRecord& m : modules_loaded()) out.push_back({m.path, m.partition, m.started});
    return out;
}

std::vector<std::string> power_calls() { return power_calls_kept(); }

}  // namespace console::test
