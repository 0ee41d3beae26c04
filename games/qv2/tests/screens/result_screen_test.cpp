// The first edition's hold of the between-match screen: the timer counts to
// 1, where the fade to the next detail starts with the skip flag cleared;
// the objects run every frame of the hold; a challenger ends the hold at
// once, its objects left as they were; a join on the winning side while
// that side is out of play takes the losing side out and makes the winning
// side the continuing one.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2ResultScreen : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(message_state), kept_.keep(palette_fade_running), kept_.keep(hot_state());
        game_flow = GameFlowState{};
        game_flow.phase = 2, game_flow.step = 9, game_flow.sub_step = 2, game_flow.detail = 2;
        join_request = 0;
        demo_flag = 1;  // the skip latch stays out of the way
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // An object whose routine moves it on from state 0 (a map marker).
    static EffectObject* watched() {
        EffectObject* o = obj_alloc();
        o->in_use = 1, o->type = 30, o->sub_type = 0, o->state = 0;
        return o;
    }

private:
    Kept kept_;
};

TEST_F(Qv2ResultScreen, TheHoldCountsToOneThenFadesWithTheSkipFlagCleared) {
    run_flow([] {
        obj_pools_reset();
        EffectObject* o = watched();
        game_flow.timers[3] = 4;
        int frames = 0;
        while (game_flow.detail == 2 && frames < 10) {
            palette_fade_running = 0;
            skip_flag = 1;
            result_screen_step();
            ++frames;
            if (frames == 1) { EXPECT_NE(o->state, 0) << "the objects run during the hold"; }
        }
        EXPECT_EQ(frames, 4) << "three frames of the hold, the fourth at 1";
        EXPECT_EQ(game_flow.timers[3], 1);
        EXPECT_EQ(game_flow.detail, 3);
        EXPECT_EQ(skip_flag, 0);
        EXPECT_EQ(palette_fade_running, 1) << "the fade to the next detail";
        EXPECT_EQ(game_flow.phase, 2);
        obj_pools_reset();
    });
}

TEST_F(Qv2ResultScreen, AChallengerEndsTheHoldAtOnce) {
    run_flow([] {
        obj_pools_reset();
        EffectObject* o = watched();
        game_flow.timers[3] = 100;
        palette_fade_running = 0;
        join_request = 2;
        result_screen_step();
        EXPECT_EQ(game_flow.phase, 6) << "the challenger";
        EXPECT_EQ(game_flow.step, 0);
        EXPECT_EQ(game_flow.detail, 0);
        EXPECT_EQ(o->state, 0) << "no object runs once the challenger came";
        // A request while a fade runs waits for its end.
        game_flow.phase = 2, game_flow.step = 9, game_flow.detail = 2;
        palette_fade_running = 1;
        result_screen_step();
        EXPECT_EQ(game_flow.phase, 2);
        EXPECT_NE(o->state, 0);
        join_request = 0;
        obj_pools_reset();
    });
}

TEST_F(Qv2ResultScreen, AJoinOnTheWinningSideOutOfPlayTakesTheLoserOutAndTheWinnerContinues) {
    struct Case {
        const char* what;
        uint8_t winner_side, join;
        uint8_t panels[2];  // the sides' in-play bytes before
        uint8_t panels_after[2];
        uint8_t continuing;  // the continuing side after (7: left as it was)
    } const cases[] = {
        {"side 1 won as the computer, a person joins on side 1", 1, 2, {2, 0}, {0, 0}, 1},
        {"side 0 won as the computer, a person joins on side 0", 0, 1, {0, 2}, {0, 0}, 0},
        {"both join, side 1 the winner out of play", 1, 3, {2, 0}, {0, 0}, 1},
        {"a challenger on the losing computer's side", 0, 2, {2, 0}, {2, 0}, 7},
        {"the winner plays: nobody leaves play", 1, 2, {2, 2}, {2, 2}, 7},
    };
    for (const Case& c : cases) {
        run_flow([&c] {
            obj_pools_reset();
            game_flow.phase = 2, game_flow.step = 9, game_flow.detail = 2;
            game_flow.timers[3] = 100;
            palette_fade_running = 0;
            next_select.winner_side = c.winner_side, next_select.loser_side = uint8_t(1 - c.winner_side);
            fighters[0].panel_active = c.panels[0], fighters[1].panel_active = c.panels[1];
            continuing_side = 7;
            join_request = c.join;
            result_screen_step();
            EXPECT_EQ(fighters[0].panel_active, c.panels_after[0]) << c.what;
            EXPECT_EQ(fighters[1].panel_active, c.panels_after[1]) << c.what;
            EXPECT_EQ(continuing_side, c.continuing) << c.what;
            EXPECT_EQ(game_flow.phase, 6) << c.what << ": the challenger ends the hold at once";
            join_request = 0;
            obj_pools_reset();
        });
    }
}

}  // namespace
}  // namespace qv2
