// Console thread switches: a ping-pong through the kernel between "user_main"
// and a thread of higher priority, by semaphore signal and wait. Each round is
// two switches (user_main's signal readies the partner, which preempts it; the
// partner's wait hands the processor back). Reports the time per switch.
#include <benchmark/benchmark.h>

#include "console/kernel/kernel.h"
#include "console/kernel/run.h"

namespace {

int g_ping = 0;
int g_pong = 0;

int partner(uint32_t, void*) {
    for (;;) {
        if (console::WaitSema(g_ping, 1, nullptr) < 0) return 0;
        console::SignalSema(g_pong, 1);
    }
}

void BM_SemaphorePingPong(benchmark::State& state) {
    console::RunConfig config;  // no disc, no captures: the kernel alone
    console::run(config, [&state](int, char**) {
        g_ping = console::CreateSema("ping", 0, 0, 1, nullptr);
        g_pong = console::CreateSema("pong", 0, 0, 1, nullptr);
        const int id = console::CreateThread("partner", partner, 20, 0x4000, 0, nullptr);
        console::StartThread(id, 0, nullptr);
        for (auto _ : state) {
            console::SignalSema(g_ping, 1);  // the partner runs at once
            console::WaitSema(g_pong, 1, nullptr);
        }
        return 0;
    });
    const double switches = 2.0 * double(state.iterations());
    state.counters["switch"] = benchmark::Counter(switches, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SemaphorePingPong)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
