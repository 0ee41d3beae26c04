// GALVO headless in a fight: from power-on through the module's start-up and
// loading screen, then the engine's frames with the game's road: a one-player
// game in which, with no pad input, both sides are computer fighters of
// character 0, round after round on the battle screen of our stage 0 with
// full planes (the cell plane, layers 1 and 2, the ground strip and its
// quads with the line scroll, the camera, the status display; the fighters,
// their effects and projectiles through the engine's draw path, the round
// steps, the hit resolution, the computer opponent's scripts), run in this
// process as `galvo` runs it, on the test disc the build made, screenshots
// off. One iteration is one program run of kFrames vertical blanks. Figures:
// frames (vertical blanks) per host second, and the peak resident memory of
// the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of the fight

void BM_GalvoComputerFight(benchmark::State& state) { bench::module_run(state, "galvo", kFrames); }
BENCHMARK(BM_GalvoComputerFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
