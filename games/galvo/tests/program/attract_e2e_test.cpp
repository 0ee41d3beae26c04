// GALVO with nobody at the pad, the program's own entry on the test disc,
// watched from the program's memory without a press: the attract cycle of a
// cold start runs its modes 0, 1, 4, 5, 6, 7, 8, 9 and begins again with 0
// and 1; the title stands with the exit request set, the demonstration's
// recorded select ends with both its sides the computer's, and its fight
// runs until its clock or the round's end with the stage's objects drawn
// from our stage sprites; the high-score screen stands 180
// frames; the task of slot 0 stays the game task and no game is started.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/battle/props/prop_bank.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

constexpr int kFrames = 5000;  // a whole cycle of a cold start and the next title

struct Watched {
    int frame = 0;
    std::vector<int16_t> modes;
    bool exit_on_title = false;        // the exit request set while the title stands
    int demo_fight_frames = 0;         // frames of the demonstration's fight
    bool demo_fight_pad_driven = false;  // a side pad-driven in its fight
    int demo_clock_low = galvo::kDemoClock;
    bool demo_round_ended = false;
    bool demo_settling = false;  // the round decided in the last fight frame seen
    int demo_stage_bank_ours = 0;      // fight frames whose stage sprites (tile bank 2) are our pictures
    int high_score_frames = 0;         // frames of the high-score screen's table shown
    bool other_task = false;           // slot 0 held another task than the game task
    bool game_started = false;         // the attract flag went down
};
Watched* g_seen = nullptr;

void look() {
    using namespace galvo;
    Watched& w = *g_seen;
    ++w.frame;
    const GameTaskEntry slot0 = game_thread_slots[0].entry;
    if (slot0 != game_task && slot0 != nullptr && slot0 != boot_task) w.other_task = true;
    if (slot0 != game_task) return;
    if (!attract_flag && game_flow.mode != 0) w.game_started = true;
    if (w.modes.empty() || w.modes.back() != game_flow.mode) w.modes.push_back(game_flow.mode);
    if (game_flow.mode == 1 && game_flow.phase == 4 && exit_request) w.exit_on_title = true;
    if (game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 && game_flow.sub_step == 3) {
        ++w.demo_fight_frames;
        if (fighters[0].pad_driven || fighters[1].pad_driven) w.demo_fight_pad_driven = true;
        w.demo_clock_low = std::min<int>(w.demo_clock_low, demo_state.clock);
        w.demo_settling = round_work.round_winner != 0;
        if (tile_banks[2].items.get() == prop_bank().items.get()) ++w.demo_stage_bank_ours;
    }
    // The demonstration ends in the frame its round is settled: the round
    // was decided in its last fight frame seen, and the demonstration is over.
    if (game_flow.mode == 6 && w.demo_settling && round_work.round_settled) w.demo_round_ended = true;
    if (game_flow.mode == 7 && game_flow.phase == 1) ++w.high_score_frames;
}

TEST(GalvoAttract, NobodyAtThePadSeesTheWholeAttractCycle) {
    Watched seen;
    g_seen = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_attract", kFrames, look);
    g_seen = nullptr;

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_GE(seen.modes.size(), 10u);
    const std::vector<int16_t> first(seen.modes.begin(), seen.modes.begin() + 10);
    EXPECT_EQ(first, (std::vector<int16_t>{0, 1, 4, 5, 6, 7, 8, 9, 0, 1})) << "the cycle, and the next title";
    EXPECT_TRUE(seen.exit_on_title) << "a quit from the title leaves the module";
    EXPECT_GT(seen.demo_fight_frames, 0) << "the demonstration fights";
    EXPECT_FALSE(seen.demo_fight_pad_driven) << "both its sides the computer's";
    EXPECT_TRUE(seen.demo_round_ended || seen.demo_clock_low <= 1) << "its clock or the round's end ends it";
    EXPECT_LE(seen.demo_fight_frames, galvo::kDemoClock + 2);
    EXPECT_EQ(seen.demo_stage_bank_ours, seen.demo_fight_frames) << "the stage's objects draw from our pictures";
    EXPECT_EQ(seen.high_score_frames, 180) << "the high-score screen's 180 frames";
    EXPECT_FALSE(seen.other_task) << "no other task takes slot 0";
    EXPECT_FALSE(seen.game_started) << "no game is started";
}

}  // namespace
