// Keeps what the hit resolution and the vitality routines touch (the pools,
// the match and round bytes, the scratch values and counters, the
// vibration records) as a test found them, over the fighters'
// own guard. Gives both fighters frames with three body boxes, a weak spot,
// an attack box and a push box, and an attack box the test fills.
#pragma once
#include <cstring>
#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/tests/fighters/fighters_guard.h"
#include "games/galvo/tests/loop/game_frames.h"

namespace galvo {

class HitsGuard : public FightersGuard {
protected:
    void SetUp() override {
        FightersGuard::SetUp();
        keep(effect_pool), keep(effect_free), keep(projectile_pool), keep(projectile_free);
        keep(match_state), keep(chip), keep(hit_defence), keep(hit_score_index), keep(ko_score_index);
        keep(cpu_hits_count), keep(weak_spot_count), keep(projectile_hit_marker), keep(hit_box);
        keep(weak_spot_hit), keep(box_a_centre), keep(box_b_centre), keep(overlap_y), keep(body_centres);
        keep(body_depths), keep(frame_counter), keep(engine_records), keep(practice);
        keep(projectile_routine_table), keep(projectile_slot), keep(shake_active), keep(cpu_versus_cpu);
        keep(stun_add), keep(vibration_records), keep(vibration_skip_mark);
        keep(attract_flag), keep(players_byte), keep(run_state), keep(round_work);
        clear_effects();
        for (EffectObject& p : projectile_pool) p = EffectObject{};
        effect_free = kEffectCount, projectile_free = kProjectileCount;
        std::memset(attacks_, 0, sizeof attacks_);
        std::memset(frames_, 0, sizeof frames_);
        std::memset(boxes_, 0, sizeof boxes_);
        play_kind = 2;  // scores count without the score bar's drawing
        match_state.final_round = 0;
        for (int side = 0; side < 2; ++side) {
            FighterRecord& f = fighters[side];
            f.active() = 1;
            f.phase() = 1;
            f.pad_driven = 1;
            f.cpu_level = 16;
            f.vitality = f.vitality_seen = 144;
            f.rules_edition() = 2;
            f.y = 40 << 16;
            for (int t = 0; t < 6; ++t) f.box_tables[t] = console::Ref32<uint8_t>(boxes_[t]).raw();
            f.box_tables[4] = console::Ref32<uint8_t>(attacks_[side]).raw();
            f.anim = frames_[side];
        }
    }
    void TearDown() override {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) std::memcpy(it->at, it->bytes.data(), it->bytes.size());
        FightersGuard::TearDown();
    }

    // Side 0 at x 100 facing 1 (toward side 1), side 1 at x 130 facing 0.
    static void face_off(int16_t x0 = 100, int16_t x1 = 130) {
        fighters[0].set_x_px(x0), fighters[0].facing = 1;
        fighters[1].set_x_px(x1), fighters[1].facing = 0;
    }
    // The side's frame: body boxes 1, 2, 3 of the tables below (0 = none).
    static uint8_t* frame(int side) { return frames_[side]; }
    // The side's attack box (entry 1 of its attack table; frame byte 12 = 1).
    static uint8_t* attack(int side) {
        frames_[side][kAttackBoxByte] = 1;
        return attacks_[side] + kAttackBoxSize;
    }
    // Box table t (0-3 body and weak spot, 5 push): entries 1-3 set by the test.
    static int8_t* box(int t, int entry) { return reinterpret_cast<int8_t*>(boxes_[t]) + 4 * entry; }
    static void set_box(int t, int entry, int8_t dx, int8_t dy, int8_t hw, int8_t hh) {
        int8_t* b = box(t, entry);
        b[0] = dx, b[1] = dy, b[2] = hw, b[3] = hh;
    }
    static void clear_effects() {
        for (EffectObject& e : effect_pool) e = EffectObject{};
    }
    // The effects of the pool in use with a type.
    static std::vector<EffectObject*> effects_of(uint8_t type) {
        std::vector<EffectObject*> out;
        for (EffectObject& e : effect_pool)
            if (e.in_use && e.type == type) out.push_back(&e);
        return out;
    }

private:
    template <class T>
    void keep(T& v) {
        Kept k{&v, std::vector<uint8_t>(sizeof v)};
        std::memcpy(k.bytes.data(), &v, sizeof v);
        kept_.push_back(std::move(k));
    }
    struct Kept {
        void* at;
        std::vector<uint8_t> bytes;
    };
    std::vector<Kept> kept_;
    static inline uint8_t frames_[2][24];
    static inline uint8_t attacks_[2][2 * kAttackBoxSize];
    alignas(4) static inline uint8_t boxes_[6][16];
};

}  // namespace galvo
