// VANTREL headless through its attract cycle: from power-on through the title
// screen and its logo animation, the demo stage the program plays by itself
// on its recorded input until an enemy hits the ship, the high-score table and
// its demo, run in this process as `vantrel` runs it, on the test disc the
// build made, with no pad input and screenshots off. One iteration is one
// program run of kFrames vertical blanks. Figures: frames (vertical blanks)
// per host second, and the peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 4000;  // the title's 640 frames, its demo, the table and its demo

void BM_VantrelAttract(benchmark::State& state) { bench::module_run(state, "vantrel", kFrames); }
BENCHMARK(BM_VantrelAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
