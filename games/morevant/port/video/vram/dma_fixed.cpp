// The fixed-purpose transfers of single translated routines, and the label
// tiles of the rotated plane's map. None marks blocks dirty; every write
// stays inside the VRAM image (word addresses modulo 0x8000, byte offsets
// modulo 64 KB).
#include <array>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"

namespace morevant {
namespace {

uint16_t emu_word(uint32_t offset) {
    const uint8_t* p = emu_at(offset, 2);
    return p != nullptr ? rd16(p) : 0;
}
uint8_t emu_byte(uint32_t offset) {
    const uint8_t* p = emu_at(offset);
    return p != nullptr ? *p : 0;
}

}  // namespace

uint8_t last_label_set = 0xFF;

// The 5-byte entry at ROM $00:8873 + offset: a 24-bit source (mapped as the
// general DMA maps it) and a byte count.
void dma_table_entry(uint32_t offset) {
    const uint8_t* entry = rom_ptr(0, 0x8873 + offset, 5);
    if (entry == nullptr) return;
    const uint32_t source = map_long_address(rd24(entry));
    const uint32_t words = rd16(entry + 3) / 2u;
    const bool fixed = (*dma_reg(0x4300) & 8) != 0;
    uint32_t address = vram_address();
    for (uint32_t i = 0; i < words; ++i, ++address) {
        const uint32_t word = address & kVramWordMask;
        vram_put_word(word, emu_word(fixed ? source : source + 2 * i));
        if (word > 0x3FFF) video.bg3_refresh_flag = 1;
        if (word > 0x5FFF) video.area6000_refresh_flag = 1;
    }
    vram_address_set(address & 0xFFFF);
    if ((ppu_byte(0x2105) & 7) == 7) {
        // The mode-7 characters again, from VRAM byte 0.
        const ConversionCells kept = conversion_cells_keep();
        conversion_cells_set(9, 0x4000, vram_image(), 0);
        vram_convert_tiles();
        conversion_cells_restore(kept);
    }
}

void dma_from_wram() {
    const uint32_t address = rd16(dma_reg(0x4302));
    const uint32_t words = rd16(dma_reg(0x4305)) / 2u;
    for (uint32_t i = 0; i < words; ++i) {
        vram_data_set(emu_word(kWram7E + ((address + 2 * i) & 0xFFFF)));
        vram_data_write();
    }
}

void dma_block_from_7f() {
    const uint32_t words = rd16(wram7e(0x031A)) / 2u;
    const uint32_t address = vram_address();
    for (uint32_t i = 0; i < words; ++i) vram_put_word(address + i, emu_word(kWram7F + ((0x9000 + 2 * i) & 0xFFFF)));
    vram_address_set((address + words) & 0xFFFF);
}

// Word i is source byte j - 64 (signed), j taking 32 bytes of every 128, at
// byte offset address + 2i of the image (the address cell counts bytes here).
void dma_text_bytes() {
    const uint32_t source = map_long_address(rd24(dma_reg(0x4302)));
    const uint32_t words = rd16(dma_reg(0x4305));
    const uint32_t at = vram_address();
    uint8_t* image = vram_image();
    for (uint32_t i = 0; i < words; ++i) {
        const uint32_t j = i / 32 * 128 + i % 32;
        const int32_t value = static_cast<int32_t>(emu_byte(source + j)) - 64;
        wr16(image + ((at + 2 * i) & 0xFFFE), static_cast<uint32_t>(value) & 0xFFFF);
    }
}

void swap_label_tiles(uint32_t set, bool reset) {
    if (reset) {
        for (uint32_t i = 0; i < 188; ++i) vram_put_word(0x1000 + i, 0);
        static constexpr std::array<std::array<uint16_t, 2>, 7> kFixed = {
            {{0x1157, 0xA3}, {0x1167, 0x91}, {0x1168, 0x92}, {0x1169, 0x93}, {0x1175, 0xA4}, {0x1176, 0xA5}, {0x1177, 0xA6}}};
        for (const auto& f : kFixed) vram_put_word(f[0], f[1]);
        return;
    }
    const uint8_t s = set & 1;
    if (s == last_label_set) return;
    static constexpr std::array<std::array<uint16_t, 16>, 2> kSets = {{
        {1, 0x13, 2, 3, 4, 5, 6, 7, 0x14, 8, 9, 0x0A, 0x0B, 0x15, 0x16, 0x0C},
        {0xA8, 0xBA, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0x14, 0xAF, 0xB0, 0xB1, 0xB2, 0x15, 0x16, 0xB3},
    }};
    int replaced = 0;
    for (uint32_t w = 0x10D2; w < kVramWords && replaced < 16; ++w)
        if (vram_word(w) != 0) vram_put_word(w, kSets[s][replaced++]);
    last_label_set = s;
}

}  // namespace morevant
