#include "games/vantrel/data/giant_bomber_data.h"

#include <array>
#include <cstddef>

namespace vantrel {

// Sheet bit 5 on each; 0x60 marks 32-pixel sprites, 0xA0 64-pixel ones.
const GiantLook kGiantLooks[16] = {
    {192, 0x20}, {193, 0x60}, {195, 0x20}, {196, 0x60}, {198, 0xA0}, {202, 0x60}, {204, 0x60}, {206, 0x20},
    {208, 0x20}, {209, 0x20}, {210, 0x20}, {211, 0x20}, {212, 0x20}, {213, 0xA0}, {217, 0x20}, {218, 0x20},
};

namespace {

// A bob about the hovering height, 32 lines down and up, then up and down,
// that comes back level: 904 frames.
constexpr uint8_t kBob[] = {64, 0x21, 64, 0x20, 96, 0x11, 96, 0x10, 128, 0x09, 128, 0x08, 64, 0x20, 64, 0x21, 200, 0x00};
constexpr int kBobs = 4;

// The lead-in pairs, the bobs, the lead-out pairs and the 0 count.
template <std::size_t In, std::size_t Out>
constexpr std::array<uint8_t, In + kBobs * sizeof kBob + Out + 1> speed_list(const uint8_t (&in)[In],
                                                                           const uint8_t (&out)[Out]) {
    std::array<uint8_t, In + kBobs * sizeof kBob + Out + 1> list{};
    std::size_t n = 0;
    for (uint8_t b : in) list[n++] = b;
    for (int i = 0; i < kBobs; ++i)
        for (uint8_t b : kBob) list[n++] = b;
    for (uint8_t b : out) list[n++] = b;
    list[n] = 0;
    return list;
}

// From above the top edge (y 256) down to y 96; after the bobs up off the top
// and on, out of sight at the top speed, to y 384, where the other list
// begins.
constexpr uint8_t kDownIn[] = {160, 0x41};
constexpr uint8_t kDownOut[] = {160, 0x40, 32, 0xFC, 1, 0x80};
// From below the bottom edge (y 384), at the top speed while out of sight, up
// to y 96; after the bobs up off the top to y 256, where the other list
// begins.
constexpr uint8_t kUpIn[] = {32, 0xFC, 1, 0x80, 96, 0x40};
constexpr uint8_t kUpOut[] = {160, 0x40};

constexpr auto kComeDown = speed_list(kDownIn, kDownOut);
constexpr auto kComeUp = speed_list(kUpIn, kUpOut);

}  // namespace

const uint8_t* const kGiantSpeedLists[2] = {kComeDown.data(), kComeUp.data()};

namespace {

constexpr uint8_t off(int v) { return static_cast<uint8_t>(v & 0xFF); }

}  // namespace

const uint8_t kGiantExplosion[] = {
    2, 8,  40, 0,  72, 16,
    3, 8,  64, off(-64), 64, 80, 16, 8,
    2, 10, 96, 8,  24, off(-16),
    3, 8,  56, off(-40), 88, 24, 8, 16,
    2, 12, 64, 48, 32, 0,
    0,
};

namespace {

constexpr GiantScoreSprite score_sprite(uint8_t code, int8_t dx) { return {code, 14, dx}; }

}  // namespace

// The ten-thousands picture (two halves), then 0000 in four.
const GiantScoreSprite kGiantScoreLooks[4][6] = {
    {score_sprite(71, -40), score_sprite(72, -24), score_sprite(176, -8), score_sprite(176, 8),
     score_sprite(177, 24), score_sprite(177, 40)},
    {score_sprite(75, -40), score_sprite(76, -24), score_sprite(176, -8), score_sprite(176, 8),
     score_sprite(177, 24), score_sprite(177, 40)},
    {score_sprite(79, -40), score_sprite(80, -24), score_sprite(176, -8), score_sprite(176, 8),
     score_sprite(177, 24), score_sprite(177, 40)},
    {score_sprite(178, -40), score_sprite(179, -24), score_sprite(176, -8), score_sprite(176, 8),
     score_sprite(177, 24), score_sprite(177, 40)},
};

namespace {

constexpr uint16_t cell(int column, int row) { return static_cast<uint16_t>(0xD040 + column * 32 + row); }
constexpr uint16_t attr_cell(int column, int row) { return static_cast<uint16_t>(cell(column, row) + 0x400); }

// A text block of one line: no typing, the letters' cell codes (A-Z 10-35,
// a space the blank 48), then the end.
template <std::size_t N>
constexpr std::array<uint8_t, N + 4> line_block(const char (&text)[N], uint16_t address) {
    std::array<uint8_t, N + 4> b{};
    b[0] = 0;
    b[1] = static_cast<uint8_t>(N - 1);
    b[2] = static_cast<uint8_t>(address & 0xFF);
    b[3] = static_cast<uint8_t>(address >> 8);
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const char c = text[i];
        b[4 + i] = static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 48);
    }
    b[N + 3] = 0;
    return b;
}

// The frame's colour (palette 5) and the title's (palette 3).
constexpr uint8_t kColours0[] = {22, 18, attr_cell(3, 6) & 0xFF,  attr_cell(3, 6) >> 8,  5,
                                 14, 1,  attr_cell(7, 10) & 0xFF, attr_cell(7, 10) >> 8, 3, 0};
constexpr uint8_t kColours1[] = {22, 18, attr_cell(3, 9) & 0xFF,  attr_cell(3, 9) >> 8,  5,
                                 14, 1,  attr_cell(7, 13) & 0xFF, attr_cell(7, 13) >> 8, 3, 0};

constexpr auto kTitle0 = line_block("CONGRATULATION", cell(7, 10));
constexpr auto kTitle1 = line_block("CONGRATULATION", cell(7, 13));
constexpr auto kLineA0 = line_block("ALL STAGES CLEAR", cell(6, 14));
constexpr auto kLineA1 = line_block("ALL STAGES CLEAR", cell(6, 17));
constexpr auto kLineB0 = line_block("THE SKIES ARE FREE", cell(5, 17));
constexpr auto kLineB1 = line_block("THE SKIES ARE FREE", cell(5, 20));

}  // namespace

const FinalMessage kFinalMessages[2] = {
    {kColours0, cell(3, 6), cell(24, 6), cell(4, 6), cell(20, 23), kTitle0.data(), kLineA0.data(), kLineB0.data(),
     cell(0, 4), 25},
    {kColours1, cell(3, 9), cell(24, 9), cell(4, 9), cell(20, 26), kTitle1.data(), kLineA1.data(), kLineB1.data(),
     cell(0, 3), 29},
};

}  // namespace vantrel
