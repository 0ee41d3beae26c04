// What the tests of the vehicles, items, item boxes and emitters share: the
// object engine's fixture (the work block and the routine tables put back
// after each test), a frame of the object pass over pool A and the pool B
// run, pool slots filled or freed, and the random word worked out from its
// rule (r + r rotated left by 2 + 14163).
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace mira2_test {

// One frame of the objects: every used slot of pool A, then of the pool B
// run, and the frame counter.
inline void objects_frame() {
    mira2::obj_run_slots(mira2::game_state.objects.pool_a, mira2::kPoolASlots, false);
    mira2::obj_run_slots(mira2::game_state.objects.pool_b_run, mira2::kPoolBRunSlots, false);
    ++mira2::game_state.frame_counter;
}

// Marks slots [first, last) of pool A used by an object of some other
// family that the test never runs (state 1, no handlers in the tables).
inline void pool_a_fill(int first = 0, int last = mira2::kPoolASlots) {
    for (int i = first; i < last; ++i) mira2::game_state.objects.pool_a[i].head.state = 1;
}

inline int pool_a_used() {
    int n = 0;
    for (const mira2::GameObject& o : mira2::game_state.objects.pool_a) n += o.head.state != 0;
    return n;
}

// The random word after the next draw, by the rule.
inline uint16_t next_random(uint16_t r) {
    return static_cast<uint16_t>(r + static_cast<uint16_t>(r << 2 | r >> 14) + 14163u);
}

}  // namespace mira2_test
