// The effect pool's runner and the type table it dispatches through. Type
// routines take nothing and return nothing: they work on `current_effect` of the
// hot state, which the runner sets before each call.
#pragma once
#include <cstddef>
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

// The routine of types without behaviour.
void effect_none();

// One entry of an edition's type table: a type and its routine.
struct EffectTypeEntry {
    uint8_t type;
    EffectRoutine routine;
};

// An edition's table from its entries: every other type runs `effect_none`.
template <size_t N>
constexpr EffectTypes effect_types_of(const EffectTypeEntry (&entries)[N]) {
    EffectTypes table{};
    for (EffectRoutine& r : table.routines) r = effect_none;
    for (const EffectTypeEntry& e : entries) table.routines[e.type] = e.routine;
    return table;
}

// The rules edition given to effect objects (0 QZ3, 1 WEXA, 2 GALVO).
uint8_t& effects_rules();

// Set when a fighter starts its victory pose: the stage scenery waits on it
// for its end-of-round behaviour. Cleared at every round start.
extern uint8_t win_pose_flag;

// Runs every live record of the effect pool, slot 0 first, through its
// type's routine, after copying `effects_rules` into its rules edition;
// `effects_run_table` does so through the routines of `table`.
void effects_run();
void effects_run_table(const EffectTypes& table);

// The record whose routine runs.
EffectObject* current_effect();
// Returns the record whose routine runs to the effect pool.
void obj_free_current();

// The state table most types share: state 0 start, 1 run, 2 and 3 (and any
// byte past them) free the record.
void effect_state_table(EffectObject* obj, void (*start)(EffectObject*), void (*run)(EffectObject*));

}  // namespace galvo
