// FENNIMOR headless through its attract cycle: from power-on through the
// loading screen, the title and its tables, the demonstration play on its
// recorded moves (the hero lifting and throwing barrels at the pirates) and
// the screens after it, run in this process as `fennimor` runs it, on the test
// disc the build made, with no pad input and screenshots off. One iteration is
// one program run of kFrames vertical blanks. Figures: frames (vertical
// blanks) per host second, and the peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 4000;  // the attract's title and tables, the demo play and the screens after it

void BM_FennimorAttract(benchmark::State& state) { bench::module_run(state, "fennimor", kFrames); }
BENCHMARK(BM_FennimorAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
