/*
 * Computes both palettes at compile time from one formula, so the two accessors only return
 * pointers to constant arrays that live for the whole run.
 */
#include "games/tallowmere/data/class_palettes.h"

#include <array>
#include <cstddef>

namespace tallowmere {
namespace {

// A ramp of one hue per class row group; colour 0 dark.
constexpr uint16_t ramp(int32_t hue, int32_t i) {
    // The masks wrap each channel to 4 bits: hue 1, colour 1 gives red 6, green 5, blue 15, the
    // word 0xF65F.
    const int32_t r = (hue * 5 + i) & 15, g = (hue * 3 + 2 * i) & 15, b = (15 - i + hue) & 15;
    return static_cast<uint16_t>(0xF000 | (i == 0 ? 0 : (r << 8 | g << 4 | b)));
}

template <int32_t N>
constexpr std::array<uint16_t, N> ramps(int32_t words_per_hue) {
    std::array<uint16_t, N> w{};
    for (int32_t k = 0; k < N; ++k) w[static_cast<size_t>(k)] = ramp(k / words_per_hue, k % 16);
    return w;
}

// 64 words are four rows, one class's 128 bytes, so the hue changes with the class.
constexpr auto kRows = ramps<kClassPaletteWords>(64);
constexpr auto kText = ramps<kClassTextPaletteWords>(16);

}  // namespace

const uint16_t* class_palette_rows() { return kRows.data(); }
const uint16_t* class_text_palette() { return kText.data(); }

}  // namespace tallowmere
