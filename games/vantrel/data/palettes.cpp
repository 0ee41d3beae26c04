/*
 * Works out its 256-entry colour tables at compile time from short lists of 5-bit hues, so a
 * lookup costs no more than returning a pointer. The builders start from a zeroed table and write
 * entries 1 to 15 of each group of 16, which leaves entry 0 transparent. Both accessors hand out
 * pointers into constant tables that live for the whole run, and bring a bad index back into
 * range.
 */
#include "games/vantrel/data/palettes.h"

#include <array>

namespace vantrel {
namespace {

using Palette = std::array<uint16_t, kPaletteColours>;

struct Rgb {
    int r, g, b;
};

// The text colours of row 480, by palette.
constexpr Rgb kTextColours[16] = {
    {31, 31, 31}, {31, 8, 8},  {31, 31, 8},  {8, 31, 8},   {8, 31, 31}, {8, 12, 31}, {31, 8, 31}, {31, 20, 4},
    {20, 20, 20}, {31, 16, 16}, {16, 31, 16}, {16, 16, 31}, {31, 24, 16}, {24, 16, 31}, {4, 20, 31}, {31, 31, 20},
};

// The sprite hues of row 486, by palette.
constexpr Rgb kSpriteHues[16] = {
    {28, 28, 28}, {31, 10, 6},  {31, 28, 6},  {8, 28, 8},   {6, 24, 31}, {12, 12, 31}, {28, 8, 28}, {31, 18, 4},
    {22, 22, 26}, {31, 16, 20}, {18, 31, 18}, {18, 20, 31}, {31, 26, 18}, {26, 18, 31}, {6, 30, 26}, {31, 31, 31},
};

// The base colours of the four tile pairs.
constexpr Rgb kPairHues[4] = {{8, 24, 6}, {6, 12, 28}, {22, 14, 6}, {18, 18, 18}};

// Multiplies before dividing so that little is lost to truncation: 8 at step 4 of 15 gives 32 / 15
// = 2, where dividing first would give 0.
constexpr int scaled(int value, int step, int steps) { return value * step / steps; }

constexpr Palette text_palette() {
    Palette p{};
    for (int k = 0; k < 16; ++k) {
        const Rgb c = kTextColours[k];
        p[16 * k + 1] = rgb15(c.r, c.g, c.b);
        p[16 * k + 2] = rgb15(c.r / 2, c.g / 2, c.b / 2);
        p[16 * k + 3] = 0x8000;
        for (int i = 4; i < 16; ++i) p[16 * k + i] = rgb15(scaled(c.r, i, 15), scaled(c.g, i, 15), scaled(c.b, i, 15));
    }
    return p;
}

constexpr Palette grey_palette() {
    Palette p{};
    for (int k = 0; k < 16; ++k)
        for (int i = 1; i < 16; ++i) p[16 * k + i] = rgb15(2 * i, 2 * i, 2 * i);
    return p;
}

constexpr Palette ramp_palette(const Rgb (&hues)[16]) {
    Palette p{};
    for (int k = 0; k < 16; ++k) {
        const Rgb c = hues[k];
        for (int i = 1; i < 16; ++i) p[16 * k + i] = rgb15(scaled(c.r, i, 15), scaled(c.g, i, 15), scaled(c.b, i, 15));
    }
    return p;
}

// Pair `pair`, half `half`: palette k brightens the pair's colour with k, the
// second half a little more.
constexpr Palette pair_palette(int pair, int half) {
    Palette p{};
    const Rgb c = kPairHues[pair];
    for (int k = 0; k < 16; ++k)
        for (int i = 1; i < 16; ++i) {
            // Palettes go up in twos, since k / 2 is equal for k = 0 and 1; the lift runs from 0
            // to 7 in half 0 and from 4 to 11 in half 1.
            const int lift = k / 2 + 4 * half;
            const int r = scaled(c.r, i, 15) + lift, g = scaled(c.g, i, 15) + lift, b = scaled(c.b, i, 15) + lift;
            // The clamp is needed because rgb15 keeps only the low five bits: blue 28 with a lift
            // of 11 is 39, which would wrap to a dark 7.
            p[16 * k + i] = rgb15(r > 31 ? 31 : r, g > 31 ? 31 : g, b > 31 ? 31 : b);
        }
    return p;
}

constexpr Palette kPairs[4][2] = {
    {pair_palette(0, 0), pair_palette(0, 1)},
    {pair_palette(1, 0), pair_palette(1, 1)},
    {pair_palette(2, 0), pair_palette(2, 1)},
    {pair_palette(3, 0), pair_palette(3, 1)},
};

constexpr Palette kBuiltIn[7] = {
    text_palette(), grey_palette(), grey_palette(), grey_palette(), kPairs[0][0], kPairs[1][0],
    ramp_palette(kSpriteHues),
};

}  // namespace

const uint16_t* builtin_palette(int i) { return kBuiltIn[i >= 0 && i < 7 ? i : 0].data(); }

// Indices wrap here, so pair 5 gives pair 1, whereas builtin_palette falls back to palette 0.
const uint16_t* palette_pair(int pair, int half) { return kPairs[pair & 3][half & 1].data(); }

}  // namespace vantrel
