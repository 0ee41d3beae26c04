// The reset family and the restart of the game task.
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/objects/resets.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/battle/planes/scroll_records.h"

#include "games/galvo/tests/objects/objects_guard.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

using ResetsTest = ObjectsGuard;

// Covers the widest of the resets tested here: it clears the stage work and also does what a pool
// reset does, as the effect count going from 0 to 86 shows.
TEST_F(ResetsTest, SceneResetClearsTheStageWorkThePhaseAndThePools) {
    stage_work_flag = 0;
    for (ScrollRecord* r : {&fg_scroll, &camera, &bg2_scroll}) r->x = 77 << 16, r->y = 5 << 16, r->option[1] = 1;
    quake_offset = 3;
    line_scroll.state = 1;
    for (int16_t& w : stage_scroll_words) w = -3;
    // Index 35 here and 47 below are the last bytes of the 36 and 48 that ObjectsGuard keeps, so a
    // clear that stops short is caught.
    stage_work_a[35] = 1;
    stage_work_b[47] = 1;
    screen_phase[0] = 4, screen_phase[1] = 2, screen_phase[31] = 9;
    effect_pool[10].in_use = 1;
    effect_free = 0;
    fighters[0].state = 5;

    scene_reset();

    // The one value that is set and not cleared: it starts at 0 and must end at 1.
    EXPECT_EQ(stage_work_flag, 1);
    for (const ScrollRecord* r : {&fg_scroll, &camera, &bg2_scroll}) {
        EXPECT_EQ(r->x, 0);
        EXPECT_EQ(r->y, 0);
        EXPECT_EQ(r->option[1], 0);
    }
    EXPECT_EQ(quake_offset, 0);
    EXPECT_EQ(line_scroll.state, 0) << "the line scroll starts again";
    for (int16_t w : stage_scroll_words) EXPECT_EQ(w, 0);
    EXPECT_EQ(stage_work_a[35], 0);
    EXPECT_EQ(stage_work_b[47], 0);
    for (uint8_t b : screen_phase) EXPECT_EQ(b, 0);
    EXPECT_EQ(effect_pool[10].in_use, 0);
    EXPECT_EQ(effect_free, 86);
    EXPECT_EQ(fighters[0].state, 0);
}

// Both functions keep the same contract: phase and pools are reset, while the stage flag and the
// scroll position stay. A flag of 1 afterwards would mean the stage work had been reset too, as
// scene_reset does.
TEST_F(ResetsTest, SceneObjectResetsLeaveTheStageWork) {
    for (void (*reset)() : {scene_objects_reset, scene_objects_reset_ending}) {
        // Set again on each pass, since the first reset has already zeroed the phase and refilled
        // the count, and the second would pass without doing anything.
        stage_work_flag = 0;
        bg2_scroll.x = 33;
        screen_phase[0] = 4;
        screen_free = 1;
        reset();
        EXPECT_EQ(stage_work_flag, 0);
        EXPECT_EQ(bg2_scroll.x, 33);
        EXPECT_EQ(screen_phase[0], 0);
        EXPECT_EQ(screen_free, 16);
    }
}

// The clear is selective: step goes to 0 but step2 keeps its 4, and position and vitality stay as
// well.
TEST_F(ResetsTest, FighterStateClearTakesTheStateBytesPartsAndBankOfBothSides) {
    for (FighterRecord& f : fighters) {
        f.state = 1, f.sub_state = 2, f.step = 3, f.step2 = 4, f.bank = 0x85;
        for (auto& p : f.parts) p = &part_pool[0];
        f.x = 50 << 16, f.vitality = 90;
    }
    fighters_state_clear();
    for (const FighterRecord& f : fighters) {
        EXPECT_EQ(f.state, 0);
        EXPECT_EQ(f.sub_state, 0);
        EXPECT_EQ(f.step, 0);
        EXPECT_EQ(f.bank, 0);
        for (const auto& p : f.parts) EXPECT_FALSE(p);
        EXPECT_EQ(f.step2, 4);
        EXPECT_EQ(f.x, 50 << 16);
        EXPECT_EQ(f.vitality, 90);
    }
}

TEST_F(ResetsTest, RunStateClearZeroesTheRunState) {
    run_state.stage = 12;
    run_state_clear();
    EXPECT_EQ(run_state.stage, 0);
}

TEST_F(ResetsTest, GameTaskRestartRestoresTheModeAndStartsTheGameTaskAgain) {
    game_task_latch = 1;
    game_type = 2;
    game_type_saved = 10;
    // Static because the lambda below captures nothing and can still name them. Statics also keep
    // their values if the test is repeated, hence the fresh assignment before the run.
    static GameTaskEntry replaced_by;
    static int32_t replaced_state;
    replaced_by = nullptr;
    replaced_state = -1;
    harness::run_console([] {
        game_threads_init();
        // The restart is called from inside slot 0, so the slot it rewrites is the one it is
        // running in.
        game_thread_set(0, [] { game_task_restart(); });
        game_thread_scheduler();
        // Read after the scheduler returns and before the threads are killed, so that it shows
        // what the restart left in the slot.
        replaced_by = game_thread_slots[0].entry;
        replaced_state = game_thread_slots[0].state;
        game_threads_kill();
    });
    EXPECT_EQ(game_type, 10) << "the game-type word back from its copy";
    EXPECT_EQ(game_task_latch, 0);
    EXPECT_EQ(replaced_by, &game_task) << "the slot holds the game task";
    EXPECT_EQ(replaced_state, kSlotRestart) << "to be started on a new thread";
}

}  // namespace
}  // namespace galvo
