// What the list-B parts' tests share: the foot enemies' fixture (pools,
// players, attacks, the logs), a parent in list A set up field by field (not
// run: only list B runs), a part of list B on it, frames of list B alone.
#pragma once
#include <gtest/gtest.h>

#include "games/tallowmere/data/part_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {

class PartsTest : public EnemiesTest {
public:
    // A list-A object of the type standing at (x, height, depth), active but
    // never run here.
    static uint32_t parent_at(uint16_t type, int16_t x, int16_t height, int16_t depth) {
        const uint32_t p = spawn_a(type, 0, x, depth);
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(height));
        obj_set_b(p, obj::routine, 2);
        obj_set_w(p, obj::vitality, 100);
        return p;
    }
    // A list-B part of the type on the parent (its pointer at +96 or +112).
    static uint32_t part_on(uint16_t type, uint32_t parent, uint32_t field) {
        obj_alloc_b();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_l(o, field, parent);
        return o;
    }
    // One frame of list B, the frame counter moving on after it.
    static void frame_b() {
        draw_lists_reset_all();
        objects_run_b();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    static void frames_b(int n) {
        for (int i = 0; i < n; ++i) frame_b();
    }
    // The entries of draw list n.
    static int drawn(int list) { return a5_rw(static_cast<uint16_t>(kDrawListCounts + 2 * list)); }
    // The (X, height) pair of one of our offset tables at a byte offset.
    static PartOffset offset_at(int table, uint32_t byte_offset) {
        const uint32_t a = part_offset_table(table) + byte_offset;
        return {static_cast<int16_t>(m68k_read_w(a)), static_cast<int16_t>(m68k_read_w(a + 2))};
    }
    // The active list-C and list-F objects of a type.
    static std::vector<uint32_t> of_type(uint16_t first, int slots, uint16_t type) {
        std::vector<uint32_t> found;
        for (int i = 0; i < slots; ++i) {
            const uint32_t s = a5_address(first) + kObjectBytes * static_cast<uint32_t>(i);
            if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == type) found.push_back(s);
        }
        return found;
    }
};

}  // namespace tallowmere_test
