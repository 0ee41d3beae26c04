// What the computer-player module tests share: the engine state kept with
// the round and the script sides, a computer fighter of a character started
// through the module table and asked for an attack, and its main routine
// run through its side's table.
#pragma once
#include <cstring>

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/qv2/program/characters/pad_inputs.h"
#include "games/qv2/program/cpu/cpu_frame.h"
#include "games/qv2/tests/boot/boot_fixture.h"
#include "games/qv2/tests/characters/module_state_kept.h"

namespace qv2 {

class CpuModuleTest : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(cpu_sides);
        // What the modules write beside the fighters, as the human modules'
        // fixture keeps it: a computer's move must not leave it to a later test.
        keep_module_state(kept_);
    }
};

// Side 1 is the computer of `character`, its module started, asked for an
// attack of `button` (0 punch, 1 kick, a special's index) and `strength`
// from `kind` (the engine's `attack_kind`: 0 standing, 1 crouching, 2
// jumping) at `gap`.
inline galvo::FighterRecord& asked(int character, uint8_t kind, uint8_t button, uint8_t strength, int16_t gap) {
    galvo::FighterRecord& f = galvo::fighters[1];
    galvo::FighterRecord& o = galvo::fighters[0];
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    f.side = 1;
    f.character = uint8_t(character);
    f.opponent = &o;
    o.opponent = &f;
    o.in_use = 1;
    galvo::hot_state().current_fighter = &f;
    galvo::character_module_init();
    f.action() = 5;
    f.attack_kind = kind;
    f.attack_button = button;
    f.strength = strength;
    f.gap = gap;
    f.step = 0;
    return f;
}

inline void run_main(galvo::FighterRecord& f) {
    galvo::hot_state().current_fighter = &f;
    galvo::table_routine<galvo::CharRoutine>(f.side, galvo::fighter_table_word::normal_attack)();
}

}  // namespace qv2
