// A special-stage round through the fight task's round step with its props:
// a pad-driven fighter that stands still on stage 12, 13 or 14 against the
// idle computer fighter. Stage 13's twenty creatures all come out and get
// away, which ends the round; the target and the crates stand until the
// clock runs out. No fighter is held frozen and the round ends.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/tests/fight/bout_fixture.h"

namespace galvo {
namespace {

class SpecialRoundTest : public BoutTest {
protected:
    void SetUp() override {
        BoutTest::SetUp();
        keep(&motion_dx, sizeof motion_dx), keep(&motion_dy, sizeof motion_dy), keep(&target_final, 1);
        keep(&scene_event_flag, 1), keep(&creatures_to_release, 1), keep(&creatures_remaining, 1);
        keep(kill_count, sizeof kill_count), keep(kill_flash, sizeof kill_flash);
        keep(crate_table, sizeof crate_table), keep(&crates_left, 1);
        keep(creature_table, sizeof creature_table), keep(&creature_gaps_on, 1);
        keep(&hit_point_x, sizeof hit_point_x), keep(&hit_point_y, sizeof hit_point_y);
        keep(&debris_x, sizeof debris_x), keep(&debris_y, sizeof debris_y), keep(&debris_count, sizeof debris_count);
        keep(&debris_palette_mode, sizeof debris_palette_mode), keep(&debris_kind, sizeof debris_kind);
        keep(&debris_set, sizeof debris_set);
    }

    struct Outcome {
        int frames = 0;
        bool ended = false;
        int max_pool16 = 0;
    };
    Outcome play(uint16_t stage) {
        BoutTest::round_begin(1, 0, 0x2D5, 0, 0);
        special_state_clear();
        run_state.special_stage = 1, run_state.stage = stage;
        round_clock_start();
        stage_props_setup();
        Outcome o;
        for (; o.frames < 6000 && game_flow.step == 5; ++o.frames) {
            fight_frame();
            int n = 0;
            for (const EffectObject& r : screen_pool) n += r.in_use != 0;
            o.max_pool16 = std::max(o.max_pool16, n);
        }
        o.ended = game_flow.step != 5;
        return o;
    }
};

TEST_F(SpecialRoundTest, Stage13sCreaturesAllComeOutAndGetAwayWhichEndsTheRound) {
    const Outcome o = play(13);
    EXPECT_TRUE(o.ended) << "after " << o.frames << " frames";
    EXPECT_EQ(creatures_to_release, -1) << "the releaser's end after its twentieth";
    EXPECT_EQ(round_work.time_over, 1) << "raised by the last creature's count-down";
    EXPECT_EQ(creatures_remaining, 0);
    EXPECT_EQ(kill_count[0] + kill_count[1], 0);
    EXPECT_EQ(o.max_pool16, 8);
}

TEST_F(SpecialRoundTest, TheTargetAndTheCratesStandUntilTheClockRunsOut) {
    for (uint16_t stage : {uint16_t(12), uint16_t(14)}) {
        const Outcome o = play(stage);
        EXPECT_TRUE(o.ended) << stage;
        EXPECT_EQ(round_work.time_over, 1) << stage;
        EXPECT_EQ(round_work.round_clock, 0) << stage;
        EXPECT_EQ(round_work.stage_cleared, 0) << stage;
        EXPECT_EQ(o.max_pool16, stage == 12 ? 5 : 10) << stage;
        if (stage == 14) { EXPECT_EQ(crates_left, 6); }
    }
}

}  // namespace
}  // namespace galvo
