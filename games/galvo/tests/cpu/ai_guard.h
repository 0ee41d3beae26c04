// The computer opponent's fixture: CpuGuard with the interpreter's globals,
// the engine's bytes and the frame bytes it reads put back too. Side 0
// is the current fighter; both sides carry character 0's computer block.
#pragma once
#include <algorithm>
#include <cstring>
#include <vector>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/characters/char0_cpu_data.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/core/random_draws.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {

class AiGuard : public CpuGuard {
protected:
    void SetUp() override {
        CpuGuard::SetUp();
        saved_ = {match_state.round_index, round_entrance, camera.x, fighters_frozen, bodies_touching,
                  post_throw_holdoff, round_work.round_winner, run_state.stage};
        clear_globals();
        // Animation sets whose every animation and variant is one still frame.
        for (uint32_t& v : variants_) v = console::Ref32<uint8_t>(frames_).raw();
        for (uint32_t& a : sets_) a = console::Ref32<uint32_t>(variants_).raw();
        for (FighterTable& t : hot_state().fighter_table) {
            char0_cpu_data_enter(t);
            t.words[11] = console::Ref32<uint32_t>(sets_).raw();
        }
        for (FighterRecord& f : fighters) f.in_use = 1, f.phase() = 1;
    }
    void TearDown() override {
        clear_globals();
        match_state.round_index = saved_.rounds;
        round_entrance = saved_.entrance;
        camera.x = saved_.scroll;
        fighters_frozen = saved_.frozen;
        bodies_touching = saved_.touching;
        post_throw_holdoff = saved_.holdoff;
        round_work.round_winner = saved_.winner;
        run_state.stage = saved_.stage;
        CpuGuard::TearDown();
    }
public:
    // The random draws made since the generator stood at `before`.
    static int draws_since(uint16_t before) { return random_draws_since(before); }
protected:
    // `bytes` (header first) as the script of `level`, read from position 1.
    void put(int level, std::vector<uint8_t> bytes) {
        uint8_t* s = scripts_[level & 3];
        std::fill(s, s + 256, uint8_t(0x80));
        std::copy(bytes.begin(), bytes.end(), s);
        FighterRecord& f = fighters[0];
        const uint8_t* c = s;
        (level == 0 ? f.ai_script0 : level == 1 ? f.ai_script1 : level == 2 ? f.ai_script2 : f.ai_script3) = c;
        *ai_position_of(f, level) = 1;
        (level == 0 ? f.ai_header0 : level == 1 ? f.ai_header1 : level == 2 ? f.ai_header2 : f.ai_header3) = s[0];
    }
    // The draw the generator gives next from `state` (t = 3 s; the low byte
    // of s plus the high byte of t).
    static uint8_t draw_from(uint16_t state) {
        return uint8_t((state & 0xFF) + (uint16_t(3u * state) >> 8));
    }
    // A chance table whose every level always (or never) succeeds.
    static uint32_t table_word(bool always) {
        static uint32_t yes[5 * 32], no[5 * 32];
        std::fill(std::begin(yes), std::end(yes), 0xFFFFFFFFu);
        return console::Ref32<const uint32_t>(always ? yes : no).raw();
    }
    static void set_chance(int word, bool always, int side = 0) {
        hot_state().fighter_table[side].words[word] = table_word(always);
    }
    // A live projectile of the projectile pool's class at `x` whose attack
    // record is `record` (24 bytes) and whose table-format frames (8 bytes
    // each) are followed, where bytes 15 and 16 of a 24-byte frame would lie,
    // by a next frame's 224 and 4, as a projectile's frames in a row are.
    static EffectObject& live_shot(int16_t x, const uint8_t* record) {
        static const AnimFrame8 frames[3] = {{4, 0, 920, 0}, {4, 0, 921, int16_t(0xE000)}, {4, int16_t(0x8000), 922, 0}};
        static EffectObject shot;
        shot = EffectObject{};
        shot.anim = reinterpret_cast<const uint8_t*>(frames);
        shot.set_x_px(x), shot.draw_class = 4, shot.in_use = 1;
        projectile_fields(&shot).attack_data = record;
        projectile_fields(&shot).hit_live = 1;
        return shot;
    }

private:
    static void clear_globals() {
        match_state.round_index = 0, round_entrance = 0, camera.x = 0, fighters_frozen = 0;
        bodies_touching = 0, post_throw_holdoff = 0, round_work.round_winner = 0, run_state.stage = 0;
        ai_rerun = ai_continue = false, cpu_step_again = 0;
    }
    // In the program's data: a script's address is kept in 32 bits.
    static inline uint8_t scripts_[4][256];
    static inline uint8_t frames_[64 * 24];
    static inline uint32_t variants_[4];
    static inline uint32_t sets_[64];
    struct {
        int16_t rounds;
        uint8_t entrance;
        int32_t scroll;
        uint8_t frozen;
        int16_t touching;
        uint8_t holdoff;
        int8_t winner;
        uint16_t stage;
    } saved_{};
};

}  // namespace galvo
