// GALVO headless from power-on through the module's start-up and loading
// screen, the engine's reset and boot task, then the game task with nobody at
// the pad, run in this process as `galvo` runs it, on the test disc the build
// made, screenshots off. One iteration is one program run of a budget of
// vertical blanks:
// - the attract cycle (5000 frames): the title sequence and its standing
//   title with the blinking prompt, the fade, the demonstration (its recorded
//   character select on the select file, the fight's load and round intro,
//   two computer fighters of character 0 fighting on the battle screen of the
//   demonstration's stage until the demonstration's clock or the round's
//   end), the high-score screen and the cycle's restart into the next title;
// - a computer fight with full planes (6000 frames): the same cycle into the
//   demonstration, whose fight the benchmark's watcher holds from its first
//   frame to the end of the run (about a minute of it): it keeps the
//   demonstration's clock and the round clock from running out and both
//   fighters' vitality full, so that two computer fighters of character 0
//   fight on without a round's end on the battle screen with full planes (the
//   cell plane, layers 1 and 2, the ground strip and its quads with the line
//   scroll, the camera, the status display; the fighters, their effects and
//   projectiles through the engine's draw path, the round steps, the hit
//   resolution, the computer opponent's scripts); `fight_frames` counts the
//   frames of the last run the fight was held.
// Figures: frames (vertical blanks) per host second, and the peak resident
// memory of the process.
#include <cstdint>

#include "bench/module_run.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"

namespace {

constexpr int64_t kAttractFrames = 5000;  // a cold start's whole cycle and the next title
constexpr int64_t kFightFrames = 6000;    // the title, then about a minute of the fight
constexpr uint8_t kRoundClockFull = 99;

int g_fight_frames = 0;

// The demonstration's fight: attract mode 5, its fight phase, past the round
// intro.
bool demo_fighting() {
    using galvo::game_flow;
    return galvo::demo_flag != 0 && game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 &&
           game_flow.sub_step >= 3;
}

// The watcher runs at each vertical blank's start, before the tasks of the
// frame.
int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        if (!demo_fighting()) continue;
        ++g_fight_frames;
        galvo::demo_state.clock = galvo::kDemoClock;
        if (galvo::round_work.round_clock != 0) galvo::round_work.round_clock = kRoundClockFull;
        for (galvo::FighterRecord& f : galvo::fighters) f.vitality = galvo::kFullVitality;
    }
    return 0;
}

void BM_GalvoAttract(benchmark::State& state) { bench::module_run(state, "galvo", kAttractFrames); }
BENCHMARK(BM_GalvoAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_GalvoComputerFight(benchmark::State& state) {
    bench::module_run(state, "galvo", kFightFrames, {}, [] {
        g_fight_frames = 0;
        const int id = console::CreateThread("bench watcher", watch, 8, 0x10000);
        if (id > 0) console::StartThread(id);
    });
    state.counters["fight_frames"] = static_cast<double>(g_fight_frames);
}
BENCHMARK(BM_GalvoComputerFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
