// What the human-player module tests share: the engine state kept around
// each test, side 0 played from a pad by a character through the engine's
// pad-driven fighter routine, one frame of a pad row, a move entered as if
// its throw had caught the opponent, and the module's main routine run
// until the move ends.
#pragma once
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/pad_inputs.h"
#include "games/qv2/tests/boot/boot_fixture.h"
#include "games/qv2/tests/characters/module_state_kept.h"

namespace qv2 {
namespace human_fixture {

using namespace galvo;

// Keeps what the fighter routine and the modules write beside the fixture's
// blocks (keep_module_state).
class HumanModules : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        keep_module_state(kept_);
    }
};

inline constexpr uint16_t kLP = 0x80, kMP = 0x10, kLK = 0x40, kMK = 0x20, kHK = 0x08;
inline constexpr uint16_t kRawDown = 0x4000, kRawUp = 0x1000;

// Side 0 played from a pad by `character`, facing right with the opponent
// 30 pixels ahead, under the first edition's rules; its module started by
// the fighter routine's first frame.
inline FighterRecord& fighter_start(int character) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    f.side = 0;
    o.side = 1;
    f.character = uint8_t(character);
    o.character = 0;
    f.pad_driven = 1;
    f.opponent = &o;
    o.opponent = &f;
    f.set_x_px(150);
    o.set_x_px(180);
    f.set_y_px(40);
    o.set_y_px(40);
    f.facing = f.facing_wanted = 1;
    o.in_use = 1;
    f.gap = 30;
    hot_state().current_fighter = &f;
    fighter_routine_pad();
    return f;
}

// One frame of side 0 with `raw` held, `gap` pixels from the opponent.
inline void frame(FighterRecord& f, uint16_t raw, int16_t gap = 30) {
    f.buttons_prev = f.buttons;
    f.buttons = raw;
    f.buttons_new = uint16_t(raw & ~f.buttons_prev);
    f.buttons_released = uint16_t(f.buttons_prev & ~raw);
    players_pad_relative();
    rare_chance_flag = 0;
    f.gap = gap;
    hot_state().current_fighter = &f;
    fighter_routine_pad();
}

// Side 0 (started by `fighter_start`) in a move of `kind` and `variant` from
// its first step, as if the move's throw had caught the opponent.
inline void caught_in(FighterRecord& f, uint8_t kind, uint8_t variant) {
    f.action() = 5;
    f.attack_kind = kind;
    f.attack_variant = variant;
    f.step = 0;
    f.substep() = 0;
    f.thrower = 1;
    f.opponent->thrower = -1;
}

// Side 0, at an event frame of a light attack, gets `press` newly pressed
// with `held` (down for a crouching attack) and runs its main routine once:
// when `repeats` the attack is counted again, the opponent may be hit again
// and the attack starts over in `variant`; else neither.
inline void expect_repeat_on_press(FighterRecord& f, uint16_t held, uint16_t press, bool repeats, uint8_t variant) {
    const uint32_t attacks = round_work.attack_counter;
    f.opponent->last_hit_id = 9;
    f.buttons_prev = held;
    f.buttons = uint16_t(held | press);
    f.buttons_new = press;
    hot_state().current_fighter = &f;
    players_pad_relative();
    table_routine<CharRoutine>(f.side, fighter_table_word::normal_attack)();
    EXPECT_EQ(round_work.attack_counter != attacks, repeats);
    EXPECT_EQ(f.opponent->last_hit_id == 0, repeats) << "the opponent may be hit again";
    if (repeats) {
        EXPECT_EQ(f.attack_variant, variant);
        EXPECT_EQ(f.frame_flags() & 0xFF, 0) << "the attack started over";
    }
}

// Runs side 0's main routine (word 7) until the move ends or `most` frames
// have passed: the frames it ran.
inline int run_move(FighterRecord& f, int most) {
    const auto main = table_routine<CharRoutine>(f.side, fighter_table_word::normal_attack);
    int frames = 0;
    for (; f.action() == 5 && frames < most; ++frames) {
        hot_state().current_fighter = &f;
        main();
    }
    return frames;
}

}  // namespace human_fixture

using human_fixture::HumanModules;

}  // namespace qv2
