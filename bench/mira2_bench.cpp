// MIRA2 headless: from power-on through the start-up into the test card's
// cycle of play (the root task and its fifteen sleeping tasks), run in this
// process as `mira2` runs it, on the test disc the build made, with no pad
// input and screenshots off. One iteration is one program run of kFrames
// vertical blanks. Figures: frames (vertical blanks) per host second, and the
// peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 4000;

void BM_Mira2TestCard(benchmark::State& state) { bench::module_run(state, "mira2", kFrames); }
BENCHMARK(BM_Mira2TestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
