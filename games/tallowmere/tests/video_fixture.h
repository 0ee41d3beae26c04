// The video routines' fixture: the machine as the test found it afterwards
// (MachineTest), a cleared image, registers and board registers during it.
#pragma once
#include <cstring>

#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere_test {

class VideoTest : public tallowmere::MachineTest {
protected:
    void SetUp() override {
        using namespace tallowmere;
        MachineTest::SetUp();
        std::memset(M68kWorkRam, 0, kM68kImageBytes);
        M68kRegs = {};
        M68kIo = {};
        m68k_load_a5();
    }

    // A word of the image at an offset.
    static uint16_t word_at(uint32_t offset) {
        uint16_t v;
        std::memcpy(&v, tallowmere::image_ptr(offset), 2);
        return v;
    }
    static void put_word(uint32_t offset, uint16_t v) { std::memcpy(tallowmere::image_ptr(offset), &v, 2); }
};

}  // namespace tallowmere_test
