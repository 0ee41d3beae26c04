// QV2 headless from power-on: the module's start-up and loading screen, the
// engine's reset and boot task in the first (QZ3) edition (its game program,
// colours and demonstration files), then the engine's frames with the attract
// cycle in the game's task (GALVO's flow forms), run in this process as `qv2`
// runs it, on the test disc the build made, with no pad input and
// screenshots off. One iteration is one program run of kFrames
// vertical blanks. Figures: frames (vertical blanks) per host second, and the
// peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute

void BM_Qv2Boot(benchmark::State& state) { bench::module_run(state, "qv2", kFrames); }
BENCHMARK(BM_Qv2Boot)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
