// The first stage of a new game played to its end as the module runs it: the
// stage's map streams to section 67, where at row 8 the stage end begins;
// the ship flies its approach to the landing place and lands, the escorts
// leave, the stage tally pays the loop bonus, the stage number goes up, the
// checkpoint save scene is asked for and the next stage begins.
#include <gtest/gtest.h>

#include <vector>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/tests/module_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace {

using namespace vantrel;

using vantrel_test::score_points;

bool save_scene_asked() {
    if (scene_is_open(11) != 0) return true;
    if (scene_manager() == nullptr) return false;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i)
        if (scene_manager()->Request(i) == 11) return true;
    return false;
}

struct EndSeen {
    int stage_at_start = -1;
    int lives_at_start = -1;
    int end_section = -1, end_row = -1;
    std::vector<int> end_states;  // each new value of end_state while the stage ends
    int landing_x = -1, landing_y = -1;
    uint32_t score_before_tally = 0, score_after_tally = 0;
    bool tally_done = false;
    int stage_after = -1;
    bool save_asked = false;
    bool next_stage_begun = false;
    int lives_after = -1;
};
EndSeen g_end;

[[noreturn]] void end_probe() {
    int frames = 0;
    bool in_game = false;
    bool tally_begun = false;
    for (;;) {
        task_sleep(1);
        ++frames;
        vantrel_test::new_game_from_title(frames);
        if ((play_flags & kInPlay) == 0) continue;
        if (!in_game) {
            in_game = true;
            g_end.stage_at_start = stage_index;
            g_end.lives_at_start = lives;
        }
        if (g_end.stage_after >= 0) {
            if (save_scene_asked()) g_end.save_asked = true;
            if (intro_running != 0) g_end.next_stage_begun = true;
            g_end.lives_after = lives;
            continue;
        }
        if (end_state != 0 && g_end.end_states.empty()) {
            g_end.end_section = scroll_section;
            g_end.end_row = row_in_section;
            g_end.score_before_tally = score_points(player_score[0]);
        }
        if (end_state != 0 && (g_end.end_states.empty() || g_end.end_states.back() != end_state)) {
            g_end.end_states.push_back(end_state);
            if (end_state == 3) {
                g_end.landing_x = player_x;
                g_end.landing_y = player_y;
            }
        }
        // The tally's flag is cleared as the escorts leave, then set when
        // the tally has paid.
        if (end_state >= 2 && (stage_end_flags & kTallyDone) == 0) tally_begun = true;
        if (!g_end.tally_done && tally_begun && (stage_end_flags & kTallyDone) != 0) {
            g_end.tally_done = true;
            g_end.score_after_tally = score_points(player_score[0]);
        }
        if (stage_index != g_end.stage_at_start && g_end.stage_at_start >= 0) {
            g_end.stage_after = stage_index;
            if (save_scene_asked()) g_end.save_asked = true;
        }
    }
}

TEST(StageEnd, TheFirstStageEndsWithTheApproachTheLandingTheTallyAndTheCheckpoint) {
    g_end = EndSeen{};
    vantrel_test::run_module(harness::temp_dir("vantrel_stage_end"), 7400, end_probe);
    EXPECT_EQ(vantrel_test::g_passes, 1) << "no reset in the run";
    ASSERT_EQ(g_end.stage_at_start, 0) << "a new game began";
    EXPECT_EQ(g_end.end_section, 67);
    EXPECT_EQ(g_end.end_row, 8);
    EXPECT_EQ(g_end.end_states, (std::vector<int>{1, 2, 3, 4, 5}))
        << "begun, approach, landing place, landing, landed";
    EXPECT_GE(g_end.landing_x, 112);
    EXPECT_LE(g_end.landing_x, 113);
    EXPECT_GE(g_end.landing_y, 94);
    EXPECT_LE(g_end.landing_y, 95);
    ASSERT_TRUE(g_end.tally_done);
    EXPECT_EQ(g_end.score_after_tally - g_end.score_before_tally, 3000u)
        << "nothing entered, no ratio bonus; three loops left pay a thousand each";
    EXPECT_EQ(g_end.stage_after, 1);
    EXPECT_TRUE(g_end.save_asked) << "the checkpoint save scene";
    EXPECT_TRUE(g_end.next_stage_begun);
    EXPECT_EQ(g_end.lives_after, g_end.lives_at_start);
}

}  // namespace
