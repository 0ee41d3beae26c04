// What the pickups' tests share: the machine kept and put back (MachineTest)
// with the work RAM from A5+0x8F00 up, the object lists' slots and the tile
// maps cleared, every pool fresh, a game being played (so that sounds and
// awards are queued), the camera at (0, 0) and the routine log kept; players set
// up field by field; frames of list G run as the frame routine runs them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere {

class ItemsTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        std::memset(a5_ptr(kLatchInputs), 0, 0x10000 - 0x8F00);
        std::memset(M68kWorkRam + kA5Bias + 0x10000, 0, 0x0C00);  // list F's last slots
        std::memset(a5_ptr(0x0C00), 0, 0x0500);                   // list G
        std::memset(image_ptr(kImageScroll1Map), 0, kImagePalette - kImageScroll1Map);
        obj_pools_init_all();
        draw_lists_reset_all();
        sound_ring_reset();
        score_award_queue_reset();
        a5_wb(kPlayByte, 1);
        routine_log_keep(true);
        type_standin_log_keep(true);
    }
    void TearDown() override {
        type_standin_log_keep(false);
        routine_log_keep(false);
        MachineTest::TearDown();
    }

    static uint32_t record(int n) { return a5_address(player_record(n)); }
    // Player n in play (mode 2), with the body box, at (x, 0, z).
    static uint32_t player(int n, int16_t x, int16_t z, int16_t vitality = 50, int16_t maximum = 100,
                           uint8_t player_class = 0) {
        const uint32_t p = record(n);
        obj_set_b(p, pl::kActive, 1);
        obj_set_b(p, pl::kIndex, static_cast<uint8_t>(n));
        obj_set_l(p, pl::kMode, player_mode_long(kModeControl, 0, 0, 0));
        obj_set_w(p, obj::hitbox, kBodyBox);
        obj_set_w(p, pl::kVitality, static_cast<uint16_t>(vitality));
        obj_set_w(p, pl::kMaxVitality, static_cast<uint16_t>(maximum));
        obj_set_b(p, pl::kClass, player_class);
        place(p, x, 0, z);
        return p;
    }
    static void place(uint32_t o, int16_t x, int16_t height, int16_t depth) {
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(height));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(depth));
    }
    static uint32_t slot_g(int i) { return a5_address(static_cast<uint16_t>(kListGSlots + kObjectBytes * i)); }
    static uint32_t slot_a(int i) { return a5_address(static_cast<uint16_t>(kListASlots + kObjectBytes * i)); }
    static uint32_t slot_c(int i) { return a5_address(static_cast<uint16_t>(kListCSlots + kObjectBytes * i)); }
    static uint32_t attack_slot(int i) {
        return a5_address(static_cast<uint16_t>(kPlayerAttackSlots + kObjectBytes * i));
    }
    static uint16_t pool_count(int k) { return a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * k)); }

    // One frame of list G (and of list F when asked): the draw lists emptied
    // first, the play frame counter stepped after.
    static void frame_g(bool with_f = false) {
        draw_lists_reset_all();
        objects_run_g();
        if (with_f) objects_f_run();
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
    }
    // Whether `o` was pushed on draw list 3 this frame.
    static bool drawn(uint32_t o) {
        const uint16_t count = a5_rw(kDrawListCounts + 2 * 3);
        for (uint16_t i = 1; i <= count; ++i)
            if (a5_rl(static_cast<uint16_t>(kDrawLists[3].stack_end - 4 * i)) == o) return true;
        return false;
    }
    // The words queued in a ring since its reset.
    static std::vector<uint16_t> ring(const SoundRing& r) {
        std::vector<uint16_t> out;
        for (uint16_t i = 0; i < a5_b(r.write_index); i += 2) out.push_back(a5_rw(static_cast<uint16_t>(r.entries + i)));
        return out;
    }
    static std::vector<uint16_t> sounds() { return ring(kSoundRing); }
    static std::vector<uint16_t> awards() { return ring(kAwardRing); }
    static int routine_count(const std::string& name) {
        int n = 0;
        for (const RoutineCall& c : routine_log()) n += c.name == name;
        return n;
    }

    static constexpr uint16_t kBodyBox = 12;
};

}  // namespace tallowmere
