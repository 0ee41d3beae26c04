/*
 * Converts changed palette banks into console CLUT words and later sends them to video memory. The
 * two halves meet only in clut_banks: palette_convert consumes palette_changed and marks a bank,
 * and clut_upload consumes that mark. Conversion must therefore come first in a frame, and an
 * unchanged bank costs neither step anything.
 */
#include "games/mira2/framework/frame/colours.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/prims.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

uint16_t clut_banks[kPaletteBanks][kBankPalettes][kPaletteColours];

int32_t bank_clut_x(int32_t bank) {
    constexpr int32_t kX[kPaletteBanks] = {48, 0, 16, 32};
    return kX[bank & 3];
}

uint16_t colour_convert(uint16_t w) {
    if (w == 0xFFFF) return 0x7FFF;
    const uint32_t i = w >> 12;
    if (i == 0) return 0;
    // Brightness scales each channel to at most 30: 15 at I 15 gives 30 * 16 >> 4 = 30, so only
    // the 0xFFFF case reaches 31. Red lands in the low five bits, so 0xF800 becomes 0x0010.
    const auto c5 = [i](uint32_t c) { return (2 * c * (i + 1)) >> 4; };
    return static_cast<uint16_t>(c5(w & 15) << 10 | c5((w >> 4) & 15) << 5 | c5((w >> 8) & 15));
}

void palette_convert() {
    for (int32_t bank = 0; bank < kPaletteBanks; ++bank) {
        if (palette_changed[bank] == 0) continue;
        palette_changed[bank] = 0;
        for (int32_t p = 0; p < kBankPalettes; ++p) {
            const uint16_t* source = &palette_memory[bank][p * kPaletteColours];
            uint16_t* clut = clut_banks[bank][p];
            clut[0] = 0;
            // Source colour k becomes CLUT colour 15 - k; black that is not
            // transparent is 0x8000. The 16th source colour is not used.
            for (int32_t k = 0; k < 15; ++k) {
                const uint16_t c = colour_convert(source[k]);
                clut[15 - k] = c == 0 ? 0x8000 : c;
            }
        }
        // Set after the loop, because palette 0 writes 0 to this same word.
        clut_banks[bank][0][0] = 1;
    }
    // Done on every call, since each buffer has its own tiles. The largest channel is (15 + 2) *
    // 15 = 255, which just fits the byte.
    const uint16_t c = game_state.display.backdrop;
    const uint32_t i = c >> 12;
    PrimBuffer& b = current_prims();
    for (PsxTile& t : b.backdrop) {
        t.r = static_cast<uint8_t>((((c >> 8) & 15) + 2) * i);
        t.g = static_cast<uint8_t>((((c >> 4) & 15) + 2) * i);
        t.b = static_cast<uint8_t>(((c & 15) + 2) * i);
    }
}

void clut_upload() {
    for (int32_t bank = 0; bank < kPaletteBanks; ++bank) {
        if (clut_banks[bank][0][0] == 0) continue;
        // Cleared before the load so that the mark itself never reaches video memory as a colour.
        clut_banks[bank][0][0] = 0;
        for (int32_t p = 0; p < kBankPalettes; ++p) psx_load_clut16(clut_banks[bank][p], bank_clut_x(bank), 480 + p);
    }
}

}  // namespace mira2
