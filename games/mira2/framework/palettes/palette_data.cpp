/*
 * Builds the palette images and colour cycles as constants from a few base colours. colour packs
 * one entry, ramp_image and text_image fill whole banks with such entries, and rotating_channel
 * fills the steps of a cycle. The tables at the end hand out pointers into these constants, which
 * the palette loads and the cycler follow.
 */
#include "games/mira2/framework/palettes/palette_data.h"

#include <array>
#include <cstddef>

namespace mira2 {

namespace {

using Image = std::array<uint16_t, kBankColours>;

// Packs four 4-bit fields: 14, 15, 9 and 4 become 0xEF94. Each value keeps only its low four bits,
// so 16 packs as 0.
constexpr uint16_t colour(int brightness, int r, int g, int b) {
    return static_cast<uint16_t>((brightness & 15) << 12 | (r & 15) << 8 | (g & 15) << 4 | (b & 15));
}

// An image of 32 ramps at the normal brightness 14: palette p runs from its
// hue's darkest (colour 14) to its lightest (colour 0); colour 15 is unused.
constexpr Image ramp_image(int r, int g, int b) {
    Image image{};
    for (int p = 0; p < 32; ++p)
        for (int k = 0; k < 15; ++k) {
            // The level falls from 15 at colour 0 to 1 at colour 14. In palette 0 of base 15, 9, 4
            // that runs from 0xEF94 to 0xE100, since integer division turns 9 / 15 and 4 / 15 into
            // 0.
            const int level = 15 - k;
            // The base moves by 1, 3 and 5 a palette, so neighbouring palettes differ in hue
            // though they share one base.
            image[static_cast<size_t>(p * 16 + k)] =
                colour(14, (r + p) * level / 15, (g + 3 * p) * level / 15, (b + 5 * p) * level / 15);
        }
    return image;
}

constexpr Image kStageImages[21] = {
    ramp_image(15, 9, 4), ramp_image(12, 12, 6), ramp_image(9, 13, 15), ramp_image(15, 6, 9),
    ramp_image(10, 15, 8), ramp_image(14, 14, 14), ramp_image(13, 8, 15),
    ramp_image(6, 11, 4), ramp_image(9, 8, 5), ramp_image(5, 9, 12), ramp_image(11, 7, 5),
    ramp_image(7, 12, 7), ramp_image(10, 10, 11), ramp_image(8, 6, 12),
    ramp_image(2, 5, 9), ramp_image(4, 4, 7), ramp_image(3, 7, 10), ramp_image(6, 3, 4),
    ramp_image(3, 8, 5), ramp_image(6, 6, 8), ramp_image(5, 3, 9),
};
constexpr Image kStandard[3] = {ramp_image(14, 10, 6), ramp_image(7, 9, 6), ramp_image(3, 5, 8)};
constexpr Image kEnding[3] = {ramp_image(15, 12, 10), ramp_image(10, 8, 12), ramp_image(4, 3, 9)};

// The text colours: palette p's colour 0 (drawn as CLUT colour 15) is the
// glyph face, colour 1 its shadow.
constexpr Image text_image() {
    Image image{};
    for (int p = 0; p < 32; ++p) {
        // Bits 0-1 of the palette number lower red, bits 2-3 green and bit 4 blue: palette 0 is
        // 0xEFFF, and palette 21 has 15 - 4, 15 - 4 and 15 - 6, which is 0xEBB9.
        image[static_cast<size_t>(p * 16 + 0)] = colour(14, 15 - (p & 3) * 4, 15 - ((p >> 2) & 3) * 4, 15 - (p >> 4) * 6);
        image[static_cast<size_t>(p * 16 + 1)] = colour(14, 2, 2, 2);
        // The other entries are greys; colour 15 stays 0 from the initialiser.
        for (int k = 2; k < 15; ++k) image[static_cast<size_t>(p * 16 + k)] = colour(14, k, k, k);
    }
    return image;
}
constexpr Image kText = text_image();

// A channel whose six steps turn a ramp of colours round by one place a
// step, each shown for `length` + 1 frames. Cycle colours carry no
// brightness: the palette's own level stays.
constexpr CycleChannel rotating_channel(int r, int g, int b, uint16_t length) {
    CycleChannel c{};
    for (int s = 0; s < 6; ++s) {
        c.steps[s].length = length;
        for (int k = 0; k < 16; ++k) {
            // Each step moves the ramp on by three places: colour 0 takes levels 15, 12, 9, 6, 3
            // and 0 over the six steps. The remainder wraps the ramp's end, so colour 15 goes from
            // level 0 to level 13 at the first change.
            const int level = 15 - (k + 3 * s) % 16;
            c.steps[s].colours[k] = colour(0, r * level / 15, g * level / 15, b * level / 15);
        }
    }
    return c;
}

// Length 5 holds a step for six calls of the cycler, 36 calls for the full round.
constexpr CycleChannel kWater = rotating_channel(4, 9, 15, 5);
constexpr CycleChannel kLights = rotating_channel(15, 13, 4, 5);
constexpr CycleChannel kFire = rotating_channel(15, 7, 2, 3);
// Length 11 means twelve calls a step, a round of 72.
constexpr CycleChannel kSlow = rotating_channel(8, 15, 8, 11);
constexpr CycleChannel kOpening = rotating_channel(10, 10, 15, 2);

// Channels can share a table because the tables are only read; each channel's counter and step
// number live in the game state.
constexpr CycleSet kStageSets[6] = {
    {{&kWater, &kLights, &kWater, &kLights, &kWater, &kSlow, &kWater, &kSlow}},
    {{&kWater, &kWater, &kWater, &kWater, &kWater, &kWater, &kWater, &kWater}},
    {{&kFire, &kLights, &kFire, &kLights, &kFire, &kSlow, &kFire, &kSlow}},
    {{&kSlow, &kWater, &kSlow, &kWater, &kSlow, &kWater, &kSlow, &kWater}},
    {{&kLights, &kFire, &kLights, &kFire, &kWater, &kFire, &kWater, &kFire}},
    {{&kFire, &kFire, &kSlow, &kSlow, &kLights, &kLights, &kWater, &kWater}},
};

}  // namespace

// The entries are addresses of constants, so the table is ready before any start-up code runs.
const uint16_t* const stage_palette_table[21] = {
    kStageImages[0].data(),  kStageImages[1].data(),  kStageImages[2].data(),  kStageImages[3].data(),
    kStageImages[4].data(),  kStageImages[5].data(),  kStageImages[6].data(),  kStageImages[7].data(),
    kStageImages[8].data(),  kStageImages[9].data(),  kStageImages[10].data(), kStageImages[11].data(),
    kStageImages[12].data(), kStageImages[13].data(), kStageImages[14].data(), kStageImages[15].data(),
    kStageImages[16].data(), kStageImages[17].data(), kStageImages[18].data(), kStageImages[19].data(),
    kStageImages[20].data(),
};
const uint16_t* const standard_palette_images[3] = {kStandard[0].data(), kStandard[1].data(), kStandard[2].data()};
const uint16_t* const ending_palette_images[3] = {kEnding[0].data(), kEnding[1].data(), kEnding[2].data()};
const uint16_t* const bank1_fixed_image = kText.data();

const CycleSet opening_cycle_set = {{&kOpening, &kOpening, &kOpening, &kOpening, &kOpening, &kOpening, &kOpening,
                                     &kOpening}};
// stage_index picks the entry and never exceeds 6, the last one here.
const CycleSet* const stage_cycle_sets[kStages] = {&kStageSets[0], &kStageSets[1], &kStageSets[2], &kStageSets[3],
                                                   &kStageSets[4], &kStageSets[5], &kStageSets[5]};

}  // namespace mira2
