/*
 * Makes one marker object at the world's spawn point, or gives null when obj_alloc has no slot.
 */
#include "games/mira2/objects/pending_m2-emplacements.h"

#include "games/mira2/framework/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/stronghold/stronghold.h"

namespace mira2 {

GameObject* spawn_blink_marker() {
    GameObject* m = obj_alloc();
    if (!m) return nullptr;
    obj_init(*m, stronghold_marker_kind, 0);
    // Whole pixels go to the upper 16 bits; shifting as unsigned keeps a negative coordinate's
    // bits.
    m->head.x = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_x) << 16);
    m->head.y = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_y) << 16);
    return m;
}

}  // namespace mira2
