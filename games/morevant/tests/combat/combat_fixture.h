// The combat routines on a fresh machine with the shell's system data and
// MOREVANT's game interface attached (for the cheat the damage asks about):
// the object slots and lists as a stage starts them, our size and hit-point
// entries in ROM, and helpers that put hitters and targets in place as their
// spawners do (each counted in its type's live count, which its release
// lowers again).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {

constexpr uint8_t kTargetType = 0x40;
constexpr uint8_t kTargetClass = 3;
constexpr uint8_t kGroupAHitterType = 1, kGroupBHitterType = 0x50;
constexpr uint8_t kRunning = 8;
// Our entries: the target type's box 16 x 16 (half sizes), class 3's 8 x 8,
// entry 416 + 2's 12 x 12; the target's hit points by difficulty.
constexpr uint8_t kTargetHitPoints[4] = {4, 6, 8, 10};

class CombatTest : public morevant_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        machine_state_attach(true);
        xr_init_object_slots();
        rom_bytes(0, kHitSizes + 2 * kTargetType, {16, 16});
        rom_bytes(0, kHitSizes + kClassSizes + 2 * kTargetClass, {8, 8});
        rom_bytes(0, kHitSizes + kChosenSizes + 2, {12, 12});
        for (uint32_t d = 0; d < 4; ++d) rom_byte(3, 0xF126 + 4 * kTargetType + d, kTargetHitPoints[d]);
    }
    void TearDown() override {
        InterfacesTest::TearDown();
        machine_state_attach(true);
    }
    void cheat4(bool on) {
        const uint8_t unlocked[3] = {1, 1, 1}, switches[3] = {0, static_cast<uint8_t>(on), 0};
        set_cheats(unlocked, switches);
    }
    // A running, collidable object of `type` in `slot` at (x, y).
    static void place(uint32_t slot, uint8_t type, uint16_t x, uint16_t y) {
        obj::at(slot, obj::kState) = kRunning;
        obj::at(slot, obj::kType) = type;
        obj::at(slot, obj::kRunFlags) = kHookOn | kCollidable;
        obj::at(slot, obj::kDrawFlags) = 0;
        obj::set_at_w(slot, obj::kX, x);
        obj::set_at_w(slot, obj::kY, y);
    }
    // A group A hitter from the group's list (counted in its type).
    static uint32_t group_a_hitter(uint16_t x, uint16_t y, uint8_t kind_bits = 0) {
        xr_alloc_group_a_slot();
        const uint32_t slot = *reg_x.w;
        place(slot, kGroupAHitterType, x, y);
        obj::at(slot, obj::kRunFlags) |= kind_bits;
        ++cells::b(kTypeLiveCounts + kGroupAHitterType);
        return slot;
    }
    // A group B hitter (the group's allocator counts $1447 down).
    static uint32_t group_b_hitter(uint16_t x, uint16_t y, uint8_t kind_bits = 0) {
        xr_alloc_group_b_slot();
        const uint32_t slot = *reg_x.w;
        place(slot, kGroupBHitterType, x, y);
        obj::at(slot, obj::kRunFlags) |= kind_bits;
        return slot;
    }
    // A target from the general list (counted in its type); D = it.
    static uint32_t target(uint16_t x, uint16_t y) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        place(slot, kTargetType, x, y);
        ++cells::b(kTypeLiveCounts + kTargetType);
        *reg_d = slot;
        return slot;
    }
};

}  // namespace morevant::test
