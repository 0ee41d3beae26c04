// A plain decoder of the packed groups, written from the format's rules, that
// the tests and the fuzz target hold the program's decoder to: a group is a
// control byte, a fill byte and one stream byte for each 1 bit of the control
// (bit 7 first), the others the fill; the stream is read from a long address
// (bank byte, 16-bit index) of EmuMemory, the index passing 0xFFFF into the
// next bank, and a place outside the emulated block reads 0.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"

namespace morevant::test {

struct ReferenceUnpack {
    std::vector<uint8_t> out;  // 8 bytes a group
    uint8_t bank;              // where the stream ended
    uint16_t index;
};

inline uint8_t reference_stream_byte(uint8_t bank, uint16_t index) {
    const uint32_t offset = ((static_cast<uint32_t>(bank) << 16 | index) - emu_base24()) & 0xFFFFFF;
    return offset < kEmuMemoryBytes ? emu_base()[offset] : 0;
}

inline ReferenceUnpack reference_unpack(uint8_t bank, uint16_t index, uint32_t groups) {
    ReferenceUnpack r{{}, bank, index};
    auto next = [&r] {
        const uint8_t v = reference_stream_byte(r.bank, r.index);
        if (++r.index == 0) ++r.bank;
        return v;
    };
    for (uint32_t g = 0; g < groups; ++g) {
        const uint8_t control = next(), fill = next();
        for (int k = 7; k >= 0; --k) r.out.push_back((control >> k) & 1 ? next() : fill);
    }
    return r;
}

}  // namespace morevant::test
