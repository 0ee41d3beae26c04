// The fixture of the character-module and projectile tests: keeps what the
// objects' fixture keeps (pools, fighters, draw lists, the hot state with both
// side tables) and the projectile routine table, the runner's slot, the frame
// counter and the random numbers; starts each test on fresh pools, two
// fighters facing each other and empty side tables.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/tests/characters/projectile_helpers.h"
#include "games/galvo/tests/loop/game_frames.h"
#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {

class CharactersGuard : public ObjectsGuard {
protected:
    void SetUp() override {
        ObjectsGuard::SetUp();
        std::memcpy(saved_table_, projectile_routine_table, sizeof saved_table_);
        saved_slot_ = projectile_slot;
        saved_frame_ = frame_counter;
        saved_random_ = random_state;
        saved_round_ = round_work;
        saved_win_pose_ = win_pose_flag;
        saved_calls_ = random_call_count;

        obj_pools_reset();
        fg_scroll.x = camera.x = bg2_scroll.x = 0;
        std::memset(hot_state().fighter_table, 0, sizeof hot_state().fighter_table);
        std::memset(projectile_routine_table, 0, sizeof projectile_routine_table);
        random_state = kRandomStart;
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f = FighterRecord{};
            f.side = uint8_t(i);
            f.opponent = &fighters[1 - i];
            f.in_use = 1;
            f.state = 1;
        }
    }
    void TearDown() override {
        std::memcpy(projectile_routine_table, saved_table_, sizeof saved_table_);
        projectile_slot = saved_slot_;
        frame_counter = saved_frame_;
        random_state = saved_random_;
        round_work = saved_round_;
        win_pose_flag = saved_win_pose_;
        random_call_count = saved_calls_;
        ObjectsGuard::TearDown();
    }

    // Makes `f` the current fighter and runs its module's start.
    static void start_module(FighterRecord& f) {
        hot_state().current_fighter = &f;
        character_module_init();
    }

    // Word 17 of a side's table: the cell of the two animation arrays, six
    // animations each (test_projectile_anim_cell). Animation i of array a
    // shows image 100 (a + 1) + i for 4 frames, then its last frame
    // (image + 50) that jumps back one.
    static void give_projectile_anims(uint8_t side) {
        fighter_table(side).words[fighter_table_word::extra] = test_projectile_anim_cell();
    }
    static uint16_t anim_image(int array, int index) { return test_anim_image(array, index); }
    static constexpr uint16_t kFrameDuration = kTestAnimFrameDuration;

    // A projectile of `type` as its owner's throw hands it over: the owner's
    // position and facing, strength, variant, and the owner's own_projectile.
    static EffectObject* spawn(uint8_t type, FighterRecord& owner, uint8_t strength, int8_t variant = 0) {
        EffectObject* p = obj_alloc_pool8();
        projectile_hand_over(p, owner, type, strength);
        effect_fields(p).variant = variant;
        return p;
    }

    // One frame of the projectile runner for `p`: it becomes the current
    // projectile and the routine of its type runs.
    static void run(EffectObject* p) { projectile_run_frame(p); }

private:
    ProjectileRoutine saved_table_[kProjectileTypes]{};
    uint8_t saved_slot_ = 0;
    uint32_t saved_frame_ = 0;
    uint16_t saved_random_ = 0;
    RoundWork saved_round_{};
    uint8_t saved_win_pose_ = 0;
    uint32_t saved_calls_ = 0;
};

}  // namespace galvo
