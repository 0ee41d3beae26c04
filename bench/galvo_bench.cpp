// GALVO headless through its test card: from power-on through the module's
// start-up and loading screen, then the engine's frames with the test card in
// the game's task (text, colour bars, moving sprites and two fighter cells
// through the ordering tables, the fade-in, the music track), run in this
// process as `galvo` runs it, on the test disc the build made, with no pad
// input and screenshots off. One iteration is one program run of kFrames
// vertical blanks. Figures: frames (vertical blanks) per host second, and the
// peak resident memory of the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of the card

void BM_GalvoTestCard(benchmark::State& state) { bench::module_run(state, "galvo", kFrames); }
BENCHMARK(BM_GalvoTestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
