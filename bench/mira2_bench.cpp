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
//   wallpaper), 4000 frames;
// - the final stage's boss fight at full load (mira2_final_stage.h): the
//   benchmark's root task starts a game with the three players, the pad
//   script picks the last stage on the select screen and plays player 1,
//   and every start of that stage has its scroll put where the carrier's
//   event comes; the stage's own set-up, frame chain, object pass and
//   renderer run it, and while the carrier fights the benchmark's watcher
//   keeps the load full (players 2 and 3 firing and walking, the players'
//   energy and the carrier's hit points kept up, pools A, B and C filled
//   with the stage's soldiers, decorations and bullets). 1600 frames: about
//   200 from power-on through the game's start and the select screen; the
//   fight (the carrier with its nine parts, the cannons the stage places as
//   it climbs and their mortar bursts, the three players firing) until the
//   climb takes the plane past its end; the mission-failed and retry texts
//   and the fade; the stage prepared again and the second fight.
// Figures: frames (vertical blanks) per host second, and the peak resident
// memory of the process.
#include <cstring>
#include <string>

#include "bench/mira2_final_stage.h"
#include "bench/module_run.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_record.h"
#include "games/mira2/tests/support/test_card.h"

namespace {

constexpr int64_t kPlayFrames = 8000, kCardFrames = 4000, kFightFrames = 1600;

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

// The select screen's "yes" and the last stage's START; from kPlayFrom on
// UP held for 150 frames, RIGHT for 60 and LEFT for 38 in turn, CROSS
// pressed every other frame, and START in place of one of them every 400
// frames (a continue when one is offered).
std::string fight_script() {
    using namespace mira2_bench;
    std::string s = std::to_string(kSelectChoiceFrame) + " press CROSS for 1\n" +
                    std::to_string(kSelectStageFrame) + " press START for 1\n" + std::to_string(kPlayFrom) +
                    " hold UP\n";
    for (int f = kPlayFrom; f < kFightFrames; f += 2) {
        const int k = f - kPlayFrom;
        if (k == 150) s += std::to_string(f) + " release UP\n";
        if (k % 100 == 0) s += std::to_string(f) + " hold RIGHT\n";
        if (k % 100 == 60) s += std::to_string(f) + " release RIGHT\n" + std::to_string(f) + " hold LEFT\n";
        if (k % 100 == 98) s += std::to_string(f) + " release LEFT\n";
        if (k % 400 == 200) s += std::to_string(f) + " press START for 1\n";
        else s += std::to_string(f) + " press CROSS for 1\n";
    }
    const std::string path = harness::temp_dir("mira2-bench-script") + "/fight.txt";
    harness::write_file(path, s.data(), s.size());
    return path;
}

void BM_Mira2FinalStageBossFight(benchmark::State& state) {
    static const std::string script = fight_script();
    const mira2::TaskEntry root = mira2::cycle_root_task;
    uint8_t& stage_select_switch = mira2::module_area().record.tail;
    const uint8_t switch_was = stage_select_switch;
    int32_t extra_words[3][4];
    std::memcpy(extra_words, mira2::extra_button_table, sizeof extra_words);
    mira2::cycle_root_task = mira2_bench::final_stage_root_task;
    bench::module_run(state, "mira2", kFightFrames, script);
    mira2::cycle_root_task = root;
    stage_select_switch = switch_was;
    std::memcpy(mira2::extra_button_table, extra_words, sizeof extra_words);
}
BENCHMARK(BM_Mira2FinalStageBossFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
