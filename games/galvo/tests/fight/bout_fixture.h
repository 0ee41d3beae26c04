// The fixture of whole rounds through the fight task's round step, with the
// real modules, boxes, hit resolution and reactions: the fight fixture with
// what a whole round also changes, a round's start for two fighters of
// given characters and control, and the records' hash of a frame.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "games/galvo/engine/loop/engine_loop.h"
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
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/tests/core/random_draws.h"
#include "games/galvo/tests/fight/fight_fixture.h"
#include "games/galvo/tests/loop/game_frames.h"

namespace galvo {

// A watchdog over a fighter in a move or a reaction (actions 5 to 10): true
// once it has held one action and step more than `frozen_frames` frames.
struct MoveWatch {
    int frozen_frames;
    uint8_t action = 255, step = 255;
    int frames = 0;
    explicit MoveWatch(int frames_allowed) : frozen_frames(frames_allowed) {}
    bool frozen(const FighterRecord& f) {
        if (f.action() != action || f.step != step || f.action() < 5) {
            action = f.action(), step = f.step, frames = 0;
            return false;
        }
        return ++frames > frozen_frames;
    }
};

// The fight fixture with what a whole round also changes: the other pools
// and draw lists, the side tables' projectile routines, the hit and throw
// globals, the fighter loop's, the computer opponent's and the sound state.
class BoutTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        keep(projectile_pool, sizeof projectile_pool), keep(&projectile_free, 1);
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
        keep(&sound_state, sizeof sound_state);
        keep(round_destructions, sizeof round_destructions);
        keep(&attract_flag, 1), keep(&score_off, 1), keep(&no_cpu_throw, 1), keep(&alt_stun_set, 1);
        keep(&scripted_scene, 1), keep(&run_complete, 1), keep(&practice, 1);
        // The cell uploads the fighters' drawers queue.
        keep(upload_queue, sizeof upload_queue), keep(&upload_count, sizeof upload_count);
        keep(cell_cache, sizeof cell_cache);
    }
    void TearDown() override {
        ai_fetch_begin();
        FightTest::TearDown();
    }

public:
    // A round of two fighters about to start (characters 0 unless given):
    // fresh pools, side tables and cell uploads, the flow at the fight step,
    // no clock, the GALVO rules, the fighters 200 pixels apart facing each
    // other.
    static void round_begin(uint8_t pad0, uint8_t pad1, uint16_t seed, uint8_t character0 = 0,
                            uint8_t character1 = 0) {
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
        game_frames_until(15, 0);  // a frame whose counter is a multiple of 16
        // The view stays at 0, as the fighters' places above are: the three
        // records run with no follow.
        scroll_state_clear();
        fg_scroll.state = camera.state = bg2_scroll.state = 1;
        camera.x_behaviour = camera.y_behaviour = 1;
        win_pose_flag = ko_flash = shake_active = 0;
        // No slow motion left over from a knock-out of a round before.
        slowmo_frames = slowmo_period = slowmo_divider = slowmo_pending = 0;
        round_entrance = 0;  // the round begins past its intro and any entrance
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
            f.character = s == 0 ? character0 : character1;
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

}  // namespace galvo
