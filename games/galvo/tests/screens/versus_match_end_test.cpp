// The versus screen (its 10 frames of scroll and 240 shown, the fade, the
// match's rounds cleared) and the match end (the run's last stage leading to
// the all clear, the next match of screen style 1).
#include <gtest/gtest.h>

#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

using VersusMatchEndTest = FlowTest;
GameThreadSlot g_after;
// At namespace scope because the task body is a lambda without captures, so the frame count
// reaches the test through a global.
int g_frames;

TEST_F(VersusMatchEndTest, TheVersusScreenShowsItsPortraitsAndClearsTheMatchsRounds) {
    run_flow([&] {
        run_slot0_task(
            [] {
                engine_records.current_options.bytes[kOptionScreenStyle] = 0;
                game_flow = GameFlowState{};
                game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 2;
                match_state.round_index = 3, match_state.final_round = 1;
                fighters[0].rounds_won = 2, fighters[1].rounds_won = 1;
                versus_finished = 0;
                // The increment runs once more after the finishing call, so g_frames ends one
                // above that call's number: the bounds 251 and 291 below admit a finish on calls
                // 250 to 290. The limit of 1000 lets a screen that never finishes leave the loop
                // and fail the checks.
                for (g_frames = 1; g_frames < 1000 && !versus_finished; ++g_frames) {
                    versus_screen_step();
                    task_sleep(1);
                }
                task_end();
            },
            2000, nullptr, g_after);
    });
    EXPECT_EQ(versus_finished, 1);
    EXPECT_GE(g_frames, 1 + 10 + 240) << "the set-up, 10 frames of scroll, 240 shown, then the fade";
    EXPECT_LE(g_frames, 1 + 10 + 240 + 40);
    EXPECT_EQ(match_state.round_index, 0);
    EXPECT_EQ(match_state.final_round, 0);
    EXPECT_EQ(fighters[0].rounds_won, 0);
    EXPECT_EQ(fighters[1].rounds_won, 0);
}

TEST_F(VersusMatchEndTest, TheRunsLastStageLeadsToTheAllClear) {
    game_flow = GameFlowState{};
    game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 9;
    palette_fade_running = 0;
    demo_flag = 0;
    // Side 0 is the pad-driven one, so it is the side recorded as clearing, with its character 3.
    fighters[0].pad_driven = 1, fighters[0].character = 3, fighters[1].pad_driven = 0;
    run_state.special_stage = 0, run_state.stage_fixed = 0;
    // Stage 8 is the one entry before the end marks, so moving on from position 0 meets kOrderEnd,
    // which is the value stage holds afterwards.
    for (int i = 0; i < kOrderEntries; ++i) run_state.order_area.work[i] = kOrderEnd;
    run_state.order_area.work[0] = 8;
    run_state.order_position = 0;
    run_state.stage = 8;
    match_end_step();
    EXPECT_EQ(run_state.stage, kOrderEnd);
    EXPECT_EQ(game_flow.phase, 3) << "the all clear";
    EXPECT_EQ(clearing_side, 0);
    EXPECT_EQ(clearing_character, 3);
    EXPECT_EQ(all_clear_flag, 1);
    EXPECT_EQ(fighters[0].panel_active, 0);
}

TEST_F(VersusMatchEndTest, InScreenStyleOneTheNextMatchFollows) {
    engine_records.current_options.bytes[kOptionScreenStyle] = 1;
    game_flow = GameFlowState{};
    game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 9;
    play_kind = kPlayVersus;
    fighters[0].pad_driven = fighters[1].pad_driven = 1;
    palette_fade_running = 0;
    run_state.special_stage = 0;
    // Stages 0 to 3 come before the end marks, so the order has somewhere to go and a position
    // still at 0 shows it was left alone.
    for (int i = 0; i < kOrderEntries; ++i) run_state.order_area.work[i] = i < 4 ? int16_t(i) : kOrderEnd;
    run_state.order_position = 0, run_state.stage = 0;
    // Up to five frames to leave step 9; the loop stops at the first change, so a later call
    // cannot move the flow past the step 0 being checked.
    for (int frame = 0; frame < 5 && game_flow.step == 9; ++frame) match_end_step();
    EXPECT_EQ(game_flow.phase, 2);
    EXPECT_EQ(game_flow.step, 0) << "round step 0 of the next match";
    EXPECT_EQ(run_state.order_position, 0) << "two players: the order stays";
}

}  // namespace
}  // namespace galvo
