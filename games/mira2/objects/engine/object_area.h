// The object engine's part of the work block (GameState::objects): the pools,
// the draw lists, the counters the allocators compare, the spawn table and
// the sprite list's build words. A cycle of play starts them at 0.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kPoolASlots = 40;
constexpr int kPoolBSlots = 20;
constexpr int kPoolCSlots = 17;
constexpr int kSceneSlots = 3;
// Pools B, C and the scene slots lie one after the other: the second run of
// the object pass covers them as one run of 40 slots.
constexpr int kPoolBRunSlots = kPoolBSlots + kPoolCSlots + kSceneSlots;
constexpr int kPoolBFirst = 0, kPoolCFirst = kPoolBSlots, kSceneFirst = kPoolBSlots + kPoolCSlots;
static_assert(kPoolBRunSlots == 40);

constexpr int kDrawLists = 6;
constexpr int kDrawListEntries = 109;
constexpr int kSpawnTableEntries = 256;  // one per spawn tag (a byte)
constexpr uint8_t kSpawnAlive = 0x80;    // second byte: the record's object is alive

struct ObjectArea {
    GameObject pool_a[kPoolASlots];
    GameObject* blockers[2];  // the two blocker objects of the movement tests
    GameObject pool_b_run[kPoolBRunSlots];  // pool B, pool C, the scene slots
    // The draw lists of layers 0-5: the objects entered this frame, in order;
    // an entry's next place is the list's count.
    GameObject* draw_lists[kDrawLists][kDrawListEntries];
    uint8_t draw_counts[kDrawLists];
    int16_t draw_cost;        // 16 x 16 cells entered this frame
    uint8_t pass_countdown;   // slots left in the object pass's current run
    uint8_t spawn_tag;        // the tag obj_init gives the next object
    uint8_t bullet_count_a, bullet_limit_a;
    uint8_t bullet_count_b, bullet_limit_b;
    uint8_t enemy_count, enemy_limit;
    uint8_t sprite_toggle;    // bit 0 picks the sprite-list buffer of the next build
    uint8_t sprite_builds;    // sprite lists built
    uint8_t spawn_table[kSpawnTableEntries][2];
};

inline GameObject* pool_b(ObjectArea& a) { return &a.pool_b_run[kPoolBFirst]; }
inline GameObject* pool_c(ObjectArea& a) { return &a.pool_b_run[kPoolCFirst]; }
inline GameObject* scene_slots(ObjectArea& a) { return &a.pool_b_run[kSceneFirst]; }

}  // namespace mira2
