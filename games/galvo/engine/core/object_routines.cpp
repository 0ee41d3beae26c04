/*
 * Supplies three small entries for the object routine tables: one frees a linked chain starting at
 * the running effect, one spawns from a constant list, and one is an empty placeholder.
 */
#include "games/galvo/engine/core/object_routines.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

// One record: the screen-object pool, sub-type 0 (last), type 0, at the
// origin; the module's own data.
const uint8_t kFixedSpawnList[12] = {6, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

void effect_chain_free() {
    EffectObject* obj = hot_state().current_effect.get();
    for (int i = 0; i < 4 && obj; ++i) {
        // The link is read before the object is freed, so the walk does not depend on what the
        // pool does with a freed object.
        EffectObject* next = obj->link.get();
        obj_free16(obj);
        obj = next;
    }
}

void spawn_list_fixed() { effect_spawn_list_pools(kFixedSpawnList); }

void object_routine_none() {}

}  // namespace galvo
