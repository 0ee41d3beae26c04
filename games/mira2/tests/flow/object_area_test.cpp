// What the last play leaves in the object area when the next begins: a game
// and a demonstration start with the whole area clear (the player records,
// their shots and the mega crash's records, the pools, the blocker pointers
// and the scene slots); a stage starts with no shot and no object of the
// stage before, the players kept.
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/tests/flow/flow_fixture.h"
#include "games/mira2/tests/flow/last_play.h"

namespace {

using namespace mira2;
using namespace mira2_test;

TEST(Mira2ObjectArea, AGameADemonstrationAndAStageStartWithNothingOfTheLastPlay) {
    struct Case {
        const char* name;
        std::function<void()> start;
        bool players_kept;
        bool blockers_cleared;  // within a stage the players' step sets them
    };
    const Case cases[] = {
        {"a game", [] { game_start(); }, false, true},
        {"a demonstration", [] { demo_play(); }, false, true},
        {"a stage of a game",
         [] {
             game_state.flow.play_state = kPlayRunning;
             game_state.flow.stage_number = 1;
             stage_start();
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastPlayLeft left;
        uint8_t player_state = 0xFF;
        bool reached = false;
        run_flow(
            [&c] {
                last_play_leaves();
                game_state.players[0].head.state = kPlayerNormal;
                game_state.players[0].health = 40;
                c.start();
            },
            [&](int) {
                // The stage has started: its clock runs in slot 1.
                if (game_state.slots[1].entry != time_limit_task) return false;
                left = last_play_left();
                player_state = game_state.players[0].head.state;
                reached = true;
                return true;
            },
            3000);
        ASSERT_TRUE(reached);
        EXPECT_EQ(left.shots, 0);
        EXPECT_EQ(left.objects, 0);
        if (c.blockers_cleared) {
            EXPECT_EQ(left.blockers, 0);
        }
        if (c.players_kept) {
            EXPECT_EQ(player_state, kPlayerNormal);
        }
    }
}

}  // namespace
