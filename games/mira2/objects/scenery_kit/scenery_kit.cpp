/*
 * Places scenery objects, gives them a home, runs or collapses them and finds pool-A slots;
 * placing, and the home without a record, read the shared spawn point, so they must run while it
 * still holds this object's position.
 */
#include "games/mira2/objects/scenery_kit/scenery_kit.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {


void scenery_place(GameObject& o, int dx, int dy) {
    o.head.x = fixed_pixels(game_state.world.spawn_x + dx);
    o.head.y = fixed_pixels(game_state.world.spawn_y + dy);
}

int scenery_run_active(GameObject& o) {
    if (const HandlerEntry* h = handler_lookup(o.handler_active)) return h->run(o);
    obj_free(o);
    return 1;
}

bool scenery_collapse_due(GameObject& o, int line, bool inclusive) {
    if (game_state.stage.stage_switch_1 == 0) return false;
    const int x = whole_pixels(o.head.x);
    if (inclusive ? x < line : x <= line) return false;
    o.head.state = kObjDestroyed;
    o.hp = 0;
    return true;
}

void scenery_home_from_record(GameObject& o, const uint8_t* record) {
    if (record)
        obj_home_set(o, static_cast<int16_t>(list_u16(record)), static_cast<int16_t>(list_u16(record + 2)));
    else
        obj_home_set(o, game_state.world.spawn_x, game_state.world.spawn_y);
}

GameObject* scenery_free_run(int k) {
    return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, k, kPoolASlots);
}

GameObject* scenery_neighbour(GameObject& o, int i) {
    GameObject* pool = game_state.objects.pool_a;
    // The index is checked at both ends, so a neighbour past either end of the pool gives null and
    // never wraps.
    const long at = (&o - pool) + i;
    if (&o < pool || &o >= pool + kPoolASlots || at < 0 || at >= kPoolASlots) return nullptr;
    return pool + at;
}

}  // namespace mira2
