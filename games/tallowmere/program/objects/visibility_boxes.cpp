// The visibility-box table. Classes 0, 1, 3, 6 and 62 are the game's telling
// rows; the others are our own: in the first 72 the x extent is 384 plus
// twice the x margin, as the game has them, the margins stepping by class.
#include "games/tallowmere/program/objects/draw_lists.h"

namespace tallowmere {

namespace {

constexpr std::array<VisibilityBox, 256> make_boxes() {
    std::array<VisibilityBox, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const int16_t x_margin = static_cast<int16_t>(8 * (1 + c % 8));
        const int16_t y_margin = static_cast<int16_t>(8 * (1 + (c / 8) % 8));
        t[c] = {x_margin, static_cast<int16_t>(384 + 2 * x_margin), y_margin,
                static_cast<int16_t>(256 + 2 * y_margin)};
    }
    t[0] = {8, 400, 8, 272};
    t[1] = {16, 416, 16, 288};
    t[3] = {32, 448, 32, 320};
    t[6] = {24, 432, 64, 320};
    t[62] = {16, 416, 192, 448};
    return t;
}

}  // namespace

constexpr std::array<VisibilityBox, 256> kVisibilityBoxes = make_boxes();

}  // namespace tallowmere
