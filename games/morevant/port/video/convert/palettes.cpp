/*
 * Builds the CLUTs in a staging table from 15-bit colours in work RAM, applying the fixed-colour
 * addition or subtraction on the way, then loads them into video memory. The 16-colour rows come
 * first, because the 4-colour palettes may copy from them and the mode-7 CLUT is packed from them.
 */
#include "games/morevant/port/video/convert/palettes.h"

#include <algorithm>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

ClutStaging clut_staging;

namespace {

// The colour source chosen by $7E:0332 (null: the CLUTs stay as they are).
const uint8_t* colour_source() {
    switch (wram7e_byte(kPaletteSource)) {
        case 0: return wram7e(0xF400);
        case 3: return wram7f(0x9E00);
        case 6: return wram7f(0x9800);
        default: return nullptr;
    }
}

// The PlayStation draws a texel of colour 0x0000 as transparent, so black gets bit 15 set to stay
// visible.
uint16_t opaque(uint16_t c) { return c == 0 ? 0x8000 : c; }

}  // namespace

uint16_t colour_math(uint16_t colour, bool subtract, uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t levels[3] = {red, green, blue};
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) {
        const int c = (colour >> (5 * k)) & 31;
        // Sums stop at 31. A difference below 8 drops to 0: 20 - 10 stays 10, but 20 - 13 = 7
        // becomes 0.
        const int v = subtract ? (c - levels[k] < 8 ? 0 : c - levels[k]) : std::min(31, c + levels[k]);
        out = static_cast<uint16_t>(out | v << (5 * k));
    }
    return out;
}

void convert_palettes() {
    const uint8_t* source = colour_source();
    if (source == nullptr) return;
    auto colour = [&](int index) { return static_cast<uint16_t>(rd16(source + 2 * index) & 0x7FFF); };

    const uint8_t fixed = direct_byte(0x67);
    // Bits 5 to 7 choose which channels take the low five bits; the others keep their earlier
    // value. 0x3F sets red alone to 31.
    if (fixed & 0x20) video.fixed_red = fixed & 31;
    if (fixed & 0x40) video.fixed_green = fixed & 31;
    if (fixed & 0x80) video.fixed_blue = fixed & 31;
    const uint8_t designation = direct_byte(0x65), window = direct_byte(0x64);
    const bool subtract = (designation & 0x80) != 0, windowed = (window & 0x30) != 0;
    const bool bg_math = (designation & 0x0F) && !windowed;
    const bool sprite_math = (designation & 0x10) && !windowed;

    const int palettes = video.palette_count > 8 ? 16 : 8;
    for (int p = 0; p < palettes; ++p) {
        // Rows 0-7 follow the background switch and rows 12-15 the sprite switch; rows 8-11 never
        // get colour math.
        const bool math = p < 8 ? bg_math && !video.raw_palette_flag : sprite_math && p >= 12;
        for (int i = 1; i < 16; ++i) {
            const uint16_t c = colour(p * 16 + i);
            clut_staging.rows[p][i] =
                opaque(math ? colour_math(c, subtract, video.fixed_red, video.fixed_green, video.fixed_blue) : c);
        }
    }
    // BG3's 4-colour palettes: palette i from colours 4i of the first 16 (i
    // below 4), of colours 32-47 after.
    for (int i = 0; i < 8; ++i) {
        const int first = i < 4 ? 4 * i : 32 + 4 * (i - 4);
        uint16_t* row = clut_staging.rows[i];
        row[16] = 0;
        for (int k = 1; k < 4; ++k) {
            const int at = first + k;
            // For i = 5, k = 2 the index is 38: row 2, entry 6. The copy carries any colour math
            // already applied, while band mode reads the source colour without it.
            row[16 + k] = video.band_mode_flag ? opaque(colour(at)) : clut_staging.rows[at / 16][at % 16];
        }
    }
    for (int row = 0; row < 16; ++row) {
        psx_load_clut16(clut_staging.rows[row], 768, 480 + row);
        psx_load_clut16(clut_staging.rows[row] + 16, 784, 480 + row);
    }
    if ((ppu_byte(0x2105) & 7) == 7) {
        // Rows 1-14 drawn together to 16 entries each; the first 256 entries of
        // the staging so compacted (entries 240-255 as the staging holds them
        // there) are the mode-7 CLUT.
        uint16_t compact[256];
        const uint16_t* flat = &clut_staging.rows[0][0];
        for (int i = 0; i < 256; ++i) compact[i] = i < 240 ? clut_staging.rows[i / 16][i % 16] : flat[i];
        psx_load_clut256(compact, 768, 496);
    }
}

}  // namespace morevant
