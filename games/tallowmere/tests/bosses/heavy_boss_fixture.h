// What the heavy bosses' tests share: the foot enemies' fixture with the
// gauge's variables put back and a stack for the stage-clear panel (its
// palette cycle cleared, so that a test can count its runs); all lists
// cleared, strikes, frames of lists F and A together, the draw-list test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {

class HeavyBossTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
        // The stage-clear panel keeps a word on the task's stack (the fixture
        // puts the registers back).
        M68kRegs.A7 = m68k_address(stack_ + sizeof stack_);
        panel_reset();
    }
    void TearDown() override {
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        EnemiesTest::TearDown();
    }

public:
    // The stage-clear panel's runs so far (its colour cycle moves palette
    // 31's colours by 0x100 a run).
    static void panel_reset() {
        for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    }
    static uint16_t panel_runs() { return m68k_read_w(image_address(kBonusCyclePalette)) >> 8 & 15; }
    // Every slot of the seven lists cleared and the pools set up again.
    static void lists_clear() {
        for (int l = 0; l < kObjectListCount; ++l) {
            const ObjectListInfo& info = object_list(static_cast<ObjectList>(l));
            std::memset(m68k_host(a5_address(0) + info.first_slot), 0, info.slots * kObjectBytes);
        }
        obj_pools_init_all();
    }
    // Every free slot of a pool's allocator taken (left inactive).
    static std::vector<uint32_t> take_all(void (*alloc)()) {
        std::vector<uint32_t> taken;
        for (;;) {
            alloc();
            if (M68kRegs.C != 0) break;
            taken.push_back(M68kRegs.A1);
        }
        return taken;
    }
    // A blow of `power` from player `owner` at the boss until its vitality
    // changes (at most 8 frames); true when it did.
    static bool strike(uint32_t o, int16_t power, uint8_t owner = 0) {
        const int16_t before = obj_ws(o, obj::vitality);
        for (int i = 0; i < 8 && obj_ws(o, obj::vitality) == before; ++i) {
            attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 1, power, owner);
            frame();
        }
        attack_clear();
        return obj_ws(o, obj::vitality) != before;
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
    // True when the object is on draw list `list` (3 or 4) this frame.
    static bool drawn(uint32_t o, int list = 3) {
        const uint32_t end = a5_address(kDrawLists[list].stack_end);
        for (uint32_t at = a5_rl(static_cast<uint16_t>(kDrawListTops + 4 * list)); at < end; at += 4)
            if (m68k_read_l(at) == o) return true;
        return false;
    }
    static std::vector<uint32_t> list_d_of_type(uint16_t type) { return list_of_type(kListDSlots, 20, type); }
    static std::vector<uint32_t> list_b_of_type(uint16_t type) { return list_of_type(kListBSlots, 16, type); }

private:
    uint16_t step_ = 0, cells_ = 0;
    alignas(16) static inline uint8_t stack_[256];
};

}  // namespace tallowmere_test
