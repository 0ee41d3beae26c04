#include "games/tallowmere/data/palette_sets.h"

#include <array>

#include "games/tallowmere/data/text_font.h"

namespace tallowmere {

namespace {

// Colour i of palette p of set s in bank b: brightness 15, hues turning with
// the set and the palette, colour 0 dark. In bank 1, the text layer's, the
// font's pens are the same in every palette: its ink a light colour of the
// palette's hue, its edge near black.
constexpr uint16_t colour_word(int32_t b, int32_t s, int32_t p, int32_t i) {
    if (b == 1 && i == kFontInk)
        return static_cast<uint16_t>(0xF000 | 15 << 8 | (15 - (p & 3) * 2) << 4 | (15 - (p >> 2 & 7)));
    if (b == 1 && i == kFontShadow) return 0xF111;
    const int32_t r = (i + s + b * 3) & 15, g = (i * 2 + p) & 15, bl = (15 - i + s * 2) & 15;
    return static_cast<uint16_t>(0xF000 | (i == 0 ? 0 : (r << 8 | g << 4 | bl)));
}

struct Sets {
    std::array<uint16_t, kPaletteSetWords> words[4][19];
    constexpr Sets() : words{} {
        for (int32_t b = 0; b < 4; ++b)
            for (int32_t s = 0; s < kPaletteSetCounts[b]; ++s)
                for (int32_t p = 0; p < 32; ++p)
                    for (int32_t i = 0; i < 16; ++i) words[b][s][16 * p + i] = colour_word(b, s, p, i);
    }
};
constexpr Sets kSets;

}  // namespace

const uint16_t* palette_set(int32_t bank, int32_t set) {
    if (bank < 0 || bank > 3 || set < 0 || set >= kPaletteSetCounts[bank]) return nullptr;
    return kSets.words[bank][set].data();
}

}  // namespace tallowmere
