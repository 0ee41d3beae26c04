// The stage clear: the first stage's bonus tallied into the living players'
// scores in steps of 200, the mega-crash bonus of each (3000 a crash) in
// steps of 200 until both are done, the top-up to three mega crashes, the
// energy refill, the checkpoint save asked for, and the next stage set up;
// a player dead at the clear is offered a continue as the next stage begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/scores/scores.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/tests/flow/flow_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"

namespace {

using namespace mira2;
using namespace mira2_test;

struct ClearRun {
    std::vector<int> stage_bonus_frames;  // frames in which the stage bonus went down
    std::vector<int> crash_bonus_frames;  // frames in which a mega-crash bonus went down
    uint32_t first_stage_bonus = 0;       // the bonus as first drawn
    uint32_t first_crash_bonus[2] = {};   // the mega-crash bonuses as first set
    uint32_t scores[3] = {};
    uint8_t crashes[3] = {};
    uint8_t health[2] = {};
    int top_up_sounds = 0;
    bool save_scene_asked = false;
    int next_stage_frame = -1;
    uint8_t stage_number = 0xFF, highest = 0xFF;
    uint32_t stage_time = 0;
    uint8_t continue_state[3] = {};
    int pictures = 0;  // the most pool-A objects seen (the interlude's picture)
};

// Player 1 alive with 1 mega crash and player 2 alive with 4; player 3
// `dead_third` (state 32) or out of the game.
ClearRun clear_run(bool dead_third) {
    ClearRun r;
    uint32_t last_stage = 0, last_crash[2] = {};
    uint8_t seen_write = 0;
    run_flow(
        [dead_third] {
            settings_set_auto_save(1);
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.stage_number = 0;
            const uint8_t crashes[3] = {0x01, 0x04, 0x00};
            for (int p = 0; p < 3; ++p) {
                PlayerState& pl = game_state.players[p];
                pl.head.state = p < 2 ? kPlayerNormal : dead_third ? kPlayerDying : kPlayerOut;
                pl.crash_count = crashes[p];
                pl.health = pl.bar_health = 20;
                pl.max_health = 40;
                f.continue_state[p] = p < 2 ? kContinueInPlay : 0;
            }
            save_image->highest_stage = 0;
            task_create(14, score_task);
            stage_clear();
        },
        [&](int frame) {
            // The dying player's death animation holds on one frame for the
            // whole clear, so that it is still dying at its end.
            if (dead_third && game_state.players[2].head.state == kPlayerDying) game_state.players[2].anim_timer = 255;
            const GameFlowWords& f = game_state.flow;
            const uint32_t stage = digits_value(f.stage_bonus);
            if (r.first_stage_bonus == 0 && stage != 0) r.first_stage_bonus = stage;
            if (stage < last_stage) r.stage_bonus_frames.push_back(frame);
            last_stage = stage;
            bool down = false;
            for (int p = 0; p < 2; ++p) {
                const uint32_t b = digits_value(f.player_bonus[p]);
                if (r.first_crash_bonus[p] == 0 && b != 0) r.first_crash_bonus[p] = b;
                down = down || b < last_crash[p];
                last_crash[p] = b;
            }
            if (down) r.crash_bonus_frames.push_back(frame);
            // The sound requests of this frame.
            const SoundPadState& s = game_state.sound_pads;
            for (uint8_t i = seen_write; i != s.sound_write; i = static_cast<uint8_t>((i + 1) % kRequestRingSlots))
                if (s.sound_ring[i] == 65) ++r.top_up_sounds;
            seen_write = s.sound_write;
            int used = 0;
            for (const GameObject& o : game_state.objects.pool_a) used += o.head.state != 0 ? 1 : 0;
            if (used > r.pictures) r.pictures = used;
            if (scene_manager() != nullptr && scene_manager()->Request(0) == 11) {
                r.save_scene_asked = true;
                // Taken off the queue: the save scene itself is the shell's.
                scene_manager()->PopRequest();
            }
            if (r.next_stage_frame < 0 && f.stage_number == 1 && game_state.slots[1].entry == time_limit_task) {
                r.next_stage_frame = frame;
                r.stage_number = f.stage_number;
                r.highest = save_image->highest_stage;
                r.stage_time = f.stage_time[0] * 1000u + f.stage_time[1] * 100u + f.stage_time[2] * 10u + f.stage_time[3];
                for (int p = 0; p < 3; ++p) {
                    r.scores[p] = digits_value(game_state.scores.score[p]);
                    r.crashes[p] = game_state.players[p].crash_count;
                    r.continue_state[p] = f.continue_state[p];
                }
                for (int p = 0; p < 2; ++p) r.health[p] = game_state.players[p].health;
                return true;
            }
            return false;
        },
        5000);
    return r;
}

TEST(StageClear, TheFirstClearTalliesTopsUpAndGoesOnToTheNextStage) {
    const ClearRun r = clear_run(false);
    ASSERT_GE(r.next_stage_frame, 0) << "the next stage begins";
    EXPECT_EQ(r.first_stage_bonus, 10000u);
    ASSERT_EQ(r.stage_bonus_frames.size(), 50u) << "10000 in steps of 200, one a frame";
    EXPECT_EQ(r.stage_bonus_frames.back() - r.stage_bonus_frames.front(), 49);
    EXPECT_EQ(r.first_crash_bonus[0], 3000u);
    EXPECT_EQ(r.first_crash_bonus[1], 12000u);
    ASSERT_EQ(r.crash_bonus_frames.size(), 60u) << "until both are done: 12000 / 200 frames";
    EXPECT_EQ(r.crash_bonus_frames.back() - r.crash_bonus_frames.front(), 59);
    EXPECT_GT(r.crash_bonus_frames.front(), r.stage_bonus_frames.back());
    // 10000 + 3000 and 10000 + 12000, through the score ring.
    EXPECT_EQ(r.scores[0], 13000u);
    EXPECT_EQ(r.scores[1], 22000u);
    EXPECT_EQ(r.scores[2], 0u);
    EXPECT_EQ(r.crashes[0], 0x03) << "topped up to three";
    EXPECT_EQ(r.crashes[1], 0x04) << "never lowered";
    EXPECT_EQ(r.top_up_sounds, 1);
    EXPECT_EQ(r.health[0], 36) << "energy + 16";
    EXPECT_EQ(r.health[1], 36);
    EXPECT_TRUE(r.save_scene_asked) << "the checkpoint save";
    // Player 2 has as much energy as player 1 (36 each): its scene list, the
    // second, of 8 pieces.
    EXPECT_EQ(r.pictures, 8);
    EXPECT_EQ(r.stage_number, 1);
    EXPECT_EQ(r.highest, 1);
    // 200 seconds from the table; the clock takes its first second at once.
    EXPECT_EQ(r.stage_time, 199u);
}

TEST(StageClear, APlayerDeadAtTheClearIsOfferedAContinueAsTheNextStageBegins) {
    const ClearRun r = clear_run(true);
    ASSERT_GE(r.next_stage_frame, 0);
    EXPECT_EQ(r.continue_state[2], kContinueWaiting);
    EXPECT_EQ(r.continue_state[0], kContinueInPlay);
    EXPECT_EQ(r.scores[2], 0u) << "no tally for a player not in play";
}

TEST(StageClear, TheEnergyRefillStopsAtTheMaximum) {
    // Checked through the start positions as well: two living players on
    // stage 1 stand at (96, 112) and (96, 144).
    int32_t x[2] = {}, y[2] = {};
    uint8_t health = 0;
    run_flow(
        [] {
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.stage_number = 0;
            for (int p = 0; p < 2; ++p) {
                PlayerState& pl = game_state.players[p];
                pl.head.state = kPlayerNormal;
                pl.health = pl.bar_health = p == 0 ? 30 : 40;
                pl.max_health = 40;
                pl.crash_count = 3;
            }
            stage_clear();
        },
        [&](int) {
            if (game_state.flow.stage_number != 1 || game_state.slots[1].entry != time_limit_task) return false;
            health = game_state.players[0].health;
            for (int p = 0; p < 2; ++p) {
                x[p] = game_state.players[p].head.x >> 16;
                y[p] = game_state.players[p].head.y >> 16;
            }
            return true;
        },
        5000);
    EXPECT_EQ(health, 40);
    EXPECT_EQ(x[0], 96);
    EXPECT_EQ(y[0], 112);
    EXPECT_EQ(x[1], 96);
    EXPECT_EQ(y[1], 144);
}

}  // namespace

namespace {

// A clear of `stage` with one living player: what the observer saw.
struct StageRun {
    bool end_request = false;     // the end-of-play request word was set
    bool interlude_mark = false;  // the sixth stage's interlude texts showed
    bool next_stage = false;
    uint8_t stage_number = 0xFF;
    std::vector<uint8_t> sounds;
};

StageRun stage_run(uint8_t stage, int32_t session_mode) {
    StageRun r;
    uint8_t seen_write = 0;
    run_flow(
        [stage] {
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.stage_number = stage;
            PlayerState& p = game_state.players[0];
            p.head.state = kPlayerNormal;
            p.health = p.bar_health = p.max_health = 40;
            p.crash_count = 3;
            stage_clear();
        },
        [&](int) {
            {
                SystemDataRef sd;
                sd->gameSharing = session_mode;
            }
            const SoundPadState& s = game_state.sound_pads;
            for (uint8_t i = seen_write; i != s.sound_write; i = static_cast<uint8_t>((i + 1) % kRequestRingSlots))
                r.sounds.push_back(s.sound_ring[i]);
            seen_write = s.sound_write;
            if (scene_manager() != nullptr && scene_manager()->Request(0) == 11) scene_manager()->PopRequest();
            if (game_state.flow.interlude_mark != 0) r.interlude_mark = true;
            if (frame_state.end_of_play_request != 0) {
                // Taken here: the frame routine would end the play.
                r.end_request = true;
                return true;
            }
            if (game_state.slots[1].entry == time_limit_task && game_state.flow.stage_number == stage + 1) {
                r.next_stage = true;
                r.stage_number = game_state.flow.stage_number;
                return true;
            }
            return false;
        },
        5000);
    return r;
}

TEST(StageClear, InSessionModeOneAClearAfterTheFirstStageEndsThePlay) {
    struct Case {
        const char* name;
        uint8_t stage;
        int32_t session_mode;
        bool end_request;
    } cases[] = {
        {"session mode 1, stage 2", 1, 1, true},
        {"session mode 1, the first stage", 0, 1, false},
        {"session mode 0", 1, 0, false},
    };
    for (const Case& c : cases) {
        const StageRun r = stage_run(c.stage, c.session_mode);
        EXPECT_EQ(r.end_request, c.end_request) << c.name;
        EXPECT_EQ(r.next_stage, !c.end_request) << c.name;
    }
}

TEST(StageClear, TheSixthStagesInterludeShowsItsTextsAndTheLastStageHasItsMusic) {
    const StageRun r = stage_run(5, 0);
    EXPECT_TRUE(r.interlude_mark);
    ASSERT_TRUE(r.next_stage);
    EXPECT_EQ(r.stage_number, 6);
    // The clear's music (14), the tally tick (81), the refill tone (82), and
    // the last stage's music: 15, not stage + 2.
    for (const uint8_t code : {14, 81, 82, 15})
        EXPECT_NE(std::find(r.sounds.begin(), r.sounds.end(), code), r.sounds.end()) << int(code);
    EXPECT_EQ(std::find(r.sounds.begin(), r.sounds.end(), 8), r.sounds.end());
}

// An interlude picture's record whose spawner id names no spawner places
// nothing; the records around it still place their pieces.
TEST(StageClear, AnInterludeRecordNamingNoSpawnerPlacesNothing) {
    const uint32_t picture = routine_id(kSegmentFlow, 0);
    struct Case {
        const char* what;
        uint32_t id;
    };
    const Case cases[] = {
        {"an id past the flow's spawners", routine_id(kSegmentFlow, 1)},
        {"a segment without spawners", routine_id(kSegmentPlayers, 0)},
        {"a segment past the tables", routine_id(kRoutineSegments, 0)},
        {"every bit set", 0xFFFFFFFFu},
    };
    const ObjectArea kept_objects = game_state.objects;
    const WorldWords kept_world = game_state.world;
    for (const Case& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        const InterludeRecord list[] = {{96, 64, picture}, {160, 64, c.id}, {224, 64, picture}, {-1, 0, 0}};
        interlude_scene_run(list);
        std::vector<int> xs;
        for (const GameObject& o : game_state.objects.pool_a)
            if (o.head.state != kObjFree) xs.push_back(o.head.x >> 16);
        EXPECT_EQ(xs, (std::vector<int>{96, 224})) << c.what;
    }
    game_state.objects = kept_objects;
    game_state.world = kept_world;
}

}  // namespace
