// The tanks' tests: the enemies' fixture, with plane A's cells as drivable
// ground (bank 1) where a test wants it, slots filled to leave runs of free
// ones, and a weapon slot outside the pools at a console address.
#pragma once
#include <gtest/gtest.h>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace mira2_test {

// Every cell of plane A's window solid ground of bank 1: what the tanks
// drive on and their missiles fly over.
inline void fill_ground() {
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r) {
            const int32_t at = mira2::plane_a_cell_offset(c, r);
            mira2::plane_a_window[at + 2] = 0;
            mira2::plane_a_window[at + 3] = 0x80 | 1 << 2;  // bank 1, shape 1
        }
}

// Pool A's slots in use but for those listed.
inline void pool_a_used_but(std::initializer_list<int> free_slots) {
    auto* pool = mira2::game_state.objects.pool_a;
    for (int i = 0; i < mira2::kPoolASlots; ++i) pool[i].head.state = mira2::kObjActive;
    for (int i : free_slots) pool[i].head.state = mira2::kObjFree;
}

inline mira2::GameObject* find_param(mira2::GameObject* pool, int slots, int param, int nth = 0) {
    for (int i = 0; i < slots; ++i)
        if (pool[i].head.state != mira2::kObjFree && pool[i].head.param == param && nth-- == 0) return &pool[i];
    return nullptr;
}
inline int count_param(mira2::GameObject* pool, int slots, int param) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += pool[i].head.state != mira2::kObjFree && pool[i].head.param == param;
    return n;
}

}  // namespace mira2_test
