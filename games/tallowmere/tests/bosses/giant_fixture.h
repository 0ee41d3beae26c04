// What the giant's tests share: the heavy bosses' fixture with the camera at
// X 1000 on stage 12, a giant held in a pause where a test can strike it, a
// pattern started.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/groups/giant.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/tests/bosses/heavy_boss_fixture.h"

namespace tallowmere_test {

constexpr int16_t kGiantCamera = 1000;

class GiantTest : public HeavyBossTest {
protected:
    void SetUp() override {
        HeavyBossTest::SetUp();
        a5_ww(kCameraX, kGiantCamera);
        a5_wb(kStageNumber, 12);
    }

public:
    // A walk-in giant of the variant in state 2 (a cleared slot of list A's
    // lower half), pausing for `frames` frames at (camera + x, z): hit flags
    // 3, the walk's first frame, vitality 100.
    static uint32_t giant_pausing(int16_t x, int16_t z, uint8_t variant = 0, uint8_t frames = 200) {
        obj_alloc_a_low();
        const uint32_t g = M68kRegs.A1;
        std::memset(m68k_host(g), 0, kObjectBytes);
        obj_set_b(g, obj::active, 1);
        obj_set_w(g, obj::type, tallowmere::giant::kWalkInType);
        obj_set_b(g, tallowmere::giant::variant, variant);
        place(g, static_cast<int16_t>(kGiantCamera + x), 0, z);
        obj_set_w(g, obj::vitality, 100);
        obj_set_b(g, obj::draw_flags, 3);
        pause_for(g, frames);
        return g;
    }
    // Back in state 2, pausing for `frames` frames.
    static void pause_for(uint32_t g, uint8_t frames) {
        using namespace tallowmere::giant;
        obj_set_l(g, obj::routine, 0x00000202);  // routine 2, step 2
        obj_set_b(g, pattern, 5);
        obj_set_b(g, count, frames);
        obj_set_b(g, flash, 0);
        obj_set_b(g, obj::hit_flags, 3);
        obj_set_b(g, obj::hit_reaction, 0);
        anim_start(g, heavy_boss_anim_table(kGiantWalk), 0);
        anim_step(g);
    }
    // Pattern `p` from its step 0 on the next frame.
    static void pattern_next(uint32_t g, uint8_t p) {
        obj_set_b(g, tallowmere::giant::pattern, p);
        obj_set_b(g, obj::sub_state, 0);
    }
};

}  // namespace tallowmere_test
