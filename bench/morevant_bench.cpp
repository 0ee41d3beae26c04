// MOREVANT headless: from power-on through the start-up (the data file's
// fixed images and data part 0 at a full start) into the seam program's test
// card, drawn by its system task through the emulated picture processor and
// composed by the frame hook every frame, run in this process as `morevant`
// runs it, on the test disc the build made, with no pad input and screenshots
// off. One iteration is one program run of kFrames vertical blanks. Figures:
// frames (vertical blanks) per host second, and the peak resident memory of
// the process.
#include "bench/module_run.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of frames

void BM_MorevantTestCard(benchmark::State& state) { bench::module_run(state, "morevant", kFrames); }
BENCHMARK(BM_MorevantTestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
