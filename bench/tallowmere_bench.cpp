// TALLOWMERE headless from power-on: the loading screen while the two graphics
// files become the texture pages, the boot text screen, then the translated
// program on its task kernel (five scans of the 16 task slots a frame, each
// task on a console thread of its own), run in this process as `tallowmere`
// runs it, on the test disc the build made, with no pad input and screenshots
// off. One iteration is one program run of kFrames vertical blanks. Figures:
// frames (vertical blanks) per host second, and the peak resident memory of
// the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of the program

void BM_TallowmereRun(benchmark::State& state) { bench::module_run(state, "tallowmere", kFrames); }
BENCHMARK(BM_TallowmereRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
