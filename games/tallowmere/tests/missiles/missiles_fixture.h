// What the missiles' tests share: the foot enemies' fixture (image, pools,
// recorder and logs kept and put back) with the camera at 0, and helpers that
// make list-C and list-B objects field by field, run frames of lists A, B, C
// and F with the frame counter moving on, fill a list, and look at the draw
// list and list F.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {

class MissilesTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        a5_ww(kCameraX, 0);
        a5_ww(kCameraY, 0);
        a5_ww(kModeFrames, 0);
    }

public:
    // A list-C object of the type from the lower half (or the upper).
    static uint32_t make_c(uint16_t type, uint8_t parameter = 0, int16_t x = 200, int16_t y = 0, int16_t z = 100,
                           bool upper = false) {
        if (upper) obj_alloc_c_high();
        else obj_alloc_c_low();
        EXPECT_FALSE(M68kRegs.C) << "list C full";
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_b(o, 54, parameter);
        place(o, x, y, z);
        return o;
    }
    static uint32_t make_b(uint16_t type, uint8_t parameter = 0, int16_t x = 200, int16_t z = 100) {
        obj_alloc_b();
        EXPECT_FALSE(M68kRegs.C) << "list B full";
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_b(o, 54, parameter);
        place(o, x, 0, z);
        return o;
    }

    // One frame of lists B, C and F (in that order), the frame counter moving
    // on. List A is not run: the owners of the tests are list-A slots set up
    // field by field that keep what the test wrote.
    static void frame() {
        draw_lists_reset_all();
        objects_run_b();
        objects_run_c();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    // A frame of list C alone (what it spawns into list F has not run yet).
    static void frame_c() {
        draw_lists_reset_all();
        objects_run_c();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs frames until the object is freed (at most `limit`); the frames run.
    static int frames_until_gone(uint32_t o, int limit) {
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < limit) frame(), ++n;
        return n;
    }

    static int16_t px(uint32_t o) { return obj_ws(o, obj::x_pixel); }
    static int16_t py(uint32_t o) { return obj_ws(o, obj::y_pixel); }
    static int16_t pz(uint32_t o) { return obj_ws(o, obj::z_pixel); }

    static bool drawn(uint32_t o) {
        const uint16_t count = a5_rw(static_cast<uint16_t>(kDrawListCounts + 2 * 3));
        const uint32_t top = a5_rl(static_cast<uint16_t>(kDrawListTops + 4 * 3));
        for (uint16_t i = 0; i < count; ++i)
            if (m68k_read_l(top + 4u * i) == o) return true;
        return false;
    }

    // The active objects of a list's slots with the type word.
    static std::vector<uint32_t> objects_of(uint16_t first, int slots, uint16_t type) {
        std::vector<uint32_t> found;
        for (int i = 0; i < slots; ++i) {
            const uint32_t o = a5_address(static_cast<uint16_t>(first)) + kObjectBytes * static_cast<uint32_t>(i);
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type) found.push_back(o);
        }
        return found;
    }
    static std::vector<uint32_t> list_c(uint16_t type) { return objects_of(kListCSlots, 40, type); }
    static std::vector<uint32_t> list_f(uint16_t type) {
        std::vector<uint32_t> found;
        for (int i = 0; i < 50; ++i) {
            const uint32_t o = a5_address(kListFSlots) + kObjectBytes * static_cast<uint32_t>(i);
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type) found.push_back(o);
        }
        return found;
    }

    // Takes the free slots of a pool (its allocator and its index) until
    // `keep` are left; the slots taken stay inactive, so no runner runs them,
    // and each holds a guard pattern in its bytes +2 to +127.
    static std::vector<uint32_t> fill(M68kRoutine alloc, int pool, int keep = 0) {
        std::vector<uint32_t> taken;
        while (pool_free(pool) > keep) {
            alloc();
            if (M68kRegs.C) break;
            for (uint32_t f = 2; f < kObjectBytes; ++f) obj_set_b(M68kRegs.A1, f, kGuard);
            taken.push_back(M68kRegs.A1);
        }
        return taken;
    }
    // True when every slot still holds the guard pattern (nothing was written through it).
    static bool untouched(const std::vector<uint32_t>& slots) {
        for (uint32_t o : slots) {
            if (obj_b(o, obj::active) != 0) return false;
            for (uint32_t f = 2; f < kObjectBytes; ++f)
                if (obj_b(o, f) != kGuard) return false;
        }
        return true;
    }
    static constexpr uint8_t kGuard = 0xA5;
    static uint16_t pool_free(int pool) { return a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * pool)); }

    // Sets D0-D4 and calls a spawner with A0 = `a0`.
    static void call(M68kRoutine spawner, int x, int y, int z, int d3 = 0, int d4 = 0, uint32_t a0 = 0) {
        M68kRegs.D0 = x, M68kRegs.D1 = y, M68kRegs.D2 = z, M68kRegs.D3 = d3, M68kRegs.D4 = d4;
        M68kRegs.A0 = a0 != 0 ? a0 : a5_address(kListASlots);
        spawner();
    }
};

}  // namespace tallowmere_test
