// GALVO headless through its attract cycle: from power-on through the
// module's start-up and loading screen, the engine's reset and boot task,
// then the game task's attract cycle with nobody at the pad: the title
// sequence and its standing title with the blinking prompt, the fade, the
// demonstration (its recorded character select on the select file, the
// fight's load and round intro, two computer fighters of character 0 fighting
// until the demonstration's clock or the round's end), the high-score screen
// and the cycle's restart into the next title; run in this process as `galvo`
// runs it, on the test disc the build made, screenshots off. One iteration is
// one program run of kFrames vertical blanks. Figures: frames (vertical
// blanks) per host second, and the peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 5000;  // a cold start's whole cycle and the next title

void BM_GalvoAttract(benchmark::State& state) { bench::module_run(state, "galvo", kFrames); }
BENCHMARK(BM_GalvoAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
