// Keeps what the throws and the hit reactions touch as a test found it (the
// fighters, the effect pool, the hot state, the random numbers, the run and
// round blocks, the sound state, the flow bytes and the engine's bytes) and
// puts it back when it ends. Gives both fighters sides, opponents, vitality
// and a throwable frame, and makes side 0 the current fighter.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

class ThrowsGuard : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<Saved>();
        Saved& s = *saved_;
        std::memcpy(s.effects, effect_pool, sizeof s.effects);
        s.effect_free = effect_free;
        for (int i = 0; i < 2; ++i) s.fighters[i] = fighters[i];
        std::memcpy(s.hot, &hot_state(), sizeof s.hot);
        s.random = random_state, s.calls = random_call_count, s.count_flag = random_count_flag;
        s.run = run_state, s.round = round_work, s.run_work = run_work;
        s.sound = sound_state;
        s.bytes = {throw_side_bits, post_throw_holdoff, no_damage, demo_flag, play_kind, no_cpu_throw,
                   score_off, alt_stun_set, ko_flash, players_byte};
        s.stun = stun_add;
        std::memcpy(s.sides, side_graphics, sizeof s.sides);  // a voice's bank may load there

        std::memset(frames_, 0, sizeof frames_);
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f = FighterRecord{};
            f.side = uint8_t(i);
            f.opponent = &fighters[1 - i];
            f.in_use = 1;
            f.phase() = 1;
            f.vitality = f.vitality_seen = 100;
            f.edition = 2;
            f.pending_move = -1;
            frames_[i][8] = 1;  // a frame that can be thrown
            f.anim = frames_[i];
        }
        hot_state().current_fighter = &fighters[0];
        throw_side_bits = post_throw_holdoff = 0;
        no_damage = demo_flag = play_kind = no_cpu_throw = score_off = alt_stun_set = ko_flash = 0;
        players_byte = 1;
        run_state.stage = 0;
        run_state.special_stage = 0;
        round_work.round_winner = 0;
        random_count_flag = 0;
        stun_add = 0;
    }
    void TearDown() override {
        Saved& s = *saved_;
        std::memcpy(effect_pool, s.effects, sizeof s.effects);
        effect_free = s.effect_free;
        for (int i = 0; i < 2; ++i) fighters[i] = s.fighters[i];
        std::memcpy(&hot_state(), s.hot, sizeof s.hot);
        random_state = s.random, random_call_count = s.calls, random_count_flag = s.count_flag;
        run_state = s.run, round_work = s.round, run_work = s.run_work;
        sound_state = s.sound;
        throw_side_bits = s.bytes[0], post_throw_holdoff = s.bytes[1], no_damage = s.bytes[2];
        demo_flag = s.bytes[3], play_kind = s.bytes[4], no_cpu_throw = s.bytes[5], score_off = s.bytes[6];
        alt_stun_set = s.bytes[7], ko_flash = s.bytes[8], players_byte = s.bytes[9];
        stun_add = s.stun;
        std::memcpy(side_graphics, s.sides, sizeof s.sides);
    }

    // The index the next random_byte() & 31 will give, the state left as it was.
    static int next_draw() {
        const uint16_t state = random_state;
        const uint32_t calls = random_call_count;
        const int r = random_byte() & 31;
        random_state = state, random_call_count = calls;
        return r;
    }

    FighterRecord& thrower() { return fighters[0]; }
    FighterRecord& target() { return fighters[1]; }
    static inline uint8_t frames_[2][24];

private:
    struct Saved {
        EffectObject effects[kEffectCount];
        uint8_t effect_free;
        FighterRecord fighters[2];
        uint8_t hot[kHotStateSize];
        uint16_t random;
        uint32_t calls;
        uint8_t count_flag;
        RunState run;
        RoundWork round;
        RunWork run_work;
        SoundState sound;
        std::array<uint8_t, 10> bytes;
        int16_t stun;
        uint8_t sides[sizeof side_graphics];
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
