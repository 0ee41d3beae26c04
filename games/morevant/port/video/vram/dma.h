// The general DMA into the VRAM image (channel images $43c0-$43c6 and the data
// port), its scene substitutions, the fixed-purpose transfers of single
// translated routines, and the label tiles of the rotated plane's map.
#pragma once
#include <cstdint>

namespace morevant {

// The EmuMemory offset of a 24-bit DMA source address through the page map:
// bank $7E page 0x11, $7F page 0x13, $1E page 1, $1F page 2, any other bank
// its own page; an address below $8000 whose page is neither 0x13 nor 0x15
// reads the low-RAM mirror (page 0x11). Offsets past the block read 0.
uint32_t map_long_address(uint32_t address24);

// The port's general DMA with the value the program writes to $420B: each
// channel whose bit is set (the program sets channel 0) transfers ($43c5/6)
// bytes (0: 65536) from its source through the data port, marking each
// word's block dirty first; a fixed source ($43c0 bit 3) repeats the first
// word. Then the scene substitutions of scenes 1 and 6.
void dma_to_vram(uint8_t enable);
// Channel 0's transfer with the animation frames of scenes 0, 1 and 2
// replaced by pictures converted in advance (or dropped).
void dma_with_substitutions();

// The fixed-purpose transfers.
void dma_table_entry(uint32_t offset);
void dma_from_wram();
void dma_block_from_7f();
void dma_text_bytes();

// The rotated plane's label tiles: with `reset` the label area cleared and
// its fixed tiles written; otherwise, when set & 1 differs from the set last
// chosen, the first 16 non-zero words from VRAM word $10D2 on take the set's
// tile numbers.
void swap_label_tiles(uint32_t set, bool reset);
// The set last chosen (0xFF: none yet); it lives for the whole program.
extern uint8_t last_label_set;

}  // namespace morevant
