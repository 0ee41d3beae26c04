// What the character-module fixtures keep beside the engine state: the bytes
// the fighter routines and the modules write outside the fighter records (the
// round's work, the rare-chance flag, the charge byte, the projectile
// routines, the throw lock a grab takes until its release, the push flag),
// so a move a
// test leaves part-way does not carry into a later test.
#pragma once

#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

inline void keep_module_state(galvo::Kept& kept) {
    kept.keep(galvo::round_work);
    kept.keep(galvo::rare_chance_flag);
    kept.keep(charge_level);
    kept.keep(galvo::projectile_routine_table);
    // A grab sets the lock and its release clears it (and starts the
    // holdoff); a test that stops inside the hold would leave blows and pad
    // moves barred for whatever runs next.
    kept.keep(galvo::throw_side_bits);
    kept.keep(galvo::post_throw_holdoff);
    // The fighters' push flag, which a test sets for a push of the bodies.
    kept.keep(galvo::bodies_touching);
}

}  // namespace qv2
