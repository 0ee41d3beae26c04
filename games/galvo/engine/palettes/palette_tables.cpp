// The fixed colour tables. Table A and the second half of table B are not the
// earlier program's (which are not at hand): a small consistent set of our
// own in the same layout, eight 16-colour ramps and a grey-to-red run.
#include "games/galvo/engine/palettes/palette_tables.h"

namespace galvo {
namespace {

constexpr uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(0x8000 | r | g << 5 | b << 10); }

// Row by row a transparent first colour, then a ramp up to the row's colour.
constexpr std::array<uint16_t, 128> ramps() {
    constexpr int kRows[8][3] = {{31, 31, 31}, {31, 31, 8}, {31, 12, 8}, {8, 31, 12},
                                 {8, 16, 31}, {31, 8, 31}, {8, 31, 31}, {20, 20, 20}};
    std::array<uint16_t, 128> t{};
    for (int i = 0; i < 128; ++i) {
        const int row = i / 16, step = i % 16;
        t[i] = step == 0 ? 0 : rgb(kRows[row][0] * step / 15, kRows[row][1] * step / 15, kRows[row][2] * step / 15);
    }
    return t;
}

}  // namespace

const std::array<uint16_t, 128> kFixedRunA = ramps();

const std::array<uint16_t, 32> kFixedRunB = {
    0x0000, 0x016D, 0x0085, 0x02F9, 0x8000, 0x8000, 0x8000, 0x8000,
    0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000,
    0x0000, rgb(4, 4, 4), rgb(8, 8, 8), rgb(12, 12, 12), rgb(16, 16, 16), rgb(20, 20, 20), rgb(24, 24, 24),
    rgb(28, 28, 28), rgb(31, 31, 31), rgb(31, 28, 20), rgb(31, 24, 12), rgb(31, 20, 4), rgb(28, 12, 4),
    rgb(24, 4, 4), rgb(16, 0, 0), rgb(8, 0, 0),
};

const std::array<uint16_t, 16> kStageColours = {0x094E, 0x2212, 0x08CE, 0x31D0, 0x298E, 0x21D2, 0x29D4, 0x3988,
                                                0x29CC, 0x298A, 0x280A, 0x20CC, 0x29CC, 0x318C, 0x018C, 0x0000};

}  // namespace galvo
