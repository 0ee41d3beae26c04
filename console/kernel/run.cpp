// One console run: set-up of every service, "user_main" with the module's
// entry, the console threads run as fibres on the calling host thread until
// the run ends, and the teardown that unwinds every console thread one at a
// time.
#include "console/kernel/run.h"

#include <sys/stat.h>

#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "console/graphics/display.h"
#include "console/host/backend.h"
#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/memory.h"

namespace console::internal {

namespace {
// The run's configuration, built on first use: a module's static objects read
// the clock (and with it the start time) before any run has begun, at a time
// when a namespace-scope object of this file may not have been built yet.
RunConfig& config_storage() {
    static RunConfig c;
    return c;
}
host::CBackend* g_backend = nullptr;
ProgramStartRecord g_program_start;
std::vector<std::string> g_arg_strings;
std::vector<char*> g_argv;
}  // namespace

const RunConfig& config() { return config_storage(); }
// Between runs (after a test's own back end is gone), the default back end.
host::CBackend& backend() { return g_backend != nullptr ? *g_backend : host::backend_for(RunConfig{}); }
ProgramStartRecord& program_start_record() { return g_program_start; }

void request_end_locked(RunEnd end, int exit_code, const std::string& message) {
    Kernel& k = kernel();
    if (k.ending) return;
    k.ending = true;
    k.result.end = end;
    k.result.exit_code = exit_code;
    k.result.message = message;
}

void request_end(RunEnd end, int exit_code, const std::string& message) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    request_end_locked(end, exit_code, message);
}

bool run_ending() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.ending;
}

void end_run(RunEnd end, int exit_code, const std::string& message) {
    request_end(end, exit_code, message);
    throw ThreadUnwind{};
}

void kernel_reset() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    k.threads.clear();
    k.graveyard.clear();
    k.next_id = 0x100;
    k.current = nullptr;
    k.dying = nullptr;
    k.user_main = nullptr;
    k.order_back = k.order_front = 0;
    k.in_interrupt = false;
    k.now = 0;
    k.vblanks = 0;
    k.user_main_last_run = 0;
    k.semas.clear();
    k.callbacks.clear();
    k.exit_callback = 0;
    k.exit_requested = false;
    for (auto& h : k.vblank_handlers) h = {};
    k.events.clear();
    contexts_release_all(k);
    k.ending = false;
    k.result = {};
    k.fail_thread_names.clear();
    k.fail_thread_call = 0;
    k.create_thread_calls = 0;
    k.trace = false;
    k.switch_trace.clear();
    k.keep_callback_runs = false;
    k.callback_runs.clear();
    k.real_time = false;
}

}  // namespace console::internal

namespace console {

using namespace internal;

std::string state_edram_path(const std::string& dir) { return dir + "/edram.bin"; }
std::string state_program_start_path(const std::string& dir) { return dir + "/program_start.txt"; }

namespace {

void load_edram(const RunConfig& c) {
    std::memset(edram(), 0, kEdramSize);
    std::memset(scratchpad(), 0, kScratchpadSize);
    if (c.state_dir.empty()) return;
    std::ifstream in(state_edram_path(c.state_dir), std::ios::binary);
    if (in) in.read(reinterpret_cast<char*>(edram()), kEdramSize);
}

void write_state(const RunConfig& c, const RunResult& r) {
    if (c.state_dir.empty()) return;
    mkdir(c.state_dir.c_str(), 0777);
    const std::string edram_file = state_edram_path(c.state_dir);
    const std::string start_file = state_program_start_path(c.state_dir);
    // Video memory survives a program start only while the display holds it.
    if (r.end == RunEnd::ProgramStart && display::hold_mode()) {
        std::ofstream out(edram_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(edram()), kEdramSize);
    } else {
        std::remove(edram_file.c_str());
    }
    if (r.end == RunEnd::ProgramStart) {
        std::ofstream out(start_file, std::ios::trunc);
        out << "path " << r.program_start.path << "\nargs ";
        if (!r.program_start.has_arguments) {
            out << "none";
        } else {
            char hex[3];
            for (uint8_t b : r.program_start.arguments) {
                std::snprintf(hex, sizeof hex, "%02x", b);
                out << hex;
            }
        }
        out << "\n";
    } else {
        std::remove(start_file.c_str());
    }
}

void split_arguments(const RunConfig& c) {
    g_arg_strings.clear();
    g_argv.clear();
    if (c.has_start_arguments) {
        const auto& b = c.start_arguments;
        size_t i = 0;
        while (i < b.size() && g_arg_strings.size() < 20) {
            size_t j = i;
            while (j < b.size() && b[j] != 0) ++j;
            g_arg_strings.emplace_back(reinterpret_cast<const char*>(b.data() + i), j - i);
            i = j + 1;
        }
    }
    for (auto& s : g_arg_strings) g_argv.push_back(s.data());
    g_argv.push_back(nullptr);
}

}  // namespace

bool read_program_start(const std::string& dir, ProgramStartRecord* out, std::string* error) {
    *out = {};
    if (error != nullptr) error->clear();
    std::ifstream in(state_program_start_path(dir));
    if (!in) return false;
    auto refuse = [&](const std::string& why) {
        *out = {};
        if (error != nullptr) *error = state_program_start_path(dir) + ": " + why;
        return false;
    };
    auto hex_digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("path ", 0) == 0) out->path = line.substr(5);
        if (line.rfind("args ", 0) == 0) {
            const std::string hex = line.substr(5);
            if (hex == "none") continue;
            // Two hex digits a byte; anything else is a damaged record, refused
            // whole rather than read in part.
            if (hex.size() % 2 != 0) return refuse("the argument bytes have an odd number of hex digits");
            out->has_arguments = true;
            for (size_t i = 0; i < hex.size(); i += 2) {
                const int hi = hex_digit(hex[i]), lo = hex_digit(hex[i + 1]);
                if (hi < 0 || lo < 0) return refuse("bad hex word \"" + hex.substr(i, 2) + "\" in the argument bytes");
                out->arguments.push_back(static_cast<uint8_t>(hi * 16 + lo));
            }
        }
    }
    return !out->path.empty();
}

// A console thread that loops without ever blocking keeps the virtual clock
// still, and nothing inside the console can end the run. The watchdog looks at
// it from a host thread of its own: when the kernel's progress count (every
// switch and every step of the clock) has not moved for
// RunConfig::watchdog_seconds of host time while a console thread runs, the
// program stops with a message naming the thread. A run whose watchdog_seconds
// is 0 has none, and no host thread but its own.
class Watchdog {
public:
    Watchdog() {
        if (config().watchdog_seconds > 0) thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    void watch() {
        Kernel& k = kernel();
        uint64_t last = k.progress.load(std::memory_order_relaxed);
        int still = 0;
        std::unique_lock<std::mutex> l(m_);
        while (!cv_.wait_for(l, std::chrono::seconds(1), [this] { return stop_; })) {
            const uint64_t now = k.progress.load(std::memory_order_relaxed);
            // The name stays valid while its thread runs without a switch.
            const char* name = k.running_name.load(std::memory_order_relaxed);
            still = now == last && name != nullptr ? still + 1 : 0;
            last = now;
            const int limit = static_cast<int>(config().watchdog_seconds);
            if (limit > 0 && still >= limit) {
                std::fprintf(stderr,
                             "console: watchdog: thread \"%s\" has run for %d s of host time without "
                             "waiting for anything; the console clock cannot move on\n",
                             name, limit);
                std::fflush(stderr);
                std::_Exit(kExitStall);
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;
};

RunResult run(const RunConfig& c, const ModuleEntry& entry) {
    map_console_memory();
    config_storage() = c;
    g_backend = &host::backend_for(c);
    g_program_start = {};
    debug_output_reset();
    kernel_reset();
    clock_reset();
    io_reset();
    pad_reset();
    audio_reset();
    savedata_reset();
    dialogs_reset();
    umd_reset();
    modules_reset();
    font_reset();
    net_reset();
    display_reset();
    power_reset();
    program_reset();
    load_edram(c);
    split_arguments(c);
    std::string backend_error;
    if (!g_backend->begin_run(c, &backend_error)) {
        // Nothing of the module runs: the run ends before "user_main" starts.
        request_end(RunEnd::BadOptions, kExitBadOptions, backend_error);
    }

    create_user_main([&entry] {
        return entry(static_cast<int>(g_argv.size() - 1), g_argv.data());
    });

    Kernel& k = kernel();
    Watchdog watchdog;
    {
        Lock lock(k.mutex);
        k.real_time = g_backend->clock_mode() == host::ClockMode::RealTime;
        k.host_start = std::chrono::steady_clock::now();
        // The console threads run as fibres on this host thread, from here
        // until the run ends and the last of them hands it back.
        k.host = Fibre{};
        k.running = &k.host;
        KThread* um = k.user_main;
        um->state = ThreadState::Running;
        k.current = um;
        switch_to(k, um->fibre, um);  // back here once the run is ending
        // Unwind every console thread that has a fibre, one at a time. A thread
        // that blocks again while it unwinds is handed the processor again.
        for (auto& [id, t] : k.threads) {
            for (int tries = 0; t->fibre_started && !t->fibre_done && tries < 16; ++tries) {
                t->terminate = true;
                t->state = ThreadState::Running;
                k.current = t.get();
                switch_to(k, active_fibre(*t), t.get());
            }
        }
        k.current = nullptr;
        for (auto& [id, t] : k.threads) {
            if (t->fibre_started && !t->fibre_done)
                fatal("thread \"%s\" did not unwind at the end of the run", t->name.c_str());
            t->fibre_started = false;
            stack_pool_give(t->stack);
            t->stack = {};
        }
        lock_free_graveyard(k);
        contexts_release_all(k);
        k.running = nullptr;
    }
    io_teardown();
    audio_teardown();
    net_teardown();
    g_backend->end_run();
    std::vector<std::string> wrote;
    g_backend->wrote(&wrote);
    savedata_written(&wrote);
    g_backend = nullptr;
    debug_output_teardown();

    RunResult r;
    {
        Lock lock(k.mutex);
        r = k.result;
        r.vblanks = k.vblanks;
        r.time_us = k.now / kUnitsPerMicrosecond;
        k.threads.clear();
    }
    r.program_start = g_program_start;
    r.wrote = std::move(wrote);
    write_state(c, r);
    return r;
}

}  // namespace console
