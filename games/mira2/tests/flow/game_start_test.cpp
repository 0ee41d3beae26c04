// A real game's start (the entry tasks, the join prompts, the first stage
// with its music, clock and hint task) and the last stage's two ends: a
// normal clear sets final_cleared and tallies its 100000; a failed one (the
// carrier boss's 'D') skips the tally and the checkpoint and prepares the
// same stage again.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/scores/scores.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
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
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/settings_store.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// What the observer saw when the stage's clock stood in slot 1; only the sounds are gathered over
// the whole run. stage_number begins at 0xFF so that a run that never got there cannot pass for
// stage 0.
struct StartRun {
    bool reached = false;
    TaskEntry entries[16] = {};
    uint8_t play_state = 0, stage_number = 0xFF, stage_phase = 0;
    std::vector<uint8_t> sounds;
};

// Runs game_start in slot 0 and watches from outside until the first stage is under way. If 2000
// frames pass without that, reached stays false, and the tests assert it before they read the
// rest.
StartRun start_run(uint8_t two_player_only) {
    StartRun r;
    uint8_t seen_write = 0;
    run_flow(
        [two_player_only] {
            game_state.flow.two_player_only = two_player_only;
            game_start();
        },
        [&](int) {
            const SoundPadState& s = game_state.sound_pads;
            // Follows the ring by its write index, from the place seen last frame up to the
            // present one, wrapping at the end: with 3 seen and 5 now, entries 3 and 4 are taken.
            // It stands before the early return because requests made in earlier frames could be
            // overwritten by the time the clock starts.
            for (uint8_t i = seen_write; i != s.sound_write; i = static_cast<uint8_t>((i + 1) % kRequestRingSlots))
                r.sounds.push_back(s.sound_ring[i]);
            seen_write = s.sound_write;
            if (game_state.slots[1].entry != time_limit_task) return false;
            r.reached = true;
            // An entry counts only while its slot is in use; a free slot is noted as null, which
            // is what the two-player test looks for in slot 4.
            for (int n = 0; n < 16; ++n)
                r.entries[n] = game_state.slots[n].state != kTaskFree ? game_state.slots[n].entry : nullptr;
            r.play_state = game_state.flow.play_state;
            r.stage_number = game_state.flow.stage_number;
            r.stage_phase = game_state.flow.stage_phase;
            return true;
        },
        2000);
    return r;
}

TEST(GameStart, StartsTheEntryTasksAndTheFirstStage) {
    const StartRun r = start_run(0);
    ASSERT_TRUE(r.reached);
    EXPECT_EQ(r.play_state, kPlayRunning);
    EXPECT_EQ(r.stage_number, 0);
    EXPECT_EQ(r.entries[2], player1_entry_task);
    EXPECT_EQ(r.entries[3], player2_entry_task);
    EXPECT_EQ(r.entries[4], player3_entry_task);
    EXPECT_EQ(r.entries[13], join_prompt_blink_task);
    EXPECT_EQ(r.entries[9], hint_task);
    // The first stage of a real game: the opening scroll, then its music
    // (request 2); the players are placed by their entry. The fly-in ends
    // the stage's start phase (phase 0).
    EXPECT_NE(std::find(r.sounds.begin(), r.sounds.end(), 2), r.sounds.end());
    EXPECT_EQ(r.stage_phase, 0);
}

TEST(GameStart, TwoPlayersOnlyNeverStartsPlayerThreesTask) {
    const StartRun r = start_run(1);
    ASSERT_TRUE(r.reached);
    // Slot 3 is checked beside it, so that the empty slot 4 cannot come from a start that made no
    // entry tasks at all.
    EXPECT_EQ(r.entries[4], nullptr);
    EXPECT_EQ(r.entries[3], player2_entry_task);
}

// The fields are filled by different rules: first_bonus keeps the first value that is not 0,
// final_cleared the latest that is not 0, and score the value of the last frame. stage_number,
// collisions_off and continue_state are read only once the stage has been prepared again, and
// otherwise keep their defaults.
struct LastRun {
    bool prepared_again = false;
    uint8_t stage_number = 0xFF;
    uint8_t final_cleared = 0, collisions_off = 0xFF;
    uint32_t first_bonus = 0;
    uint32_t score = 0;
    bool save_scene = false;
    uint8_t continue_state = 0;
};

// Plays no stage: it writes the work block as the end of the last stage would find it and calls
// stage_clear. collisions_off is the input that chooses the end, 'D' for the failed one and 0 for
// the normal one.
LastRun last_run(uint8_t collisions_off, int frames) {
    LastRun r;
    run_flow(
        [collisions_off] {
            // Auto save is turned on so that a missing save scene says something about the flow
            // and not about the setting.
            settings_set_auto_save(1);
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.stage_number = 6;
            f.collisions_off = collisions_off;
            f.continue_state[0] = kContinueInPlay;
            PlayerState& p = game_state.players[0];
            p.head.state = kPlayerNormal;
            p.health = p.bar_health = p.max_health = 40;
            // Three crashes left are worth 3 * 3000 = 9000 in the tally.
            p.crash_count = 3;
            task_create(14, score_task);
            stage_clear();
        },
        [&](int frame) {
            const GameFlowWords& f = game_state.flow;
            // Latched at the first value seen, since the bonus may change while it is tallied.
            if (r.first_bonus == 0) r.first_bonus = digits_value(f.stage_bonus);
            if (f.final_cleared != 0) r.final_cleared = f.final_cleared;
            // The request is noted and popped here by the observer; before a scene manager exists
            // there is nothing to ask.
            if (scene_manager() != nullptr && scene_manager()->Request(0) == 11) {
                r.save_scene = true;
                scene_manager()->PopRequest();
            }
            r.score = digits_value(game_state.scores.score[0]);
            // The clock in slot 1 together with phase 0 means that a stage has started again. The
            // run enters at stage_clear with no clock of its own making, so this marks a new
            // start.
            if (game_state.slots[1].entry == time_limit_task && f.stage_phase == 0) {
                r.prepared_again = true;
                r.stage_number = f.stage_number;
                r.collisions_off = f.collisions_off;
                r.continue_state = f.continue_state[0];
                return true;
            }
            // Ends a run in which no stage comes back. The loop's own limit is 100 frames higher,
            // so the observer is the one to stop it.
            return frame >= frames;
        },
        frames + 100);
    return r;
}

TEST(StageClear, AFailedLastStageIsPreparedAgainWithoutTallyOrCheckpoint) {
    const LastRun r = last_run('D', 3000);
    ASSERT_TRUE(r.prepared_again);
    EXPECT_EQ(r.stage_number, 6) << "the same stage";
    // It went in as 'D', so 0 shows that the new start has cleared the mark of the failure.
    EXPECT_EQ(r.collisions_off, 0);
    EXPECT_EQ(r.final_cleared, 0);
    EXPECT_EQ(r.first_bonus, 0u) << "no tally";
    EXPECT_EQ(r.score, 0u);
    EXPECT_FALSE(r.save_scene);
    EXPECT_EQ(r.continue_state, kContinueInPlay);
}

TEST(StageClear, TheLastStageClearedTalliesItsBonusAndRunsTheEnding) {
    const LastRun r = last_run(0, 1500);
    EXPECT_FALSE(r.prepared_again) << "the ending does not come back";
    EXPECT_EQ(r.final_cleared, kGameTrue);
    EXPECT_EQ(r.first_bonus, 100000u);
    // 100000 + 9000 = 109000, read in the last frame, so the 1500 frames must be enough for the
    // whole tally to reach the score.
    EXPECT_EQ(r.score, 100000u + 3 * 3000u) << "the stage bonus and three mega crashes";
    EXPECT_FALSE(r.save_scene) << "the ending, not a next stage";
}

}  // namespace
