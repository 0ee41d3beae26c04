// The fake module headless: frames (vertical blanks) per host second of its
// whole program, from start-up through its two-second session to the return to
// the front end, run in this process as `fakegame` runs it (the test disc the
// build made, a fresh memory stick each run, no pad input), with screenshots
// off and with a screenshot every frame. One iteration is one program run.
// The frames-per-second counter is the figure; the run with screenshots is
// compared with the one without, in the same process.
//
// Allocations: operator new calls per frame in steady state, with screenshots
// off: the difference between runs stopped at two frame budgets inside the
// session, over the frames between them.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "console/host/module_entry.h"
#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/run_console.h"

namespace {

std::atomic<uint64_t> g_news{0};

console::RunConfig program_config(uint32_t screenshot_every, const std::string& out) {
    console::RunConfig c;
    // The test disc of this build, unless SHELF_TEST_DISC names another.
    c.disc_dir = std::getenv("SHELF_TEST_DISC") != nullptr ? harness::test_disc_dir() : build_paths::test_disc;
    c.memstick_dir = out + "/ms";
    c.host_dir = out + "/host";
    c.screenshot_every = screenshot_every;
    c.out_dir = out + "/frames";
    std::filesystem::create_directories(c.memstick_dir);
    std::filesystem::create_directories(c.host_dir);
    return c;
}

// One run of the program; the shell's reset runs first, as in every run of a
// program that links the shell's harness.
console::RunResult run_program(const console::RunConfig& config) {
    return harness::run_console(config, [] {
        char* no_arguments[] = {nullptr};
        module_main(0, no_arguments);
    });
}

void fresh(const std::string& out) {
    std::filesystem::remove_all(out + "/ms");
    std::filesystem::create_directories(out + "/ms");
}

void BM_FakeModule(benchmark::State& state) {
    const uint32_t every = static_cast<uint32_t>(state.range(0));
    const std::string out = harness::temp_dir("fakegame-bench");
    const console::RunConfig config = program_config(every, out);
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fresh(out);
        state.ResumeTiming();
        const console::RunResult r = run_program(config);
        if (r.end != console::RunEnd::ProgramStart) {
            state.SkipWithError(("the program did not return to the front end: " + r.message).c_str());
            break;
        }
        frames += r.vblanks;
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = double(frames) / double(std::max<int64_t>(state.iterations(), 1));
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_FakeModule)->ArgName("screenshot_every")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->MinTime(3.0);

// operator new calls of a run stopped at `frames`.
uint64_t news_of_run(const std::string& out, int64_t frames) {
    console::RunConfig config = program_config(0, out);
    config.frames = frames;
    fresh(out);
    const uint64_t before = g_news.load();
    run_program(config);
    return g_news.load() - before;
}

void BM_FakeModuleAllocationsPerFrame(benchmark::State& state) {
    const std::string out = harness::temp_dir("fakegame-allocs");
    constexpr int64_t kEarly = 60, kLate = 120;  // both inside the session's play
    double per_frame = 0;
    for (auto _ : state) {
        const uint64_t early = news_of_run(out, kEarly), late = news_of_run(out, kLate);
        per_frame = (double(late) - double(early)) / double(kLate - kEarly);
    }
    state.counters["news_per_frame"] = per_frame;
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_FakeModuleAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Not inlined, so that the compiler does not pair the malloc and free inside
// them with the new and delete of their callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
