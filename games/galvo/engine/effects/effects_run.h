// The effect pool's runner and the type table it dispatches through. Type
// routines take nothing and return nothing: they work on `cur_effect` of the
// hot state, which the runner sets before each call.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

using EffectRoutine = void (*)();

constexpr int kEffectTypes = 196;

// The routine of each effect type; the edition's program gives the table.
struct EffectTypes {
    EffectRoutine routines[kEffectTypes];
};
extern const EffectTypes EffectTypeTable;

// The rules edition given to effect objects (0 QZ3, 1 WEXA, 2 GALVO).
uint8_t& effects_rules();

// Set when a fighter starts its victory pose: the stage scenery waits on it
// for its end-of-round behaviour. Cleared at every round start.
extern uint8_t win_pose_flag;

// Runs every live record of the effect pool, slot 0 first, through its
// type's routine, after copying `effects_rules` into its rules edition.
void effects_run();

// The routine of types without behaviour.
void effect_none();

// The record whose routine runs.
EffectObject* current_effect();

// The state table most types share: state 0 start, 1 run, 2 and 3 (and any
// byte past them) free the record.
void effect_state_table(EffectObject* obj, void (*start)(EffectObject*), void (*run)(EffectObject*));

}  // namespace galvo
