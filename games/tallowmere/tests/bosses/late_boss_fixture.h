// What the tests of the last stages' bosses share (the ring, the hurling
// brute, the boss drawn by the background layers and its grabbers): the foot
// enemies' fixture with the camera placed, frames of every list in the play
// loop's order (lists E, D, G, A, B, C, F; the frame counter and the
// vertical-blank counter on after each), a stack for the stage-clear panel,
// the gauge's words, the fight word and the ending flag put back, the live
// objects of lists B and D, and pools filled up.
#pragma once
#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {

inline std::vector<uint32_t> list_b_of_type(uint16_t type) { return list_of_type(kListBSlots, 16, type); }
inline std::vector<uint32_t> list_d_of_type(uint16_t type) { return list_of_type(kListDSlots, 20, type); }

class LateBossTest : public EnemiesTest {
protected:
    // The camera at (`camera_x`, 0), difficulty 0, the fight word (the
    // message-ended word the title banner sets) and the ending flag clear.
    explicit LateBossTest(uint16_t camera_x) : camera_x_(camera_x) {}
    void SetUp() override {
        EnemiesTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
        a5_ww(kCameraX, camera_x_);
        a5_ww(kCameraY, 0);
        a5_ww(kDifficultyWord, 0);
        m68k_write_w(message_ended_word(), 0);
        a5_wb(kEndingFlag, 0);
        // The stage-clear panel keeps words on the task's stack (the fixture
        // puts the registers back).
        M68kRegs.A7 = m68k_address(stack_ + sizeof stack_);
        for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    }
    void TearDown() override {
        m68k_write_w(message_ended_word(), 0);
        a5_wb(kEndingFlag, 0);
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        EnemiesTest::TearDown();
    }

public:
    // One frame of every list, as the play loop runs them.
    static void frame_all() {
        draw_lists_reset_all();
        objects_run_e();
        objects_run_d();
        objects_run_g();
        objects_run();
        objects_run_b();
        objects_run_c();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
        a5_ww(kFrameCounter, static_cast<uint16_t>(a5_rw(kFrameCounter) + 1));
    }
    static void frames_all(int n) {
        for (int i = 0; i < n; ++i) frame_all();
    }
    // An object's X, Y and Z longs at whole pixels.
    static void at(uint32_t o, int16_t x, int16_t y, int16_t z) {
        obj_set_l(o, obj::x, static_cast<uint32_t>(x) << 16);
        obj_set_l(o, obj::y, static_cast<uint32_t>(y) << 16);
        obj_set_l(o, obj::z, static_cast<uint32_t>(z) << 16);
    }
    // Every free slot the allocator hands out taken (left inactive).
    static std::vector<uint32_t> pool_fill(M68kRoutine alloc) {
        std::vector<uint32_t> taken;
        for (;;) {
            alloc();
            if (M68kRegs.C != 0) break;
            taken.push_back(M68kRegs.A1);
        }
        return taken;
    }
    // The stage map's attribute at (x, depth): the top six bits of the
    // attribute byte of layer 2's map cell that the position names.
    static void map_attr_at(int16_t x, int16_t depth, uint8_t attr) {
        const auto ux = static_cast<uint16_t>(x), uz = static_cast<uint16_t>(depth);
        const uint32_t page = (uz >> 8) & 3, row = (uz >> 4) & 15, column = (ux >> 4) & 63;
        image_ptr(kImageScroll2Map + 0x3000 - page * 0x1000 + 0x3C - row * 4 + column * 64)[3] =
            static_cast<uint8_t>(attr << 2);
    }
    // True once the stage-clear panel has run (its colour cycle's first word).
    static bool panel_shown() { return (m68k_read_w(image_address(kBonusCyclePalette)) & 0x0FFF) != 0; }

private:
    alignas(16) static inline uint8_t stack_[512];
    uint16_t camera_x_;
    uint16_t step_ = 0, cells_ = 0;
};

}  // namespace tallowmere_test
