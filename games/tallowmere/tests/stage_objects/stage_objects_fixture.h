// What the stage objects' tests share: the foot enemies' fixture (image,
// pools, a game in play, the logs) with the task kernel kept and put back
// (the typewriter and the fade-in start tasks), list-D objects set up field by
// field, one frame of list D (or of lists D and A) through the real runners,
// and the text layer's cells.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {

class StageObjectsTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        kernel_.reset(new TaskKernel(g_task_kernel));
        task_free_list_rebuild();
    }
    void TearDown() override {
        std::memcpy(static_cast<void*>(&g_task_kernel), kernel_.get(), sizeof(TaskKernel));
        EnemiesTest::TearDown();
    }

public:
    // A list-D object of the type from the lower half, as a placement leaves it.
    static uint32_t spawn_d(uint16_t type, uint8_t parameter, int16_t x = 0, int16_t y = 0, int16_t z = 0) {
        obj_alloc_d_low();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_b(o, 54, parameter);
        place(o, x, y, z);
        return o;
    }
    static void camera_at(int16_t x, int16_t y = 0) {
        a5_ww(kCameraX, static_cast<uint16_t>(x));
        a5_ww(kCameraY, static_cast<uint16_t>(y));
    }
    // One frame of list D, the frame counter moving on after it.
    static void frame_d() {
        draw_lists_reset_all();
        objects_run_d();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    static void frames_d(int n) {
        for (int i = 0; i < n; ++i) frame_d();
    }
    // Slot i of a list (list F's run past the 16-bit displacements).
    static uint32_t slot_at(uint16_t first, int i) { return image_address(kA5Bias + first + kObjectBytes * static_cast<uint32_t>(i)); }
    // The active slots of a list with the type word.
    static int count_type(uint16_t first, int slots, uint16_t type) {
        int n = 0;
        for (int i = 0; i < slots; ++i) {
            const uint32_t o = slot_at(first, i);
            n += obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type;
        }
        return n;
    }
    static int count_active(uint16_t first, int slots) {
        int n = 0;
        for (int i = 0; i < slots; ++i) n += obj_b(slot_at(first, i), 0) != 0;
        return n;
    }
    static uint32_t find_type(uint16_t first, int slots, uint16_t type, int nth = 0) {
        for (int i = 0; i < slots; ++i) {
            const uint32_t o = slot_at(first, i);
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type && nth-- == 0) return o;
        }
        return 0;
    }
    // Takes every free slot of a pool (its allocator until carry): the slots taken.
    static std::vector<uint32_t> fill(M68kRoutine alloc, uint16_t type) {
        std::vector<uint32_t> taken;
        for (;;) {
            alloc();
            if (M68kRegs.C != 0) return taken;
            obj_set_b(M68kRegs.A1, obj::active, 1);
            obj_set_w(M68kRegs.A1, obj::type, type);
            taken.push_back(M68kRegs.A1);
        }
    }
    // The text layer's cell (code word) at column, row.
    static uint16_t cell(int column, int row) {
        return m68k_read_w(a5_address(0) + kTextPlane1 + kColumnBytes * static_cast<uint32_t>(column) + 4u * static_cast<uint32_t>(row));
    }
    static uint16_t cell_attribute(int column, int row) {
        return m68k_read_w(a5_address(0) + kTextPlane1 + kColumnBytes * static_cast<uint32_t>(column) + 4u * static_cast<uint32_t>(row) + 2);
    }

private:
    std::unique_ptr<TaskKernel> kernel_;
};

}  // namespace tallowmere_test
