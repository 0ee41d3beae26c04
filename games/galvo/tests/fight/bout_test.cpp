// Whole rounds of character 0 through the fight task's round step, with the
// real modules, boxes, hit resolution and reactions: the projectile of a
// pad-driven fighter striking an idle one, and two computer fighters at
// level 31 fighting to a knock-out alike from one seed.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/hits/hit_tables.h"
#include "games/galvo/engine/pending_f-ai.h"
#include "games/galvo/engine/pending_f-effects.h"
#include "games/galvo/engine/pending_f-hits.h"
#include "games/galvo/engine/pending_f-throws.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/tests/core/random_draws.h"
#include "games/galvo/tests/fight/fight_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kRight = 0x2000, kLightPunch = 0x80;
constexpr uint8_t kSparkType = 32;

// The fight fixture with what a whole round also changes: the other pools
// and draw lists, the side tables' projectile routines, the hit and throw
// globals, the fighter loop's, the computer opponent's and the stand-ins'.
class BoutTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        keep(projectile_pool, sizeof projectile_pool), keep(screen_pool, sizeof screen_pool);
        keep(&projectile_free, 1), keep(&screen_free, 1);
        keep(draw_list8, sizeof draw_list8), keep(draw_count8, sizeof draw_count8);
        keep(draw_list6, sizeof draw_list6), keep(draw_count6, sizeof draw_count6);
        keep(draw_list4, sizeof draw_list4), keep(draw_count4, sizeof draw_count4);
        keep(projectile_routine_table, sizeof projectile_routine_table);
        keep(rules_edition, sizeof rules_edition), keep(&play_kind, sizeof play_kind);
        keep(&win_pose_flag, 1), keep(&ko_flash, 1), keep(&shake_active, 1), keep(&stun_add, sizeof stun_add);
        keep(&cpu_hits_count, sizeof cpu_hits_count), keep(&weak_spot_count, sizeof weak_spot_count);
        keep(&projectile_hit_marker, 1), keep(&projectile_slot, 1), keep(&chip, 1), keep(&hit_box, 1);
        keep(&weak_spot_hit, 1), keep(&hit_defence, 1), keep(&hit_score_index, 1), keep(&ko_score_index, 1);
        keep(&box_a_centre, sizeof box_a_centre), keep(&box_b_centre, sizeof box_b_centre);
        keep(body_centres, sizeof body_centres), keep(body_depths, sizeof body_depths);
        keep(&overlap_x, sizeof overlap_x), keep(&overlap_y, sizeof overlap_y);
        keep(&post_throw_holdoff, 1), keep(&first_side_marker, 1), keep(&front_fighter, 1);
        keep(&front_fighter_prev, 1), keep(&bodies_touching, sizeof bodies_touching);
        keep(&order_first, sizeof order_first), keep(&order_second, sizeof order_second);
        keep(&throw_first, sizeof throw_first), keep(&throw_second, sizeof throw_second);
        keep(&cpu_step_again, 1), keep(&ai_continue, sizeof ai_continue), keep(&ai_rerun, sizeof ai_rerun);
        keep(&ai_data_error_count, sizeof ai_data_error_count), keep(&ai_last_data_error, sizeof ai_last_data_error);
        keep(vibration_records, sizeof vibration_records), keep(&vibration_skip_mark, 1);
        keep(&frame_counter, sizeof frame_counter), keep(&fg_scroll, sizeof fg_scroll);
        keep(&camera, sizeof camera), keep(&bg2_scroll, sizeof bg2_scroll);
        keep(&round_entrance, 1);
        keep(pad_buffers, sizeof pad_buffers);
        keep(&pending::forward_sounds, sizeof(int)), keep(&pending::last_forward_sound, sizeof(int));
        keep(&pending::ai_call_count, sizeof(int)), keep(pending::ai_calls, sizeof pending::ai_calls);
        keep(round_destructions, sizeof round_destructions);
        keep(&attract_flag, 1), keep(&score_off, 1), keep(&no_cpu_throw, 1), keep(&alt_stun_set, 1);
        keep(&scripted_scene, 1), keep(&run_complete, 1), keep(&practice_flag, 1);
        // The cell uploads the fighters' drawers queue.
        keep(upload_queue, sizeof upload_queue), keep(&upload_count, sizeof upload_count);
        keep(cell_cache, sizeof cell_cache);
    }
    void TearDown() override {
        ai_fetch_begin();
        FightTest::TearDown();
    }

public:
    // A round of two fighters of character 0 about to start: fresh pools,
    // side tables and cell uploads, the flow at the fight step, no clock,
    // the GALVO rules, the fighters 200 pixels apart facing each other.
    static void round_begin(uint8_t pad0, uint8_t pad1, uint16_t seed) {
        obj_pools_reset();
        std::memset(hot_state().fighter_table, 0, sizeof hot_state().fighter_table);
        // The cell uploads as at a display frame's start, whatever the
        // frames before this round left queued or cached.
        upload_count = 0;
        cell_staging_rewind();
        cell_cache_reset();
        std::memset(draw_count8, 0, sizeof draw_count8);
        for (uint8_t& e : rules_edition) e = 2;
        default_button_maps();
        engine_records.current_options.bytes[kOptionTimeLimit] = 0;
        round_work = RoundWork{};
        match_state = MatchState{};
        run_state.special_stage = 0, run_state.stage = 0, run_state.cpu_level_global = 31;
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 5, game_flow.sub_step = 0;
        game_flow.frame_count = 0;
        random_state = seed;
        frame_counter = 0;
        // The view stays at 0, as the fighters' places above are: the three
        // records run with no follow.
        scroll_state_clear();
        fg_scroll.state = camera.state = bg2_scroll.state = 1;
        camera.x_behaviour = camera.y_behaviour = 1;
        win_pose_flag = ko_flash = shake_active = 0;
        throw_side_bits = post_throw_holdoff = 0;
        front_fighter = front_fighter_prev = 0;
        throw_first = throw_second = nullptr;
        cpu_step_again = 0;
        ai_fetch_begin();
        extra_pass = speed_pattern_pos = 0;
        attract_flag = score_off = no_cpu_throw = 0;
        std::memset(pad_states, 0, sizeof pad_states);
        for (int s = 0; s < 2; ++s) {
            FighterRecord& f = fighters[s];
            f = FighterRecord{};
            f.side = uint8_t(s);
            f.opponent = &fighters[1 - s];
            f.pad_driven = s == 0 ? pad0 : pad1;
            f.character = 0;
            f.vitality = f.vitality_seen = kFullVitality;
            f.set_x_px(s == 0 ? 100 : 300);
            f.set_y_px(40);
            f.facing = f.facing_wanted = uint8_t(1 - s);
        }
        hot_state().current_fighter = &fighters[0];
    }

    // The random draws made since the generator stood at `before`.
    static int draws_since(uint16_t before) { return random_draws_since(before); }

    static uint32_t records_hash() {
        uint32_t h = 2166136261u;
        for (const FighterRecord& f : fighters) {
            const auto* b = reinterpret_cast<const uint8_t*>(&f);
            for (size_t i = 0; i < sizeof f; ++i) h = (h ^ b[i]) * 16777619u;
        }
        return h;
    }

    static const EffectObject* live_effect(uint8_t type) {
        for (const EffectObject& o : effect_pool)
            if (o.in_use && o.type == type) return &o;
        return nullptr;
    }
};

// Down, down-forward, forward with a punch: the projectile flies at the idle
// fighter 200 pixels away and strikes it. Both the projectile and the struck
// fighter stop 14 frames, a spark (effect type 32) of the blow's strength
// shows, and the thrower scores the hit's score-table entry.
TEST_F(BoutTest, ThePadDrivenProjectileStrikesTheIdleFighter) {
    round_begin(1, 1, 0x1234);
    fight_frame();  // both fighters start: their modules, the activation
    ASSERT_EQ(fighters[0].phase(), 1);
    ASSERT_EQ(fighters[1].phase(), 1);
    const uint16_t presses[] = {kDown, kDown | kRight, kRight | kLightPunch, 0};
    for (uint16_t held : presses) {
        pad_states[0].held = held;
        fight_frame();
    }
    const EffectObject* shot = nullptr;
    for (int n = 0; n < 60 && shot == nullptr; ++n) {
        for (const EffectObject& p : projectile_pool)
            if (p.in_use) shot = &p;
        if (shot == nullptr) fight_frame();
    }
    ASSERT_NE(shot, nullptr) << "the throw pose released the projectile";
    EXPECT_EQ(fighters[0].own_projectile.get(), shot);
    const int32_t score_before = fighters[0].score;
    FighterRecord& dummy = fighters[1];
    int frames = 0;
    while (dummy.vitality == kFullVitality && frames < 200) fight_frame(), ++frames;
    ASSERT_LT(dummy.vitality, kFullVitality) << "struck within 200 frames";
    EXPECT_EQ(dummy.hit_stop, 14);
    EXPECT_EQ(shot->hit_stop, 14);
    EXPECT_EQ(dummy.hit_kind, 1) << "struck by a projectile";
    EXPECT_EQ(dummy.hit_dir, shot->facing);
    const EffectObject* spark = live_effect(kSparkType);
    ASSERT_NE(spark, nullptr) << "the hit spark";
    EXPECT_EQ(spark->sub_type, dummy.hit_strength);
    EXPECT_EQ(spark->owner.get(), &fighters[0]);
    EXPECT_EQ(fighters[0].score - score_before, int32_t(score_table[hit_score_entries[0]]))
        << "the projectile's class-0 blow";
    EXPECT_EQ(fighters[1].score, 0);
    // The struck fighter takes the blow up in its next frames: a hit
    // reaction, and the projectile is gone.
    for (int n = 0; n < 20; ++n) fight_frame();
    EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    EXPECT_EQ(dummy.vitality, dummy.vitality_seen);
}

// Two computer fighters at level 31 from a fixed seed: one is knocked out
// within the bound; its fall ends with it finished, the round has a winner,
// whose victory pose raised win_pose_flag. A second run from the same seed
// gives the same records and the same random draws in every frame.
struct Frame {
    uint32_t hash;
    int draws;
    bool operator==(const Frame& o) const { return hash == o.hash && draws == o.draws; }
};
struct Bout {
    std::vector<Frame> frames;
    int knock_out_frame = -1;
    int loser = -1;
};

constexpr int kBoutFrames = 12000;  // 200 seconds of frames

Bout computer_bout(uint16_t seed) {
    BoutTest::round_begin(0, 0, seed);
    Bout b;
    for (int n = 0; n < kBoutFrames && game_flow.step == 5; ++n) {
        const uint16_t before = random_state;
        fight_frame();
        b.frames.push_back({BoutTest::records_hash(), BoutTest::draws_since(before)});
        if (b.knock_out_frame < 0) {
            for (int s = 0; s < 2; ++s)
                if (fighters[s].vitality < 0) b.knock_out_frame = n, b.loser = s;
        }
    }
    return b;
}

TEST_F(BoutTest, TwoComputerFightersAtLevel31FightToTheSameKnockOut) {
    play_kind = 2;  // computer fighters at level 31
    const Bout first = computer_bout(0x2D5);
    ASSERT_GE(first.knock_out_frame, 0) << "a fighter fell below 0 within " << kBoutFrames << " frames";
    EXPECT_NE(game_flow.step, 5) << "the round settled";
    const FighterRecord& loser = fighters[first.loser];
    const FighterRecord& winner = fighters[1 - first.loser];
    EXPECT_EQ(loser.finished, 1) << "the knock-out's fall ended";
    EXPECT_EQ(loser.phase(), 2);
    EXPECT_EQ(round_work.round_winner, 2 - first.loser) << "1 side 0 won, 2 side 1";
    EXPECT_EQ(winner.finished, 1);
    EXPECT_EQ(win_pose_flag, 1) << "the winner's victory pose";
    EXPECT_EQ(winner.image / 16, 41) << "in one of its victory poses";
    EXPECT_EQ(ai_last_data_error, AiDataError::none);
    int draws = 0;
    for (const Frame& f : first.frames) draws += f.draws;
    EXPECT_GT(draws, 0);

    const Bout second = computer_bout(0x2D5);
    EXPECT_EQ(second.knock_out_frame, first.knock_out_frame);
    EXPECT_EQ(second.loser, first.loser);
    EXPECT_TRUE(second.frames == first.frames) << "the same records and draws in every frame";
    const Bout other = computer_bout(0x2D6);
    EXPECT_FALSE(other.frames == first.frames) << "another seed, another fight";
}

}  // namespace
}  // namespace galvo
