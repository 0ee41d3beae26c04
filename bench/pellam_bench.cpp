// PELLAM headless through its attract cycle: from power-on past the end of the
// demonstration game (the titles, the craft and item pictures, the game of
// 30 x 64 frames the program plays by itself, the information screens), run
// in this process as `pellam` runs it, on the test disc the build made, with
// no pad input and screenshots off. One iteration is one program run of
// kFrames vertical blanks. Figures: frames (vertical blanks) per host second,
// and the peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 4000;  // past the end of the demonstration game

void BM_PellamAttract(benchmark::State& state) { bench::module_run(state, "pellam", kFrames); }
BENCHMARK(BM_PellamAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
