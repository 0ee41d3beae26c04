// One module's program run headless in this process, as the program runs it:
// on the test disc the build made, with no pad input and screenshots off, for
// a budget of vertical blanks. The module benchmarks time these runs and report
// frames (vertical blanks) per host second and the peak resident memory of the
// process.
#pragma once
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "console/host/module_entry.h"
#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/run_console.h"

namespace bench {

// Runs the linked module (`name` is its program's name, argv[0]) for `frames`
// vertical blanks once an iteration; with `pad_script`, that script's input;
// `before_main`, when given, runs on the console's first thread just before the
// module's main (a benchmark's own watcher thread starts there).
inline void module_run(benchmark::State& state, const char* name, int64_t frames_per_run,
                       const std::string& pad_script = {}, const std::function<void()>& before_main = {}) {
    const std::string out = harness::temp_dir(std::string(name) + "-bench");
    console::RunConfig c;
    c.disc_dir = std::getenv("SHELF_TEST_DISC") != nullptr ? harness::test_disc_dir() : build_paths::test_disc;
    c.memstick_dir = out + "/ms";
    c.host_dir = out + "/host";
    c.out_dir = out + "/frames";
    c.frames = frames_per_run;
    c.pad_script = pad_script;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(c.memstick_dir);
        std::filesystem::create_directories(c.host_dir);
        state.ResumeTiming();
        const console::RunResult r = harness::run_console(c, [name, &before_main] {
            if (before_main) before_main();
            std::string program = name;
            char* argv[] = {program.data(), nullptr};
            module_main(1, argv);
        });
        if (r.end != console::RunEnd::FramesDone) {
            state.SkipWithError(("the program ended before its frame budget: " + r.message).c_str());
            break;
        }
        frames += r.vblanks;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(out);
}

}  // namespace bench
