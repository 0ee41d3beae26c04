// A player's continue and game over: the offer once its continue_state is
// 32, a continue by START, the game over with the end of play when nobody
// else plays, the initials entry after 360 frames, the table's new entry.
#include <gtest/gtest.h>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/flow/flow_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

int32_t g_join_result = -1;

[[noreturn]] void life_task() {
    g_join_result = player1_join();
    for (;;) task_sleep(1);
}

struct JoinRun {
    int waiting_frame = 10;  // the frame the player runs out of energy
    int over_frame = -1;     // continue_state 16 first seen
    int closed_frame = -1;   // continue_state back to 0
    int continued_frame = -1;
    bool end_of_play = false;
    uint8_t play_state = 0;
    uint8_t players_in_game = 0xFF;   // when the player continued
    uint8_t players_at_over = 0xFF;   // at the game over
    uint32_t best_at_over = 0;  // the best score at the game over
    uint32_t best_score = 0;    // after the entry
    int32_t result = -1;
    bool slot2_free = false;
    bool entered = false;
    uint8_t hiscore_changed = 0;
};

// Player 1 (score `score`) runs out at frame 10; player 2 plays on when
// `second_plays`; START is held from `start_frame` (-1 never).
JoinRun join_run(uint32_t score, bool second_plays, int start_frame, int frames = 7000) {
    JoinRun r;
    g_join_result = -1;
    run_flow(
        [&] {
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.players_in_game = second_plays ? 2 : 1;
            f.continue_state[0] = kContinueInPlay;
            f.continue_state[1] = second_plays ? kContinueInPlay : kContinueNever;
            game_state.players[0].head.state = kPlayerDying;
            game_state.players[0].max_health = 40;
            game_state.players[0].crash_count = 2;
            digits_set(game_state.scores.score[0], score);
            task_create(2, life_task);
        },
        [&](int frame) {
            GameFlowWords& f = game_state.flow;
            if (frame == r.waiting_frame) f.continue_state[0] = kContinueWaiting;
            if (start_frame >= 0 && frame >= start_frame) {
                port_buffers[0][1] = 0;
                port_buffers[0][2] = static_cast<uint8_t>(~0x0800 >> 8);
                port_buffers[0][3] = 0xFF;
            }
            if (r.over_frame < 0 && f.continue_state[0] == kContinueOut) {
                r.over_frame = frame;
                r.end_of_play = game_state.slots[0].entry == end_of_play_task;
                r.play_state = f.play_state;
                r.best_at_over = digits_value(f.best_score[0]);
                r.players_at_over = f.players_in_game;
            }
            if (r.continued_frame < 0 && g_join_result == 1) {
                r.continued_frame = frame;
                r.players_in_game = f.players_in_game;
                r.result = 1;
                return true;
            }
            if (r.over_frame >= 0 && r.closed_frame < 0 && f.continue_state[0] == kContinueNever) {
                r.closed_frame = frame;
                r.result = g_join_result;
                r.slot2_free = game_state.slots[2].state == kTaskFree;
                r.hiscore_changed = f.hiscore_changed;
                r.entered = digits_value(save_image->high_scores[0].score) == score;
                r.best_score = digits_value(f.best_score[0]);
                return true;
            }
            return false;
        },
        frames);
    return r;
}

TEST(PlayerJoin, TheLastPlayerOutEndsThePlayAndClosesItsGame) {
    const JoinRun r = join_run(5000, false, -1);
    // Offered from frame 11; the count runs 1000 frames.
    EXPECT_EQ(r.over_frame, 11 + 1000);
    EXPECT_TRUE(r.end_of_play) << "the end of play takes slot 0";
    EXPECT_EQ(r.play_state, kPlayAllOut);
    EXPECT_EQ(r.best_at_over, 5000u) << "the score became the best score";
    EXPECT_EQ(r.best_score, 0u) << "cleared once its game is closed";
    // A frame, then 240 + 60 + 60 frames before the entry, which a score
    // below the table's tenth leaves at once.
    EXPECT_EQ(r.closed_frame, r.over_frame + 1 + 360);
    EXPECT_TRUE(r.slot2_free) << "the life task ended: nobody else plays";
    EXPECT_EQ(r.hiscore_changed, 0);
}

TEST(PlayerJoin, WhileAnotherPlaysTheGameOverLeavesThePlayRunning) {
    const JoinRun r = join_run(5000, true, -1);
    EXPECT_EQ(r.over_frame, 11 + 1000);
    EXPECT_FALSE(r.end_of_play);
    EXPECT_EQ(r.play_state, kPlayRunning);
    EXPECT_EQ(r.players_at_over, 1) << "the player who ran out left the count; the other stays in it";
    EXPECT_EQ(r.closed_frame, r.over_frame + 360);
    EXPECT_EQ(r.result, 0) << "the life task may take the player back in";
    EXPECT_FALSE(r.slot2_free);
}

TEST(PlayerJoin, AHighScoreIsEnteredAndItsBestScoreCleared) {
    const JoinRun r = join_run(150000, false, -1);
    // The entry left alone: 3800 frames and the wait of 120.
    EXPECT_EQ(r.closed_frame, r.over_frame + 1 + 360 + 3800 + 120);
    EXPECT_TRUE(r.entered) << "150000 heads the table";
    EXPECT_EQ(r.hiscore_changed, kGameTrue);
    EXPECT_EQ(r.best_score, 0u) << "cleared after the entry";
}

TEST(PlayerJoin, StartInTimeContinues) {
    const JoinRun r = join_run(5000, false, 300);
    EXPECT_EQ(r.result, 1);
    EXPECT_GT(r.continued_frame, 300);
    EXPECT_LT(r.continued_frame, 11 + 1000);
    EXPECT_EQ(r.over_frame, -1) << "no game over";
    EXPECT_EQ(r.players_in_game, 0) << "its game's end was counted";
}

}  // namespace
