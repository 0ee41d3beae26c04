// Keeps the fighters, the hot state, the round and run state and the bytes
// the basic states read as a test found them. Gives side 0 and side 1 their
// opponents and an animation-set table in which every set has four variants
// of two frames: frame 0 (image 16 x set + variant) and the last frame
// (image + 8, flag word negative), each shown 50 frames. The character
// routines of both sides' tables are probes whose calls are kept by name; a
// test sets what a check answers. The sound state
// is kept too (the states request sound 47), and the fighter loop's globals
// (the vitality update starts reactions).
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {

inline std::vector<std::string> state_calls;
inline std::map<std::string, int32_t> state_answers;
inline int32_t state_hook(const char* routine) {
    state_calls.emplace_back(routine);
    const auto it = state_answers.find(routine);
    return it == state_answers.end() ? 0 : it->second;
}

// The character routines the states reach through a side's table: each
// passes its name to `probe_hook` (the guard sets `state_hook`).
inline int32_t (*probe_hook)(const char* routine) = state_hook;
inline void probe_input_track() { probe_hook("input_track"); }
inline uint8_t probe_stand_check() { return uint8_t(probe_hook("stand_check")); }
inline uint8_t probe_crouch_check() { return uint8_t(probe_hook("crouch_check")); }
inline int8_t probe_air_check() { return int8_t(probe_hook("air_check")); }
inline uint8_t probe_move_end_check() { return uint8_t(probe_hook("move_end_check")); }
inline void probe_special_move() { probe_hook("special_move"); }
inline void probe_normal_attack() { probe_hook("normal_attack"); }
inline int8_t probe_cpu_attack_start() { return int8_t(probe_hook("cpu_attack_start")); }
inline void probes_install(FighterTable& t) {
    namespace w = fighter_table_word;
    t.words[w::input_track] = routine_word(probe_input_track);
    t.words[w::stand_check] = routine_word(probe_stand_check);
    t.words[w::crouch_check] = routine_word(probe_crouch_check);
    t.words[w::air_check] = routine_word(probe_air_check);
    t.words[w::move_end_check] = routine_word(probe_move_end_check);
    t.words[w::special_move] = routine_word(probe_special_move);
    t.words[w::normal_attack] = routine_word(probe_normal_attack);
    t.words[w::cpu_attack_start] = routine_word(probe_cpu_attack_start);
}

// A blow the fighter has not taken up yet: its vitality 90 where 100 is
// shown. Taken up by the vitality update, it flips the hit toggle and
// starts a reaction with vitality 90.
inline void blow_lands(FighterRecord& f) {
    f.vitality_seen = 100, f.vitality = 90, f.pending_damage = 0, f.blocked = 0, f.hit_toggle = 0;
    f.reaction = 5, f.reaction_type = 0;
}
// The reaction latched the blow's reaction type with the new vitality.
inline bool blow_taken_up(const FighterRecord& f) {
    return f.hit_toggle == 1 && f.reaction_type == 5 && f.vitality_seen == 90 && f.action() == 7;
}
inline bool blow_untouched(const FighterRecord& f) {
    return f.hit_toggle == 0 && f.reaction_type == 0 && f.vitality == 90 && f.vitality_seen == 100;
}

class StatesGuard : public SoundTest {
protected:
    static constexpr int kSets = 40;
    static constexpr uint16_t kShown = 50;

    void SetUp() override {
        SoundTest::SetUp();
        saved_ = std::make_unique<Saved>();
        Saved& s = *saved_;
        for (int i = 0; i < 2; ++i) s.fighters[i] = fighters[i];
        std::memcpy(s.hot, &hot_state(), sizeof s.hot);
        s.run = run_state, s.round = round_work;
        s.bytes = {fighters_frozen, rare_chance_flag, cpu_step_again};
        s.hook = probe_hook;
        s.random = random_state, s.random_calls = random_call_count;
        s.loop_bytes = {throw_side_bits, post_throw_holdoff, first_side_marker, front_fighter, front_fighter_prev};
        s.loop_refs = {order_first, order_second, throw_first, throw_second};
        s.touching = bodies_touching;
        s.editions = {rules_edition[0], rules_edition[1]};
        std::memcpy(s.effects, effect_pool, sizeof s.effects);
        s.effect_free = effect_free;
        rules_edition[0] = rules_edition[1] = 2;  // what the fighter loop latches

        build_animations();
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f = FighterRecord{};
            f.side = uint8_t(i);
            f.opponent = &fighters[1 - i];
            f.pad_driven = 1;
            f.rules_edition() = 2;
            f.phase() = 1;
            f.set_y_px(40);
            hot_state().fighter_table[i].words[11] = uint32_t(reinterpret_cast<uintptr_t>(sets_));
            hot_state().fighter_table[i].words[32] = 0;
            probes_install(hot_state().fighter_table[i]);
        }
        fighters[0].set_x_px(150), fighters[1].set_x_px(250);
        fighters[0].facing = fighters[0].facing_wanted = 1;
        fighters[1].facing = fighters[1].facing_wanted = 0;
        hot_state().current_fighter = &fighters[0];
        round_work.round_winner = 0;
        run_state.special_stage = 0;
        fighters_frozen = rare_chance_flag = cpu_step_again = 0;
        probe_hook = state_hook;
        state_calls.clear();
        state_answers.clear();
    }
    void TearDown() override {
        Saved& s = *saved_;
        for (int i = 0; i < 2; ++i) fighters[i] = s.fighters[i];
        std::memcpy(&hot_state(), s.hot, sizeof s.hot);
        run_state = s.run, round_work = s.round;
        fighters_frozen = s.bytes[0], rare_chance_flag = s.bytes[1], cpu_step_again = s.bytes[2];
        probe_hook = s.hook;
        random_state = s.random, random_call_count = s.random_calls;
        throw_side_bits = s.loop_bytes[0], post_throw_holdoff = s.loop_bytes[1], first_side_marker = s.loop_bytes[2];
        front_fighter = s.loop_bytes[3], front_fighter_prev = s.loop_bytes[4];
        order_first = s.loop_refs[0], order_second = s.loop_refs[1];
        throw_first = s.loop_refs[2], throw_second = s.loop_refs[3];
        bodies_touching = s.touching;
        rules_edition[0] = s.editions[0], rules_edition[1] = s.editions[1];
        std::memcpy(effect_pool, s.effects, sizeof s.effects);
        effect_free = s.effect_free;
        state_calls.clear();
        state_answers.clear();
        SoundTest::TearDown();
    }

    static FighterRecord& f0() { return fighters[0]; }
    // The set and variant of the running frame, and whether it is the last.
    static int anim_set(const FighterRecord& f) { return (f.image & 0x7FF) / 16; }
    static int anim_variant(const FighterRecord& f) { return f.image % 8; }
    // Sound 47 (effect 15) requests from here on, and how many were made.
    static void sounds_watch() {
        load_common_banks();
        sound_queue_clear();
    }
    static int sounds_47() {
        int n = 0;
        for (const SoundQueueEntry& e : queued()) n += e.code == 47 - 32;
        return n;
    }
    static bool called(const char* routine) {
        for (const auto& c : state_calls)
            if (c == routine) return true;
        return false;
    }
    // Frames of the fighter's animation that the fixture can point at: one
    // on which a move returns to crouching.
    static const uint8_t* crouching_frame() { return crouch_frame_; }
    static const uint8_t* standing_frame() { return stand_frame_; }

private:
    static void build_animations() {
        for (int set = 0; set < kSets; ++set) {
            for (int v = 0; v < 4; ++v) {
                for (int k = 0; k < 2; ++k) {
                    auto* fr = reinterpret_cast<FighterFrame*>(frames_[set][v] + 24 * k);
                    std::memset(fr, 0, sizeof *fr);
                    fr->head.duration = kShown;
                    fr->head.image = uint16_t(16 * set + v + 8 * k);
                    fr->head.attribute = int16_t(k == 1 ? 0x8000 : 0);
                    fr->head.jump = int16_t(k == 1 ? -1 : 0);
                }
                variants_[set][v] = uint32_t(reinterpret_cast<uintptr_t>(frames_[set][v]));
            }
            sets_[set] = uint32_t(reinterpret_cast<uintptr_t>(variants_[set]));
        }
        std::memset(crouch_frame_, 0, sizeof crouch_frame_);
        std::memset(stand_frame_, 0, sizeof stand_frame_);
        crouch_frame_[18] = 1;
    }

    static inline uint8_t frames_[kSets][4][48];
    static inline uint32_t variants_[kSets][4];
    static inline uint32_t sets_[kSets];
    static inline uint8_t crouch_frame_[24];
    static inline uint8_t stand_frame_[24];
    struct Saved {
        FighterRecord fighters[2];
        uint8_t hot[sizeof(HotState)];
        RunState run;
        RoundWork round;
        std::array<uint8_t, 3> bytes;
        int32_t (*hook)(const char*);
        uint16_t random;
        uint32_t random_calls;
        std::array<uint8_t, 5> loop_bytes;
        std::array<console::Ref32<FighterRecord>, 4> loop_refs;
        int16_t touching;
        std::array<uint8_t, 2> editions;
        EffectObject effects[kEffectCount];
        uint8_t effect_free;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
