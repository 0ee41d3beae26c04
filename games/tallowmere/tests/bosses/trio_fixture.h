// What the hovering trio's and the arena event's tests share: the last
// bosses' fixture at the arena (camera X 1920, Y 192), the arena event made
// in list D (fresh, or as its step 16 keeps the fight), member 0 placed as
// the event places it, a member alone in a phase, the members by index, and
// a player's attack at a member.
#pragma once
#include <vector>

#include "games/tallowmere/program/bosses/groups/arena_event80.h"
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {

constexpr int16_t kArenaCameraX = 1920, kArenaCameraY = 192;

class TrioTest : public LateBossTest {
protected:
    TrioTest() : LateBossTest(kArenaCameraX) {}
    void SetUp() override {
        LateBossTest::SetUp();
        a5_ww(kCameraY, kArenaCameraY);
    }

public:
    // A fresh arena event in list D's lower half (routine 0).
    static uint32_t arena_make() {
        obj_alloc_d_low();
        const uint32_t e = M68kRegs.A1;
        obj_set_b(e, obj::active, 1);
        obj_set_w(e, obj::type, arena80::kType);
        return e;
    }
    // The event in its fight (step 16), its counts clear, no body yet.
    static uint32_t arena_fighting() {
        const uint32_t e = arena_make();
        obj_set_b(e, obj::routine, 2);
        obj_set_b(e, arena80::step, 16);
        obj_set_w(e, arena80::step_timer, 24);
        obj_set_w(e, arena80::second_timer, 600);
        for (uint32_t f : {arena80::quick_steps, arena80::arrivals, arena80::losses}) obj_set_b(e, f, 0);
        obj_set_w(e, arena80::flash, 0);
        for (uint32_t k = 0; k < 3; ++k) obj_set_l(e, arena80::bodies + 4 * k, 0);
        return e;
    }
    // Member 0 where the event places it (its start not run yet).
    static uint32_t member0_placed(uint32_t owner) {
        obj_alloc_a_low();
        const uint32_t m = M68kRegs.A1;
        obj_set_b(m, obj::active, 1);
        obj_set_w(m, obj::type, trio64::kType);
        obj_set_b(m, trio64::index, 0);
        place(m, arena80::kBossX, arena80::kBossHeight, arena80::kBossDepth);
        obj_set_l(m, trio64::owner, owner);
        if (owner != 0) obj_set_l(owner, arena80::bodies, m);
        return m;
    }
    // A member alone (no partners) already started, in `phase` at `step`.
    static uint32_t member_alone(uint8_t index, int16_t x, int16_t height, int16_t depth, uint8_t phase, uint8_t step,
                                 uint32_t owner = 0) {
        obj_alloc_a_low();
        const uint32_t m = M68kRegs.A1;
        obj_set_b(m, obj::active, 1);
        obj_set_w(m, obj::type, trio64::kType);
        obj_set_b(m, trio64::index, index);
        obj_set_l(m, trio64::owner, owner);
        obj_set_l(m, trio64::partner_a, 0);
        obj_set_l(m, trio64::partner_b, 0);
        frame();  // its start
        place(m, x, height, depth);
        obj_set_l(m, obj::vx, 0);
        obj_set_l(m, obj::vy, 0);
        obj_set_l(m, obj::vz, 0);
        obj_set_b(m, obj::routine, 2);
        obj_set_b(m, obj::sub_state, phase);
        obj_set_b(m, obj::sub_state2, step);
        return m;
    }
    // The live members by index (0 where one is missing).
    static std::vector<uint32_t> members() {
        std::vector<uint32_t> by_index(3, 0);
        for (uint32_t m : list_a_of_type(trio64::kType))
            if (obj_b(m, trio64::index) < 3) by_index[obj_b(m, trio64::index)] = m;
        return by_index;
    }
    // Player 0's attack at the member this frame.
    static void strike(uint32_t m, int16_t power) {
        attack_at(obj_ws(m, obj::x_pixel), obj_ws(m, obj::z_pixel), 1, power, 0);
    }
};

}  // namespace tallowmere_test
