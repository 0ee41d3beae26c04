// VANTREL headless through its attract cycle: from power-on through the title
// screen and its logo animation, the demo stage the program plays by itself
// on its recorded input until an enemy hits the ship, the high-score table and
// its demo, run in this process as `vantrel` runs it, on the test disc the
// build made, with no pad input and screenshots off. One iteration is one
// program run of kFrames vertical blanks. Figures: frames (vertical blanks)
// per host second, and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/host/module_entry.h"
#include "console/kernel/run.h"
#include "testing/harness/run_console.h"

namespace {

constexpr int64_t kFrames = 4000;  // the title's 640 frames, its demo, the table and its demo

void BM_VantrelAttract(benchmark::State& state) {
    const std::string out = harness::temp_dir("vantrel-bench");
    console::RunConfig c;
    c.disc_dir = std::getenv("SHELF_TEST_DISC") != nullptr ? harness::test_disc_dir() : SHELF_TEST_DISC_DIR;
    c.memstick_dir = out + "/ms";
    c.host_dir = out + "/host";
    c.out_dir = out + "/frames";
    c.frames = kFrames;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(c.memstick_dir);
        std::filesystem::create_directories(c.host_dir);
        state.ResumeTiming();
        const console::RunResult r = harness::run_console(c, [] {
            char name[] = "vantrel";
            char* argv[] = {name, nullptr};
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
BENCHMARK(BM_VantrelAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
