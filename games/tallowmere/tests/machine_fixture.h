// A test fixture that leaves the machine as it found it: the register file,
// the memory image and the board's registers are saved before each test and
// put back after it; A5 is loaded for the test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/tallowmere/program/machine/m68k_machine.h"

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

}  // namespace tallowmere
