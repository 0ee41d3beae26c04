// The emplacements' tests: the enemies' fixture (the game's routine tables,
// the work block and plane A put back after each test) and what the tests
// count: the frames a turret fires on, the slots a group takes.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/emplacements/gun_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace mira2_test {

using EmplacementsTest = EnemiesTest;

inline mira2::GameObject* pool_a() { return mira2::game_state.objects.pool_a; }

constexpr int16_t kFillerParam = 999;

// Every pool-A slot used, by a still picture that stays, but the `count`
// slots from `first`.
inline void pool_a_full_but(int first, int count) {
    const mira2::ObjectDescriptor filler = script_kind(mira2::gun_scripts.plate);
    for (int i = 0; i < mira2::kPoolASlots; ++i) {
        if (i >= first && i < first + count) {
            pool_a()[i].head.state = mira2::kObjFree;
            continue;
        }
        mira2::obj_init(pool_a()[i], filler, kFillerParam);
        pool_a()[i].head.x = pool_a()[i].head.y = fixed(100);
    }
}
inline void pool_a_release_fillers() {
    for (int i = 0; i < mira2::kPoolASlots; ++i)
        if (pool_a()[i].head.param == kFillerParam) pool_a()[i].head.state = mira2::kObjFree;
}

// The frames (1-based) of `frames` frames of the object pass on which sound
// `code` was requested.
inline std::vector<int> frames_with_sound(int frames, int code) {
    std::vector<int> at;
    for (int f = 1; f <= frames; ++f) {
        mira2::request_rings_reset();
        run_frame();
        for (int s : sounds())
            if (s == code) at.push_back(f);
    }
    return at;
}

// The pool-A slots holding `param`.
inline std::vector<int> slots_of(int16_t param) {
    std::vector<int> at;
    for (int i = 0; i < mira2::kPoolASlots; ++i)
        if (pool_a()[i].head.state != mira2::kObjFree && pool_a()[i].head.param == param) at.push_back(i);
    return at;
}

}  // namespace mira2_test
