/*
 * Finds free slots by scanning a pool's states and gives them back by writing the free state.
 * Finding a slot does not claim it: until the caller gives it a state, the next search returns the
 * same one. The bullet counts are raised on allocation and lowered on free, through the object's
 * flags and class_b.
 */
#include "games/mira2/objects/engine/pools.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

namespace {

ObjectArea& area() { return game_state.objects; }

// The count rises only once a slot is found. The caller must set kObjCountedBullet and the
// matching class_b, or the free will not lower this count.
GameObject* bullet_alloc(uint8_t& count, uint8_t limit) {
    if (count >= limit) return nullptr;
    GameObject* o = pool_b_first_free();
    if (!o) return nullptr;
    ++count;
    area().spawn_tag = 0;
    return o;
}

void count_down(uint8_t& count) {
    if (count != 0) --count;
}

// The bullet flag is tested first, so an object with both flags leaves only a bullet count.
void counts_leave(const GameObject& o) {
    if (o.flags & kObjCountedBullet)
        count_down(o.class_b == kClassBBullet ? area().bullet_count_b : area().bullet_count_a);
    else if (o.flags & kObjCountedEnemy)
        count_down(area().enemy_count);
}

}  // namespace

GameObject* pool_free_run_find(GameObject* pool, int slots, int k, int limit) {
    limit = std::min(limit, slots);
    if (k < 1) return nullptr;
    int run = 0;
    for (int i = 0; i < limit; ++i) {
        run = pool[i].head.state == kObjFree ? run + 1 : 0;
        // Stops as soon as the run is long enough, so the lowest run wins: for k = 2 with slots 3
        // and 4 free, i is 4 and slot 3 is returned.
        if (run == k) return &pool[i - k + 1];
    }
    return nullptr;
}

GameObject* obj_alloc() { return pool_free_run_find(area().pool_a, kPoolASlots, 1, kPoolASlots); }
GameObject* obj_alloc_pair() { return pool_free_run_find(area().pool_a, kPoolASlots, 2, kPoolASlots); }
GameObject* vehicle_place_free3() { return pool_free_run_find(area().pool_a, kPoolASlots, 3, kPoolASlots); }
GameObject* vehicle_place_free4() { return pool_free_run_find(area().pool_a, kPoolASlots, 4, kPoolASlots); }

GameObject* bullet_alloc_a() { return bullet_alloc(area().bullet_count_a, area().bullet_limit_a); }
GameObject* bullet_alloc_b() { return bullet_alloc(area().bullet_count_b, area().bullet_limit_b); }

GameObject* pool_b_first_free() { return pool_free_run_find(pool_b(area()), kPoolBSlots, 1, kPoolBSlots); }

GameObject* pool_b_alloc() {
    area().spawn_tag = 0;
    return pool_b_first_free();
}

GameObject* pool_c_alloc() {
    area().spawn_tag = 0;
    return pool_free_run_find(pool_c(area()), kPoolCSlots, 1, kPoolCSlots);
}

void obj_free(GameObject& o) {
    o.head.state = kObjFree;
    counts_leave(o);
}

void obj_free_offscreen(GameObject& o) {
    // A destroyed object keeps its slot, its count and its record's alive bit.
    if (o.head.state == kObjDestroyed) return;
    o.head.state = kObjFree;
    if (o.spawn_tag != 0) area().spawn_table[o.spawn_tag][1] &= static_cast<uint8_t>(~kSpawnAlive);
    counts_leave(o);
}

}  // namespace mira2
