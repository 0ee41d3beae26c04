#include "games/galvo/engine/effects/effects_run.h"

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

// The third byte of the rules switch is the effect objects' edition.
uint8_t win_pose_flag;

uint8_t& effects_rules() { return rules_edition[2]; }

EffectObject* current_effect() { return hot_state().current_effect.get(); }

void obj_free_current() { obj_free(current_effect()); }

void effect_none() {}

void effects_run() { effects_run_table(EffectTypeTable); }

void effects_run_table(const EffectTypes& table) {
    for (EffectObject& obj : effect_pool) {
        if (obj.in_use == 0) continue;
        // A type byte past the table runs nothing, as a type without behaviour.
        if (obj.type >= kEffectTypes) continue;
        hot_state().current_effect = &obj;
        obj.edition = effects_rules();
        table.routines[obj.type]();
    }
}

void effect_state_table(EffectObject* obj, void (*start)(EffectObject*), void (*run)(EffectObject*)) {
    switch (obj->state) {
    case 0: start(obj); return;
    case 1: run(obj); return;
    default: obj_free(obj); return;
    }
}

}  // namespace galvo
