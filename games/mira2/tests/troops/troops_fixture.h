// The troops group's tests: the enemies' fixture (the game's tables, the
// collision map, the rings and the bullet classes put back), and a spawner
// of the troops segment run at a spawn point with a spawn tag.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/segments/troops_ids.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace mira2_test {

using TroopsTest = EnemiesTest;

inline mira2::GameObject& pool_a_slot(int i) { return mira2::game_state.objects.pool_a[i]; }
inline mira2::GameObject& pool_c_slot(int i) { return mira2::pool_c(mira2::game_state.objects)[i]; }

// The troops spawner `s` at (x, y) with spawn tag `tag`.
inline void troop_spawn(mira2::TroopSpawner s, int x, int y, uint8_t tag = 0) {
    spawn_point(x, y);
    mira2::game_state.objects.spawn_tag = tag;
    mira2::SpawnRoutine spawn = mira2::spawner_lookup(mira2::troop_id(s));
    ASSERT_NE(spawn, nullptr);
    spawn(nullptr);
}

// Slots `from` to `slots` - 1 of a pool taken by still props (255 frames each).
inline void fill_pool(mira2::GameObject* pool, int slots, int from = 0) {
    for (int i = from; i < slots; ++i) {
        mira2::obj_init(pool[i], mira2::prop_kinds[0], mira2::kParamProp);
        pool[i].head.x = fixed(192);
        pool[i].head.y = fixed(128);
    }
}

// A spawn list in force for the spawn list's scan: one record at (300, 128)
// with tag 7 naming `spawner`, and the end mark.
struct OneRecordList {
    std::vector<uint8_t> bytes;
    uint16_t chunk = 0;
    mira2::SpawnList list;
    explicit OneRecordList(uint32_t spawner) {
        const uint8_t r[10] = {44, 1, 128, 0, 7, 0, uint8_t(spawner), uint8_t(spawner >> 8),
                               uint8_t(spawner >> 16), uint8_t(spawner >> 24)};
        bytes.assign(r, r + 10);
        bytes.insert(bytes.end(), {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
        list = {bytes.data(), 2, &chunk, 1};
        mira2::game_state.stage.spawn_list_index = &list;
        mira2::game_state.world.first_fill = 1;
    }
};

// The used slots of a pool with this param.
inline int count_param(const mira2::GameObject* pool, int slots, int16_t param) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += pool[i].head.state != 0 && pool[i].head.param == param;
    return n;
}
inline mira2::GameObject* find_param(mira2::GameObject* pool, int slots, int16_t param) {
    for (int i = 0; i < slots; ++i)
        if (pool[i].head.state != 0 && pool[i].head.param == param) return &pool[i];
    return nullptr;
}

}  // namespace mira2_test
