// The 64 KB VRAM image of the emulated picture processor (32768 words at
// EmuMemory 0x140000, word addresses taken modulo 0x8000), its data port
// ($2115 increment mode, $2116/$2117 word address, $2118/$2119 data word) and
// the dirty masks of its 256-word blocks that the tile conversion consumes.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kVramWords = 0x8000;
constexpr uint32_t kVramWordMask = 0x7FFF;

// Bit b of mask m: the block of 256 words from word m x 4096 + b x 256.
extern uint16_t vram_dirty_mask[8];
// The column modes' counter; the program sets it to 0 with a new address.
extern int16_t vram_block_counter;

// The image's bytes (64 KB).
uint8_t* vram_image();
uint16_t vram_word(uint32_t word);
void vram_put_word(uint32_t word, uint16_t value);
void vram_mark_dirty(uint32_t word);
void vram_dirty_clear();

// The data port's cells.
uint16_t vram_address();
void vram_address_set(uint32_t word);
uint16_t vram_data();
void vram_data_set(uint16_t value);

// One data-port write: the data word at (address & 0x7FFF), then the address
// advanced by the step of $2115's low four bits (0: 1, 1: 32, 2: 64, 3: 128;
// 4-6: 8 a write, the column of 32, 64 or 128 words moving on with the
// counter; 7-15: none).
void vram_data_write();

}  // namespace morevant
