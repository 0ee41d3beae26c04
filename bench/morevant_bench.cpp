// MOREVANT headless: from power-on through the start-up (the data file's
// fixed images and data part 0 at a full start) into the seam program's test
// card, drawn by its system task through the emulated picture processor and
// composed by the frame hook every frame, run in this process as `morevant`
// runs it, on the test disc the build made, with no pad input and screenshots
// off. One iteration is one program run of kFrames vertical blanks. Figures:
// frames (vertical blanks) per host second, and the peak resident memory of
// the process. The full-load variant draws the card at full load
// (program/test_card_seam.h): BG1, BG2 and BG3 with every cell of their maps,
// all 128 sprites, everything moving every frame.
#include "bench/module_run.h"
#include "games/morevant/program/test_card_seam.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of frames

void BM_MorevantTestCard(benchmark::State& state) { bench::module_run(state, "morevant", kFrames); }
BENCHMARK(BM_MorevantTestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantTestCardFullLoad(benchmark::State& state) {
    morevant::test_card::full_load = 1;
    bench::module_run(state, "morevant", kFrames);
    morevant::test_card::full_load = 0;
}
BENCHMARK(BM_MorevantTestCardFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
