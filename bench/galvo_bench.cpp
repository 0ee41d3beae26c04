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
//   frames of the last run the fight was held;
// - a computer fight of the two heaviest characters (6000 frames): the same
//   held fight, with the watcher setting the demonstration's chosen
//   characters once its select is over and before the fight loads, so that
//   the fight's load and the fighters' starts run those characters' modules
//   and graphics: character 5 (side 0: its attached small object riding on
//   it, its projectile, the spinning kicks) against character 11 (side 1: its
//   item thrown, knocked and followed as effects, the hops and the leap). A
//   survey of one run each (`BM_GalvoCharacterFight/a/b`: each character
//   against itself, then pairs of the slowest) chose them: characters 5 and
//   11 were the slowest against themselves and 5 against 11 the slowest
//   pair, in host time and CPU time (bench/README.md).
//   `objects_per_frame` is the mean count of objects in use in the engine's
//   pools (effects, screen objects, projectiles, parts, the 128-byte
//   records) over the fight's frames, `projectile_frames` the fight frames
//   with a projectile in flight.
// Figures: frames (vertical blanks) per host second, and the peak resident
// memory of the process.
#include <cstdint>
#include <utility>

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
int g_fight_a = -1, g_fight_b = -1;  // the characters the watcher sets; -1 leaves the select's
bool g_fight_characters_met = true;  // every fight frame had the characters set
bool g_fight_loaded = false;         // the run's demonstration fight has been loaded
int64_t g_objects_in_use = 0;
int g_projectile_frames = 0;

// The demonstration's fight: attract mode 5, its fight phase, past the round
// intro.
bool demo_fighting() {
    using galvo::game_flow;
    return galvo::demo_flag != 0 && game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 &&
           game_flow.sub_step >= 3;
}

// The demonstration's select over, its fight not yet loaded.
bool demo_fight_loading() {
    using galvo::game_flow;
    return galvo::demo_flag != 0 && game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 &&
           game_flow.sub_step == 0;
}

template <typename Pool, int N>
int in_use(const Pool (&pool)[N]) {
    int n = 0;
    for (const Pool& o : pool) n += o.in_use != 0 ? 1 : 0;
    return n;
}

// The watcher runs at each vertical blank's start, before the tasks of the
// frame.
int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        if (demo_fight_loading()) {
            g_fight_loaded = true;
            if (g_fight_a >= 0) {
                galvo::fighters[0].character = static_cast<uint8_t>(g_fight_a);
                galvo::fighters[1].character = static_cast<uint8_t>(g_fight_b);
            }
        }
        // The engine's words before this run's fight was loaded may be the
        // last run's (the runs share the process).
        if (!g_fight_loaded || !demo_fighting()) continue;
        ++g_fight_frames;
        if (g_fight_a >= 0 &&
            (galvo::fighters[0].character != g_fight_a || galvo::fighters[1].character != g_fight_b)) {
            g_fight_characters_met = false;
        }
        const int projectiles = in_use(galvo::projectile_pool);
        g_projectile_frames += projectiles != 0 ? 1 : 0;
        g_objects_in_use += in_use(galvo::effect_pool) + in_use(galvo::screen_pool) + projectiles +
                            in_use(galvo::part_pool) + in_use(galvo::pool128);
        galvo::demo_state.clock = galvo::kDemoClock;
        if (galvo::round_work.round_clock != 0) galvo::round_work.round_clock = kRoundClockFull;
        for (galvo::FighterRecord& f : galvo::fighters) f.vitality = galvo::kFullVitality;
    }
    return 0;
}

void BM_GalvoAttract(benchmark::State& state) { bench::module_run(state, "galvo", kAttractFrames); }
BENCHMARK(BM_GalvoAttract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The held fight, with characters a and b set when a >= 0.
void held_fight(benchmark::State& state, int a, int b) {
    g_fight_a = a, g_fight_b = b;
    bench::module_run(state, "galvo", kFightFrames, {}, [] {
        g_fight_frames = 0;
        g_fight_characters_met = true;
        g_fight_loaded = false;
        g_objects_in_use = 0;
        g_projectile_frames = 0;
        const int id = console::CreateThread("bench watcher", watch, 8, 0x10000);
        if (id > 0) console::StartThread(id);
    });
    g_fight_a = g_fight_b = -1;
    if (!g_fight_characters_met) state.SkipWithError("the fight did not have the characters set");
    state.counters["fight_frames"] = static_cast<double>(g_fight_frames);
    state.counters["objects_per_frame"] =
        g_fight_frames != 0 ? static_cast<double>(g_objects_in_use) / g_fight_frames : 0.0;
    state.counters["projectile_frames"] = static_cast<double>(g_projectile_frames);
}

void BM_GalvoComputerFight(benchmark::State& state) { held_fight(state, -1, -1); }
BENCHMARK(BM_GalvoComputerFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Character 5 against character 11 (see the header comment).
void BM_GalvoHeaviestFight(benchmark::State& state) { held_fight(state, 5, 11); }
BENCHMARK(BM_GalvoHeaviestFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The survey (`--benchmark_filter=CharacterFight`), one run each: characters
// a (side 0) and b (side 1), each character against itself, then the pairs of
// the slowest.
void BM_GalvoCharacterFight(benchmark::State& state) {
    held_fight(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
void character_pairs(benchmark::internal::Benchmark* b) {
    for (int c = 0; c < galvo::kCharacters; ++c) b->Args({c, c});
    for (const auto& [x, y] : {std::pair{5, 11}, {11, 5}, {5, 4}, {11, 4}, {5, 3}, {5, 7}}) b->Args({x, y});
}
BENCHMARK(BM_GalvoCharacterFight)->Apply(character_pairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
