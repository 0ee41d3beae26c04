// A test fixture that leaves the machine as it found it: the register file,
// the memory image and the board's registers are saved before each test and
// put back after it; A5 is loaded for the test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_regs_ = M68kRegs;
        saved_io_ = M68kIo;
        saved_image_ = std::make_unique<uint8_t[]>(kM68kImageBytes);
        std::memcpy(saved_image_.get(), M68kWorkRam, kM68kImageBytes);
        m68k_load_a5();
    }
    void TearDown() override {
        std::memcpy(M68kWorkRam, saved_image_.get(), kM68kImageBytes);
        M68kIo = saved_io_;
        M68kRegs = saved_regs_;
    }

private:
    M68kRegisterFile saved_regs_{};
    M68kIoBlock saved_io_{};
    std::unique_ptr<uint8_t[]> saved_image_;
};

// Active slots of a list's storage with the type word given (list F's slots
// run past A5 + 0xFFFF, so the address is taken in 32 bits).
inline int objects_of_type(uint16_t first, int slots, uint16_t type) {
    int n = 0;
    for (int k = 0; k < slots; ++k) {
        const uint32_t o = image_address(kA5Bias + first + kObjectBytes * k);
        if (m68k_read_b(o) != 0 && m68k_read_w(o + 2) == type) ++n;
    }
    return n;
}

}  // namespace tallowmere
