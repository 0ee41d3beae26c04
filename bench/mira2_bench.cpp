// MIRA2 headless: from power-on through the start-up into the test card's
// cycle of play at full load (every entry of the sprite list moving, both
// scroll planes, every cell of the three text planes, the palettes cycling,
// the three display modes in turn, with and without the wallpaper, the root
// task and its fifteen sleeping tasks), run in this process as `mira2` runs
// it, on the test disc the build made, with no pad input and screenshots off.
// One iteration is one program run of kFrames vertical blanks; the card as
// the program shows it beside it. Figures:
// frames (vertical blanks) per host second, and the peak resident memory of
// the process.
#include "bench/module_run.h"
#include "games/mira2/framework/test_card.h"

namespace {

constexpr int64_t kFrames = 4000;

void BM_Mira2TestCardFullLoad(benchmark::State& state) {
    mira2::test_card_full_load = 1;
    bench::module_run(state, "mira2", kFrames);
    mira2::test_card_full_load = 0;
}
BENCHMARK(BM_Mira2TestCardFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The card as the program shows it: eight sprites and its few texts.
void BM_Mira2TestCard(benchmark::State& state) { bench::module_run(state, "mira2", kFrames); }
BENCHMARK(BM_Mira2TestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
