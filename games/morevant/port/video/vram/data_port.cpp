/*
 * Keeps the VRAM image and the port that fills it. The port's address and data are cells of the
 * emulated register block, so they hold their values between calls, and vram_data_write joins them
 * to the image. Storing a word never marks its block dirty; that is a separate call the writer has
 * to make.
 */
#include "games/morevant/port/video/vram/data_port.h"

#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"

namespace morevant {

uint16_t vram_dirty_mask[8];
int16_t vram_block_counter;

uint8_t* vram_image() { return emu_at(kVramImage, kVramImageBytes); }

uint16_t vram_word(uint32_t word) { return rd16(vram_image() + (word & kVramWordMask) * 2); }

void vram_put_word(uint32_t word, uint16_t value) { wr16(vram_image() + (word & kVramWordMask) * 2, value); }

void vram_mark_dirty(uint32_t word) {
    word &= kVramWordMask;
    // Word 0x5A00 sets bit 10 of mask 5.
    vram_dirty_mask[word >> 12] = static_cast<uint16_t>(vram_dirty_mask[word >> 12] | 1u << ((word >> 8) & 15));
}

void vram_dirty_clear() { std::memset(vram_dirty_mask, 0, sizeof vram_dirty_mask); }

uint16_t vram_address() { return rd16(ppu_reg(0x2116)); }
void vram_address_set(uint32_t word) { wr16(ppu_reg(0x2116), word); }
uint16_t vram_data() { return rd16(ppu_reg(0x2118)); }
void vram_data_set(uint16_t value) { wr16(ppu_reg(0x2118), value); }

void vram_data_write() {
    const uint16_t address = vram_address();
    vram_put_word(address, vram_data());
    const uint32_t mode = *ppu_reg(0x2115) & 15;
    uint32_t next = address;
    switch (mode) {
        case 0: next = address + 1; break;
        case 1: next = address + 32; break;
        case 2: next = address + 64; break;
        case 3: next = address + 128; break;
        case 4:
        case 5:
        case 6: {
            const int32_t column = 32 << (mode - 4);
            next = address + 8;
            // The limit counts from word 0: in mode 4 with the counter at 0, the write at word 24
            // gives 32, so the counter becomes 1 and the address 32.
            if (static_cast<int32_t>(next & 0xFFFF) >= (vram_block_counter + 1) * column) {
                ++vram_block_counter;
                next = static_cast<uint32_t>(vram_block_counter * column);
            }
            break;
        }
        default: break;
    }
    // The cell keeps 16 bits, so it can pass 0x7FFF; only the image accesses wrap it.
    vram_address_set(next & 0xFFFF);
}

}  // namespace morevant
