// A fixture for the effect objects: ListsTest (every pool initialised, the
// type tables put back) with the camera at 0, 0, the frame counter at 0 and
// the random words known; frames of the list runners that advance the frame
// counter, and the live objects of a list by type word.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/tests/lists/lists_fixture.h"

namespace tallowmere {

class EffectsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        a5_ww(kCameraX, 0);
        a5_ww(kCameraY, 0);
        a5_ww(kModeFrames, 0);
        for (int k = 0; k < 8; ++k) a5_ww(static_cast<uint16_t>(0x8F16 + 2 * k), 0);
        draw_lists_reset_all();
        saved_triggers_[0] = g_blast_triggers[0], saved_triggers_[1] = g_blast_triggers[1];
    }
    void TearDown() override {
        g_blast_triggers[0] = saved_triggers_[0], g_blast_triggers[1] = saved_triggers_[1];
        ListsTest::TearDown();
    }

    // One frame of list E (or F): the draw lists emptied first, the frame
    // counter advanced after.
    static void frame_e() { frame_of(objects_run_e); }
    static void frame_f() { frame_of(objects_f_run); }
    static void frame_of(void (*run)()) {
        draw_lists_reset_all();
        run();
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
    }
    static uint16_t drawn(int list) { return a5_rw(static_cast<uint16_t>(kDrawListCounts + 2 * list)); }

    static std::vector<uint32_t> live(uint16_t first, int slots, int type = -1) {
        std::vector<uint32_t> out;
        for (int i = 0; i < slots; ++i) {
            const uint32_t o = slot_of(first, i);
            if (obj_b(o, obj::active) != 0 && (type < 0 || obj_w(o, obj::type) == type)) out.push_back(o);
        }
        return out;
    }
    static std::vector<uint32_t> live_e(int type = -1) { return live(kListESlots, 32, type); }
    static std::vector<uint32_t> live_f(int type = -1) { return live(kListFSlots, 50, type); }
    static uint16_t free_e() { return pool_count(kPoolE); }
    static uint16_t free_f() { return pool_count(kPoolF); }
    // Takes every free slot of a pool but `leave`.
    static void fill(M68kRoutine alloc, uint16_t (*count)(), int leave) {
        while (count() > leave) alloc();
    }

    // A spawner's call: registers D0-D4 and A0, answering the new slot (0
    // when nothing was made).
    static uint32_t spawn(M68kRoutine spawner, int d0, int d1, int d2, int d3 = 0, int d4 = 0, uint32_t a0 = 0) {
        M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2, M68kRegs.D3 = d3, M68kRegs.D4 = d4;
        M68kRegs.A0 = a0;
        M68kRegs.A1 = 0;
        spawner();
        return m68k_cc() ? M68kRegs.A1 : 0;
    }
    // The frame descriptor of sequence n of a table (its first record).
    static uint32_t frame_of_sequence(uint32_t table, int n) { return m68k_read_l(table + 8u * static_cast<uint32_t>(n)); }
    static int16_t x_of(uint32_t o) { return obj_ws(o, obj::x_pixel); }
    static int16_t y_of(uint32_t o) { return obj_ws(o, obj::y_pixel); }
    static int16_t z_of(uint32_t o) { return obj_ws(o, obj::z_pixel); }
    static void random_word(int k, uint16_t v) { a5_ww(static_cast<uint16_t>(0x8F16 + 2 * k), v); }

private:
    uint16_t saved_triggers_[2] = {0, 0};
};

}  // namespace tallowmere
