/*
 * Runs the live projectiles one by one through a routine table indexed by type. The routines take
 * no arguments, so the runner publishes the slot number and the record before each call. The two
 * animation functions hand 8-byte frames to the shared table-frame code.
 */
#include "games/galvo/engine/vitality/projectile_runner.h"

#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"

namespace galvo {

uint8_t projectile_slot;

void projectiles_run() {
    for (int slot = 0; slot < kProjectileCount; ++slot) {
        projectile_slot = uint8_t(slot);
        EffectObject* p = &projectile_pool[slot];
        if (p->in_use == 0) continue;
        // Must be set before the routine runs, since that is how it finds its record.
        hot_state().cur_projectile = p;
        // Refreshed on every run; a projectile without an owner keeps the edition it last had.
        if (const FighterRecord* owner = p->owner.get()) p->edition = owner->rules_edition();
        // A type outside the table, or one no module filled, runs nothing.
        if (p->type < kProjectileTypes && projectile_routine_table[p->type] != nullptr)
            projectile_routine_table[p->type]();
    }
}

void obj_anim_set_table(EffectObject* obj, const AnimFrame8* frame) { table_frame_load(obj, frame); }

void obj_anim_step_table(EffectObject* obj) { table_frame_step<AnimFrame8>(obj); }

}  // namespace galvo
