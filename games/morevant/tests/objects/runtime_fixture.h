// The object runtime's routines on a fresh machine: the emulated memory and
// the machine state cleared before and after each test, and the helpers that
// put the test's ROM bytes (console bank and address), work-RAM cells and
// object slots in place.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant::test {

inline void rom_byte(uint8_t bank, uint32_t address, uint8_t value) { *rom_ptr(bank, address) = value; }
inline void rom_word(uint8_t bank, uint32_t address, uint32_t value) { wr16(rom_ptr(bank, address, 2), value); }
inline void rom_bytes(uint8_t bank, uint32_t address, std::initializer_list<uint8_t> bytes) {
    for (uint8_t v : bytes) rom_byte(bank, address++, v);
}
inline void rom_words(uint8_t bank, uint32_t address, std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) {
        rom_word(bank, address, v);
        address += 2;
    }
}
inline void ram_words(uint32_t address, std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) {
        cells::set_w(address, v);
        address += 2;
    }
}
inline std::vector<uint8_t> ram_bytes(uint32_t address, uint32_t count) {
    std::vector<uint8_t> v(count);
    for (uint32_t i = 0; i < count; ++i) v[i] = cells::b(address + i);
    return v;
}

// The free entries of the general free-slot stack (top index / 2 + 1, 0
// when empty), and the slots of 19-49 in use.
inline int free_entries() {
    const uint8_t top = cells::b(0x1443);
    return (top & 0x80) != 0 ? 0 : top / 2 + 1;
}
inline int live_in_19_to_49() {
    int n = 0;
    for (int k = 19; k <= 49; ++k) n += obj::at(obj::slot(k), obj::kState) != 0 ? 1 : 0;
    return n;
}

// An object of `type` in a slot taken from the general list, to start in the
// next pass; its slot.
inline uint32_t start_object(uint8_t type, uint8_t parameter, uint16_t x, uint16_t y) {
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kType) = type;
    obj::at(slot, obj::kState) = kObjFirstStart;
    obj::at(slot, obj::kParameter) = parameter;
    obj::set_at_w(slot, obj::kX, x);
    obj::set_at_w(slot, obj::kY, y);
    return slot;
}

// The current object becomes slot k.
inline void use_slot(int k) { *reg_d = static_cast<uint16_t>(obj::slot(k)); }

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { fresh(); }
    static void fresh() {
        emu_memory_clear();
        machine_state_attach(true);
        port_step_correction = 0;
    }
    // The registers in, the status byte given.
    static void regs(uint16_t a, uint16_t x, uint16_t y, uint8_t p = 0) {
        *reg_a.w = a;
        *reg_x.w = x;
        *reg_y.w = y;
        *reg_p = p;
    }
    static bool flag(uint8_t bit) { return (*reg_p & bit) != 0; }
};

}  // namespace morevant::test
