// What the dropping boss's, its debris' and the scene actors' tests share:
// the foot enemies' fixture (image, pools, logs and debug aids put back) with
// the enemy gauge's module variables kept and put back too; frames run the
// real runners of lists A to F in the game's order, on a scratch stack; the live objects of a
// type in a list, the slots of a list taken until it is full, and whether an
// object was pushed onto draw list 3 this frame.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/dropping_boss.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/bosses/falling_debris.h"
#include "games/tallowmere/program/bosses/scene_actors.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {

class DropBossTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        bar_step_ = g_vitality_bar_step;
        bar_cells_ = g_vitality_bar_cells;
        camera(0, 0);
        // The stage-clear panel a beaten boss runs keeps words on the task's
        // stack: a scratch stack in the image's gap below the sprite tables.
        M68kRegs.A7 = image_address(0x1F000);
    }
    void TearDown() override {
        g_vitality_bar_step = bar_step_;
        g_vitality_bar_cells = bar_cells_;
        EnemiesTest::TearDown();
    }

public:
    static void camera(uint16_t x, uint16_t y) {
        a5_ww(kCameraX, x);
        a5_ww(kCameraY, y);
    }
    // One frame of lists A to F, the frame counter moving on after it.
    static void run_frame() {
        draw_lists_reset_all();
        objects_run();
        objects_run_b();
        objects_run_c();
        objects_run_d();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    static void run_frames(int n) {
        for (int i = 0; i < n; ++i) run_frame();
    }
    // Pushed onto draw list 3 since the last reset.
    static bool drawn(uint32_t o) {
        const uint32_t end = a5_address(kDrawLists[3].stack_end);
        for (int i = 0; i < draw_list3_count(); ++i)
            if (m68k_read_l(end - 4u * static_cast<uint32_t>(i + 1)) == o) return true;
        return false;
    }
    static std::vector<uint32_t> list_d_of_type(uint16_t type) {
        std::vector<uint32_t> found;
        for (int i = 0; i < 20; ++i) {
            const uint32_t s = a5_address(static_cast<uint16_t>(kListDSlots + i * kObjectBytes));
            if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == type) found.push_back(s);
        }
        return found;
    }
    // Takes slots with `alloc` until the pool is empty, each marked with the
    // type word `type` and routine 2 but left inactive, so that no runner
    // enters them: a full list whose slots show any write into them.
    static std::vector<uint32_t> fill(M68kRoutine alloc, uint16_t type) {
        std::vector<uint32_t> taken;
        for (;;) {
            alloc();
            if (m68k_cs()) return taken;
            obj_set_w(M68kRegs.A1, obj::type, type);
            obj_set_b(M68kRegs.A1, obj::routine, 2);
            taken.push_back(M68kRegs.A1);
        }
    }

private:
    uint16_t bar_step_ = 0, bar_cells_ = 0;
};

}  // namespace tallowmere_test
