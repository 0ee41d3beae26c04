// The first stage of a new game played to its end as the module runs it, by
// a careful player on the pad (pilot_fixture.h): CROSS held (rapid shot, the
// autofire switch on), the ship steered clear of the enemies and their shots,
// under the squadrons, the bombers and the items. Nothing is given to it: it
// flies from the take-off with the ship's own lives, escorts and score, and
// is never hit. Every plane shot down pays its family's score, squadron
// members among them; a squadron shot down whole pays the group bonus and
// its last member leaves an item; the extra ship comes as the stage's own
// awards bring the score to 20,000 (option bit 5); at row 8 of section 67 the
// stage end begins: the approach to the landing place, the landing, the
// stage tally's ratio bonus and loop bonus, the next stage number, the
// checkpoint save scene and the next stage's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/tests/module_fixture.h"
#include "games/vantrel/tests/pilot_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"

namespace {

using namespace vantrel;
using vantrel_test::score_points;

// Scores of one-sprite planes by family (0 path planes, 1 swooping, 2 flank)
// and score class.
constexpr uint32_t kFamilyScores[3][4] = {{30, 50, 100, 70}, {70, 100, 100, 150}, {150, 200, 200, 150}};

// The ratio bonus of a stage tally by the shot-down percentage.
uint32_t ratio_bonus_points(uint32_t percent) {
    if (percent >= 100) return 50000;
    if (percent >= 95) return 20000;
    if (percent >= 90) return 10000;
    if (percent >= 85) return 5000;
    if (percent >= 80) return 4000;
    if (percent >= 50) return 1000 * ((percent - 50) / 10 + 1);
    return 0;
}

bool save_scene_asked() {
    if (scene_is_open(11) != 0) return true;
    if (scene_manager() == nullptr) return false;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i)
        if (scene_manager()->Request(i) == 11) return true;
    return false;
}

int kind(const EnemyObject& o) { return o.status >> 6; }

struct EndSeen {
    int stage_at_start = -1;
    // Frames in which one plane alone was shot down: the score it paid and
    // its family's score; how many were squadron members.
    std::vector<std::pair<uint32_t, uint32_t>> plane_awards;
    int members_shot = 0;
    // Squadrons shot down whole: the bonus paid as the last member's
    // destruction ends, and what became of its slot.
    std::vector<uint32_t> group_bonuses;
    int items_left = 0;
    int lives_at_start = -1;
    uint32_t score_at_start = 0;
    bool ship_hit = false;
    uint32_t score_at_extra_ship = 0, score_before_extra_ship = 0;
    int end_section = -1, end_row = -1;
    std::vector<int> end_states;  // each new value of end_state while the stage ends
    int landing_x = -1, landing_y = -1;
    uint32_t tally_paid = 0, tally_expected = 0;
    bool tally_done = false;
    int stage_after = -1;
    bool save_asked = false;
    bool next_stage_begun = false;
};
EndSeen g_end;

[[noreturn]] void end_probe() {
    int frames = 0, in_game = 0;
    bool tally_begun = false, pad_let_go = false;
    vantrel_test::Pilot pilot;
    uint32_t score_then = 0, awards_in_end = 0, score_at_end = 0;
    std::array<uint8_t, kEnemyObjects> status_then{};
    for (;;) {
        task_sleep(1);
        ++frames;
        if (frames == 99) {
            options_byte |= 0x20;  // the first extra ship at 20,000
            game_interface()->GetSettings()->Player(0)[GameSettings::kAutofire] = 1;
        }
        vantrel_test::new_game_from_title(frames);
        if ((play_flags & kInPlay) == 0) continue;
        if (in_game++ == 0) {
            g_end.stage_at_start = stage_index;
        }
        // Once the stage has begun (its enemy task runs): the lives.
        if (g_end.lives_at_start < 0 && task_is_alive(1) != 0) {
            g_end.lives_at_start = lives;
            g_end.score_at_start = score_points(player_score[0]);
        }
        if ((player_dying & 1) != 0 && end_state == 0) g_end.ship_hit = true;
        if (g_end.stage_after >= 0) {
            if (save_scene_asked()) g_end.save_asked = true;
            if (intro_running != 0) g_end.next_stage_begun = true;
            continue;
        }
        if (end_state == 0) {
            pilot.fly();
        } else if (!pad_let_go) {
            pad_let_go = true;
            console::test::pad_release_all();
        }
        // This frame's awards: objects whose destruction was just started.
        const uint32_t score = score_points(player_score[0]);
        const uint32_t paid = score - score_then;
        int newly_hit = 0, plane = -1;
        for (int i = 0; i < kEnemyObjects; ++i) {
            const EnemyObject& o = enemy_objects[i];
            if ((o.status & kObjHit) != 0 && (status_then[i] & kObjHit) == 0 && (status_then[i] & kObjActive) != 0) {
                ++newly_hit;
                if (kind(o) == 0 && (o.family >> 6) < 3) plane = i;
            }
        }
        for (int i = 0; i < kEnemyObjects; ++i) {
            const EnemyObject& o = enemy_objects[i];
            if ((status_then[i] >> 6) == 0 && kind(o) == 2 && o.group >= 32) {
                g_end.group_bonuses.push_back(paid);
                if (o.status == 0x81 && (o.sprite.code == 178 || o.sprite.code == 176)) ++g_end.items_left;
            }
        }
        if (newly_hit == 1 && plane >= 0) {
            const EnemyObject& o = enemy_objects[plane];
            g_end.plane_awards.emplace_back(paid, kFamilyScores[o.family >> 6][o.score_class & 3]);
            if (o.group >= 32) ++g_end.members_shot;
        }
        if (lives > g_end.lives_at_start && g_end.score_at_extra_ship == 0) {
            g_end.score_at_extra_ship = score;
            g_end.score_before_extra_ship = score_then;
        }

        if (end_state != 0 && g_end.end_states.empty()) {
            g_end.end_section = scroll_section;
            g_end.end_row = row_in_section;
            score_at_end = score_then;
        }
        if (end_state != 0 && (g_end.end_states.empty() || g_end.end_states.back() != end_state)) {
            g_end.end_states.push_back(end_state);
            if (end_state == 3) {
                g_end.landing_x = player_x;
                g_end.landing_y = player_y;
            }
        }
        if (end_state != 0 && !g_end.tally_done && newly_hit != 0) awards_in_end += paid;
        // The tally's flag is cleared as the escorts leave, then set when
        // the tally has paid.
        if (end_state >= 2 && (stage_end_flags & kTallyDone) == 0) tally_begun = true;
        if (!g_end.tally_done && tally_begun && (stage_end_flags & kTallyDone) != 0) {
            g_end.tally_done = true;
            g_end.tally_paid = score - score_at_end - awards_in_end;
            const uint32_t entered = counter_value(counted_stage);
            const uint32_t percent = entered == 0 ? 0 : counter_value(kills_stage) * 100 / entered;
            g_end.tally_expected = ratio_bonus_points(percent) + 1000 * loops_left;
        }
        if (stage_index != g_end.stage_at_start) {
            g_end.stage_after = stage_index;
            if (save_scene_asked()) g_end.save_asked = true;
        }
        score_then = score;
        for (int i = 0; i < kEnemyObjects; ++i) status_then[i] = enemy_objects[i].status;
    }
}

TEST(ScriptedStage, TheFirstStagePaysItsSquadronsAndEndsWithTheLandingTheTallyAndTheCheckpoint) {
    g_end = EndSeen{};
    vantrel_test::run_module(harness::temp_dir("vantrel_stage_end"), 7400, end_probe);
    options_byte = kDefaultOptions;
    EXPECT_EQ(vantrel_test::g_passes, 1) << "no reset in the run";
    ASSERT_EQ(g_end.stage_at_start, 0) << "a new game began";
    EXPECT_EQ(g_end.score_at_start, 0u);
    EXPECT_FALSE(g_end.ship_hit) << "the careful player flies the stage through";

    ASSERT_GE(g_end.plane_awards.size(), 20u) << "planes were shot down";
    EXPECT_GE(g_end.members_shot, 5) << "squadron members among them";
    for (const auto& [paid, family] : g_end.plane_awards) EXPECT_EQ(paid, family) << "a plane's award";
    ASSERT_GE(g_end.group_bonuses.size(), 1u) << "a squadron shot down whole";
    for (uint32_t paid : g_end.group_bonuses) EXPECT_TRUE(paid == 500 || paid == 1000) << paid;
    EXPECT_EQ(g_end.items_left, static_cast<int>(g_end.group_bonuses.size())) << "each left an item";
    ASSERT_GT(g_end.score_at_extra_ship, 0u) << "an extra ship came";
    EXPECT_GE(g_end.score_at_extra_ship, 20000u);
    EXPECT_LT(g_end.score_before_extra_ship, 20000u) << "as the score reached 20,000";

    EXPECT_EQ(g_end.end_section, 67);
    EXPECT_EQ(g_end.end_row, 8);
    EXPECT_EQ(g_end.end_states, (std::vector<int>{1, 2, 3, 4, 5}))
        << "begun, approach, landing place, landing, landed";
    EXPECT_GE(g_end.landing_x, 112);
    EXPECT_LE(g_end.landing_x, 113);
    EXPECT_GE(g_end.landing_y, 94);
    EXPECT_LE(g_end.landing_y, 95);
    ASSERT_TRUE(g_end.tally_done);
    EXPECT_GT(g_end.tally_expected, 0u);
    EXPECT_EQ(g_end.tally_paid, g_end.tally_expected) << "the ratio bonus by its table and 1000 a loop left";
    EXPECT_EQ(g_end.stage_after, 1);
    EXPECT_TRUE(g_end.save_asked) << "the checkpoint save scene";
    EXPECT_TRUE(g_end.next_stage_begun);
}

}  // namespace
