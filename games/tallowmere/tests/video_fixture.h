// A fixture for the video routines' tests: the memory image, the register
// file and the board's registers are put back as the test found them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere_test {

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace tallowmere;
        saved_image_ = std::make_unique<uint8_t[]>(kM68kImageBytes);
        std::memcpy(saved_image_.get(), M68kWorkRam, kM68kImageBytes);
        saved_regs_ = M68kRegs;
        saved_io_ = M68kIo;
        std::memset(M68kWorkRam, 0, kM68kImageBytes);
        M68kRegs = {};
        M68kIo = {};
        m68k_load_a5();
    }
    void TearDown() override {
        using namespace tallowmere;
        std::memcpy(M68kWorkRam, saved_image_.get(), kM68kImageBytes);
        M68kRegs = saved_regs_;
        M68kIo = saved_io_;
    }

    // Words of the image at an offset.
    static uint16_t word_at(uint32_t offset) {
        uint16_t v;
        std::memcpy(&v, tallowmere::image_ptr(offset), 2);
        return v;
    }
    static void put_word(uint32_t offset, uint16_t v) { std::memcpy(tallowmere::image_ptr(offset), &v, 2); }

private:
    std::unique_ptr<uint8_t[]> saved_image_;
    tallowmere::M68kRegisterFile saved_regs_{};
    tallowmere::M68kIoBlock saved_io_{};
};

}  // namespace tallowmere_test
