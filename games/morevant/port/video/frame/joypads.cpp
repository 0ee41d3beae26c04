/*
 * Remaps each pad word bit by bit through a fixed one-to-one table, then stores the two players'
 * halves as separate register words.
 */
#include "games/morevant/port/video/frame/joypads.h"

#include "games/morevant/port/machine/emu_machine.h"

namespace morevant {

uint16_t joypad_bits(uint16_t pad) {
    // The index is the pad bit: 0x0044 (bits 2 and 6) becomes 0x8020 (bits 5 and 15).
    static constexpr int kTo[16] = {0, 1, 5, 4, 6, 7, 15, 14, 13, 2, 3, 12, 11, 8, 10, 9};
    uint16_t out = 0;
    for (int bit = 0; bit < 16; ++bit)
        if ((pad >> bit) & 1) out = static_cast<uint16_t>(out | 1u << kTo[bit]);
    return out;
}

void latch_joypads(uint32_t buttons) {
    wr16(io_reg(0x4218), joypad_bits(static_cast<uint16_t>(buttons)));
    wr16(io_reg(0x421A), joypad_bits(static_cast<uint16_t>(buttons >> 16)));
}

}  // namespace morevant
