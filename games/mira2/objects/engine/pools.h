// The object pools' allocators and frees. An allocator gives the lowest free
// slot (state 0) of its pool, not yet initialised, or null when the pool is
// full or the bullet class is at its limit; the caller then skips its spawn.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The first of `k` consecutive free slots of `pool` (of `slots` slots) that
// all lie among its first `limit` slots, searched from slot 0; null if none.
GameObject* pool_free_run_find(GameObject* pool, int slots, int k, int limit);

GameObject* obj_alloc();            // pool A
GameObject* obj_alloc_pair();       // pool A: slots i and i + 1
GameObject* vehicle_place_free3();  // pool A: slots i to i + 2
GameObject* vehicle_place_free4();  // pool A: slots i to i + 3
// Pool B while the class's count is below its limit; counts the bullet and
// clears the spawn tag.
GameObject* bullet_alloc_a();
GameObject* bullet_alloc_b();
GameObject* pool_b_first_free();
GameObject* pool_b_alloc();  // the spawn tag cleared, found or not
GameObject* pool_c_alloc();  // likewise

// The slot becomes free; a counted bullet or enemy leaves its count (never
// below 0). The spawn record keeps its alive bit: it does not spawn again.
void obj_free(GameObject& o);
// An object that left the visible area: freed (but not while destroyed,
// state 32) and its spawn record's alive bit cleared, so that it may spawn
// the object again when it comes back into view.
void obj_free_offscreen(GameObject& o);

}  // namespace mira2
