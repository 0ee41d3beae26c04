// What the giant's tests share: the foot enemies' fixture with the camera
// placed, the gauge's variables put back, a stack for the stage-clear panel;
// a giant held in a pause where a test can strike it, strikes, and frames of
// list F and list A together.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "games/tallowmere/data/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/giant.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {

constexpr int16_t kGiantCamera = 1000;

class GiantTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
        a5_ww(kCameraX, kGiantCamera);
        a5_wb(kStageNumber, 12);
        // The stage-clear panel keeps a word on the task's stack (the fixture
        // puts the registers back).
        M68kRegs.A7 = m68k_address(stack_ + sizeof stack_);
        for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    }
    void TearDown() override {
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        EnemiesTest::TearDown();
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
    // Every slot of the seven lists cleared and the pools set up again.
    static void lists_clear() {
        for (int l = 0; l < kObjectListCount; ++l) {
            const ObjectListInfo& info = object_list(static_cast<ObjectList>(l));
            std::memset(m68k_host(a5_address(0) + info.first_slot), 0, info.slots * kObjectBytes);
        }
        obj_pools_init_all();
    }
    // Pattern `p` from its step 0 on the next frame.
    static void pattern_next(uint32_t g, uint8_t p) {
        obj_set_b(g, tallowmere::giant::pattern, p);
        obj_set_b(g, obj::sub_state, 0);
    }
    // A blow of `power` from player `owner` at the giant until its vitality
    // changes (at most 8 frames); true when it did.
    static bool strike(uint32_t g, int16_t power, uint8_t owner = 0) {
        const int16_t before = obj_ws(g, obj::vitality);
        for (int i = 0; i < 8 && obj_ws(g, obj::vitality) == before; ++i) {
            attack_at(obj_ws(g, obj::x_pixel), obj_ws(g, obj::z_pixel), 1, power, owner);
            frame();
        }
        attack_clear();
        return obj_ws(g, obj::vitality) != before;
    }
    // Frames until `done` holds (at most `most`); the frames run.
    static int frames_until(const std::function<bool()>& done, int most) {
        int n = 0;
        while (!done() && n < most) frame(), ++n;
        return n;
    }
    // Lists F and A, as the play frame runs them.
    static void frame_fa() {
        draw_lists_reset_all();
        objects_f_run();
        objects_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    // True when the object is on draw list 3 this frame.
    static bool drawn(uint32_t o) {
        const uint32_t end = a5_address(kDrawLists[3].stack_end);
        for (uint32_t at = a5_rl(kDrawListTops + 12); at < end; at += 4)
            if (m68k_read_l(at) == o) return true;
        return false;
    }

private:
    uint16_t step_ = 0, cells_ = 0;
    alignas(16) static inline uint8_t stack_[256];
};

}  // namespace tallowmere_test
