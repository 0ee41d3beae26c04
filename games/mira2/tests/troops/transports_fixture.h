// The transports group's tests: a spawner of the transports segment run at
// a spawn point with a spawn tag, a player shot's hit, and the frames at
// which objects of a kind appear.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace mira2_test {

// The slot holds an object of this param.
inline bool holds(const mira2::GameObject& o, int16_t param) {
    return o.head.state != mira2::kObjFree && o.head.param == param;
}

inline void transports_spawn(mira2::TransportsSpawner s, int x, int y, uint8_t tag = 0) {
    spawn_point(x, y);
    mira2::game_state.objects.spawn_tag = tag;
    mira2::SpawnRoutine spawn = mira2::spawner_lookup(mira2::transports_id(s));
    ASSERT_NE(spawn, nullptr);
    spawn(nullptr);
}

// A player shot of `damage` at the object, taken whatever its hit timer.
inline void shot_hit(mira2::GameObject& o, uint8_t damage) {
    mira2::PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    o.hit_timer = 0;
    mira2::obj_shot_hit(o, shot, 0);
}

// Runs `frames` frames of the object pass; the frames (0 the first) at which
// the count of `param` objects in the pool rose, once a rise.
inline std::vector<int> frames_made(mira2::GameObject* pool, int slots, int16_t param, int frames) {
    std::vector<int> at;
    int before = count_param(pool, slots, param);
    for (int f = 0; f < frames; ++f) {
        run_frame();
        const int now = count_param(pool, slots, param);
        if (now > before) at.push_back(f);
        before = now;
    }
    return at;
}

}  // namespace mira2_test
