/*
 * Keeps the piece table of the window image and looks pieces up by number. The table is
 * positional, so its order has to match the numbers in WindowPiece. Inclusive corners gain one at
 * the right and bottom: corners(164, 104, 175, 115) becomes {164, 104, 176, 116}, 12 by 12. An
 * index outside 0 to 23 yields piece 0.
 */
#include "shell/graphics/windows/window_pieces.h"

namespace {

// From inclusive corners.
constexpr TexRect corners(int32_t l, int32_t t, int32_t r, int32_t b) { return {l, t, r + 1, b + 1}; }

constexpr TexRect kPieces[kWindowPieces] = {
    corners(0, 0, 241, 49),      corners(0, 50, 241, 53),     corners(0, 54, 241, 104),
    corners(0, 104, 144, 124),   corners(164, 104, 175, 115), corners(176, 104, 187, 115),
    corners(188, 104, 199, 115), corners(200, 104, 211, 115), corners(212, 104, 223, 115),
    corners(224, 104, 235, 115), corners(0, 125, 13, 138),    corners(14, 125, 27, 138),
    corners(0, 139, 17, 192),    corners(18, 139, 35, 192),   corners(36, 125, 59, 148),
    corners(60, 125, 75, 148),   corners(76, 125, 99, 148),   corners(100, 145, 103, 148),
    corners(36, 149, 233, 158),  corners(7, 22, 10, 25),      TexRect{0, 193, 0 + 144, 193 + 18},
    corners(164, 116, 175, 127), corners(176, 116, 187, 127), corners(188, 116, 199, 127),
};

}  // namespace

const TexRect& window_piece(int32_t index) {
    return kPieces[index >= 0 && index < kWindowPieces ? index : 0];
}
