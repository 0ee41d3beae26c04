// The round-end action of each side: won, lost, drawn, and on special stages.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using RoundEndTest = ThrowsGuard;

// A round_winner of 1 is side 0, 2 is side 1 and a negative value is a draw. Action 8 goes with
// kind 0, action 9 with kind 1 or 2. With one player on a special stage, stage_cleared decides for
// both sides: winner 1 without a clear still gives action 9, kind 2 twice. In the two-player
// special rows, time_over turns the loser's kind from 1 to 2.
TEST_F(RoundEndTest, ActionAndKindBySideAndResult) {
    const struct {
        int8_t winner;
        uint8_t special, players, cleared, time_over;
        uint8_t action[2], kind[2];
    } cases[] = {
        {1, 0, 1, 0, 0, {8, 9}, {0, 1}},   {2, 0, 1, 0, 0, {9, 8}, {1, 0}},  {-1, 0, 1, 0, 0, {9, 9}, {2, 2}},
        {1, 1, 1, 1, 0, {8, 8}, {0, 0}},   {1, 1, 1, 0, 0, {9, 9}, {2, 2}},  {2, 1, 3, 0, 0, {9, 8}, {1, 0}},
        {2, 1, 3, 0, 1, {9, 8}, {2, 0}},   {-1, 1, 3, 1, 0, {8, 8}, {0, 0}},
    };
    for (const auto& c : cases) {
        round_work.round_winner = c.winner;
        run_state.special_stage = c.special;
        players_byte = c.players;
        round_work.stage_cleared = c.cleared;
        round_work.time_over = c.time_over;
        for (int side = 0; side < 2; ++side) {
            FighterRecord& f = fighters[side];
            f.dizzy = 1;
            f.attacking = f.air_attacking = 1;
            f.step = 4;
            // round_end_enter takes no argument and works on the current fighter, so this has to
            // name the side before the call.
            hot_state().current_fighter = &f;
            round_end_enter();
            EXPECT_EQ(f.action(), c.action[side]) << "winner " << int(c.winner) << " side " << side;
            EXPECT_EQ(f.round_end_kind, c.kind[side]) << "winner " << int(c.winner) << " side " << side;
            EXPECT_EQ(f.dizzy, 0);
            EXPECT_EQ(f.attacking, 0);
            EXPECT_EQ(f.step, 0);
        }
    }
}

}  // namespace
}  // namespace galvo
