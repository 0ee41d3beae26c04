#include "games/morevant/port/video/convert/tile_refresh.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/convert/brightness.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"

namespace morevant {
namespace {

// A conversion from VRAM word `word`, the length cut at the image's end so
// that no word past it is read.
void convert_from_vram(uint8_t format, uint32_t word, uint32_t length, uint16_t destination, uint16_t offset) {
    if (length > kVramWords - word) length = kVramWords - word;
    conversion_cells_set(format, length, vram_image() + word * 2, destination, offset);
    vram_convert_tiles();
}

// On the mode-7 stages' plane (scenes 3 and 4 in a stage) VRAM words below
// 0x4000 hold the plane's tile map and byte pixels, whose texture only the
// byte-pixel conversion makes: read as 4-bit characters they would overwrite
// it.
bool plane_words(uint32_t word) {
    const uint8_t scene = scene_number();
    return word < 0x4000 && (ppu_byte(0x2105) & 7) == 7 && in_stage() && (scene == 3 || scene == 4);
}

}  // namespace

void refresh_dirty_tiles() {
    const ConversionCells kept = conversion_cells_keep();
    for (uint32_t m = 0; m < 8; ++m) {
        const uint16_t mask = vram_dirty_mask[m];
        for (uint32_t e = 0; e < 16;) {
            if (!((mask >> e) & 1)) {
                ++e;
                continue;
            }
            uint32_t j = 0;
            while (e + j < 16 && ((mask >> (e + j)) & 1)) ++j;
            const uint32_t word = m * 4096 + e * 256;
            if (plane_words(word)) {
                e += j;
                continue;
            }
            convert_from_vram(4, word, j * 512, static_cast<uint16_t>(word), 0);
            if (word >= 0x4000 && word <= 0x5F00) {
                const uint16_t base = static_cast<uint16_t>(ppu_byte(0x210C) << 12);
                convert_from_vram(2, word, j * 512, base, static_cast<uint16_t>(word - base));
            }
            e += j;
        }
        vram_dirty_mask[m] = 0;
    }
    conversion_cells_restore(kept);
}

void video_task_tick() {
    const ConversionCells kept = conversion_cells_keep();
    if (video.area6000_refresh_flag) {
        convert_from_vram(4, 0x6000, 8192, 0x6000, 0);
        video.area6000_refresh_flag = 0;
    }
    if (video.char_area_flag) {
        convert_from_vram(4, 0x2000, 0x4000, 0x2000, 0);
        video.char_area_flag = 0;
    }
    const uint8_t base = direct_byte(0x5A) & 15;
    if (base != (ppu_byte(0x210C) & 15) || video.bg3_refresh_flag) {
        convert_from_vram(2, base * 4096u, 8192, static_cast<uint16_t>(base * 4096), 0);
        video.bg3_refresh_flag = 0;
    }
    conversion_cells_restore(kept);
    apply_brightness();
}

}  // namespace morevant
