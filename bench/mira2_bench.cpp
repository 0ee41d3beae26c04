// MIRA2 headless, run in this process as `mira2` runs it, on the test disc the
// build made, screenshots off. One iteration is one program run of a budget of
// vertical blanks from power-on:
// - the attract with no input: the opening, the title, the two
//   demonstrations with the title and the high scores between them, and the
//   opening again (8000 frames);
// - a scripted game: the opening and the title, START and the play-mode
//   menu's new game, then the first stage walked and shot through (fire
//   pressed every other frame, RIGHT held) until the energy runs out, the
//   continue count, game over and back to the attract (8000 frames);
// - the test card at full load as the root task (every entry of the sprite
//   list moving, both scroll planes, every cell of the three text planes, the
//   palettes cycling, the three display modes in turn, with and without the
//   wallpaper), 4000 frames.
// Figures: frames (vertical blanks) per host second, and the peak resident
// memory of the process.
#include <string>

#include "bench/module_run.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/test_card.h"

namespace {

constexpr int64_t kPlayFrames = 8000, kCardFrames = 4000;

void BM_Mira2Attract(benchmark::State& state) { bench::module_run(state, "mira2", kPlayFrames); }
BENCHMARK(BM_Mira2Attract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// START on the title (frame 3500), the menu's first item (3540); from 3700
// on RIGHT held and CROSS pressed every other frame.
std::string game_script() {
    std::string s = "3500 press START\n3540 press CROSS\n3700 hold RIGHT\n";
    for (int f = 3702; f < 7000; f += 2) s += std::to_string(f) + " press CROSS for 1\n";
    s += "7000 release all\n";
    const std::string path = harness::temp_dir("mira2-bench-script") + "/game.txt";
    harness::write_file(path, s.data(), s.size());
    return path;
}

void BM_Mira2ScriptedGame(benchmark::State& state) {
    static const std::string script = game_script();
    bench::module_run(state, "mira2", kPlayFrames, script);
}
BENCHMARK(BM_Mira2ScriptedGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_Mira2TestCardFullLoad(benchmark::State& state) {
    const mira2::TaskEntry root = mira2::cycle_root_task;
    mira2::cycle_root_task = mira2::test_card_task;
    mira2::test_card_full_load = 1;
    bench::module_run(state, "mira2", kCardFrames);
    mira2::test_card_full_load = 0;
    mira2::cycle_root_task = root;
}
BENCHMARK(BM_Mira2TestCardFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
