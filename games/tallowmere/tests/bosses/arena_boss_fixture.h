// What the floating arena boss's tests share: the heavy bosses' fixture with
// the camera at X 1536 on stage 14 (the arena of X 1560 to 1896 on the
// screen) and a boss already fighting, in a long walk where a test can strike
// it or start a pattern.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/tests/bosses/heavy_boss_fixture.h"

namespace tallowmere_test {

constexpr int16_t kArenaCamera = 1536;

class ArenaBossTest : public HeavyBossTest {
protected:
    void SetUp() override {
        HeavyBossTest::SetUp();
        a5_ww(kCameraX, kArenaCamera);
        a5_wb(kStageNumber, 14);
    }

public:
    // A boss in a cleared slot of list A's lower half at (x, 32, z), in a
    // walk's step 2 with a long timer and no speed: hit flags 3, vitality
    // 1000 (half 500), the walk's sequence.
    static uint32_t boss_fighting(int16_t x, int16_t z) {
        using namespace tallowmere::arena;
        obj_alloc_a_low();
        const uint32_t b = M68kRegs.A1;
        std::memset(m68k_host(b), 0, kObjectBytes);
        obj_set_b(b, obj::active, 1);
        obj_set_w(b, obj::type, kType);
        obj_set_b(b, obj::routine, 2);
        obj_set_b(b, step, 2);
        obj_set_w(b, timer, 30000);
        obj_set_b(b, obj::hit_flags, 3);
        obj_set_b(b, obj::draw_flags, 2);
        obj_set_w(b, obj::vitality, 1000);
        obj_set_w(b, half, 500);
        place(b, x, 32, z);
        obj_set_w(b, obj::ay, static_cast<uint16_t>(-8));
        anim_start(b, heavy_boss_anim_table(kArenaWalk), 0);
        anim_step(b);
        return b;
    }
    // Pattern `p` from its step 0 on the next frame.
    static void pattern_next(uint32_t b, uint8_t p) {
        obj_set_b(b, tallowmere::arena::pattern, p);
        obj_set_b(b, tallowmere::arena::step, 0);
    }
};

}  // namespace tallowmere_test
