// The scenery families' tests: the enemies' fixture (the game's tables, plane
// A's window put back, empty rings, open bullet classes) and what the tests
// add: a shot of a given damage, pool slots taken so that only some runs of
// free slots are left, spawn records, plane A's cells read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/engine/object_area.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace mira2_test {

using SceneryTest = EnemiesTest;

inline mira2::GameObject* pool_a() { return mira2::game_state.objects.pool_a; }
inline mira2::GameObject* pool_b() { return mira2::pool_b(mira2::game_state.objects); }
inline int px(int32_t v) { return pixels(v); }

// Pool-A objects of the param in play.
inline int count_param(int param) {
    int n = 0;
    for (int i = 0; i < mira2::kPoolASlots; ++i)
        n += pool_a()[i].head.state != 0 && pool_a()[i].head.param == param;
    return n;
}

// A player shot of `damage` hitting the object now (as the shot tests do).
inline void shoot(mira2::GameObject& o, int damage) {
    mira2::PlayerShot s{};
    s.state = mira2::kShotLive;
    s.damage = static_cast<uint8_t>(damage);
    mira2::obj_shot_hit(o, s, 0);
}

// Every pool-A slot taken but the runs of free slots given as (first, count).
inline void free_runs(std::initializer_list<std::pair<int, int>> runs) {
    for (int i = 0; i < mira2::kPoolASlots; ++i) pool_a()[i].head.state = mira2::kObjActive;
    for (auto [first, count] : runs)
        for (int i = first; i < first + count; ++i) pool_a()[i].head.state = mira2::kObjFree;
}

// A spawn record at map (x, y) with its tag, as the scan hands it over: the
// spawn point and tag put in the work block too.
struct SpawnRecord {
    uint8_t bytes[10];
};
inline SpawnRecord record_at(int map_x, int map_y, uint8_t tag, int screen_x, int screen_y) {
    SpawnRecord r{};
    r.bytes[0] = static_cast<uint8_t>(map_x);
    r.bytes[1] = static_cast<uint8_t>(map_x >> 8);
    r.bytes[2] = static_cast<uint8_t>(map_y);
    r.bytes[3] = static_cast<uint8_t>(map_y >> 8);
    r.bytes[4] = tag;
    spawn_point(screen_x, screen_y);
    mira2::game_state.objects.spawn_tag = tag;
    return r;
}
inline bool record_alive(uint8_t tag) {
    return (mira2::game_state.objects.spawn_table[tag][1] & mira2::kSpawnAlive) != 0;
}

// Plane A's cell under ring point (x, y): its two halfwords.
inline uint16_t cell_half(int ring_x, int map_y, int which) {
    const int32_t at = mira2::plane_a_cell_offset(ring_x >> 4, map_y >> 4) + 2 * which;
    return static_cast<uint16_t>(mira2::plane_a_window[at] | mira2::plane_a_window[at + 1] << 8);
}
inline void cell_put(int ring_x, int map_y, uint16_t first, uint16_t second) {
    const int32_t at = mira2::plane_a_cell_offset(ring_x >> 4, map_y >> 4);
    mira2::plane_a_window[at] = static_cast<uint8_t>(first);
    mira2::plane_a_window[at + 1] = static_cast<uint8_t>(first >> 8);
    mira2::plane_a_window[at + 2] = static_cast<uint8_t>(second);
    mira2::plane_a_window[at + 3] = static_cast<uint8_t>(second >> 8);
}

}  // namespace mira2_test
