// The title's pictures (our own), as the game's cell tables name them and as
// the data writer draws them: the backdrop, a dawn sky over a ridge of
// mountains, in the text planes' cells 896 on; the emblem, a field of stars,
// in two tiles of plane B that the title data's graphics add after the
// opening's.
//
// The backdrop's twelve lines lie where the title's line-offset tables draw
// consecutive lines 6 pixels apart (each line's last two rows cover the
// first two of the line below it), so each line is a band of one colour, and
// the mountains' cells are drawn from the ridge's height at 6 rows a line.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kTitleBackdropLines = 12, kTitleBackdropCells = 28;
// The sky's cells: one colour (the palette's face), and the same with a star.
constexpr uint16_t kSkyGlyph = 896, kStarGlyph = 897;
// The lines of the ridge (the last four) have cells of their own, one a cell.
constexpr int kRidgeFirstLine = 8;
constexpr uint16_t kRidgeFirstGlyph = 898;
// Rows of the backdrop's picture that one line shows.
constexpr int kBackdropLineStep = 6;

// The sky's colours from the top (the faces of the text palettes: deep blue
// at the top to pale at the horizon); the ridge's lines show their sky in
// the horizon's palette.
constexpr uint16_t kBackdropPalettes[kTitleBackdropLines] = {15, 15, 14, 14, 10, 10, 6, 6, 5, 5, 5, 5};

constexpr bool backdrop_star(int line, int cell) {
    return line < 4 && (line * 11 + cell * 7) % 13 == 0;
}

constexpr uint16_t title_backdrop_glyph(int line, int cell) {
    if (line >= kRidgeFirstLine)
        return static_cast<uint16_t>(kRidgeFirstGlyph + (line - kRidgeFirstLine) * kTitleBackdropCells + cell);
    return backdrop_star(line, cell) ? kStarGlyph : kSkyGlyph;
}

// The picture's rows: line k shows rows 6 k + 2 to 6 k + 7, the first line 8 rows.
constexpr int kBackdropRows = kBackdropLineStep * (kTitleBackdropLines - 1) + 8;

// The ridge's height above the backdrop's bottom row (in rows of the picture,
// 6-25, inside the ridge's lines) at pixel x of the 224-pixel wide backdrop.
constexpr int ridge_height(int x) {
    // Two rises of peaks: a saw of 56-pixel wide peaks and a slower one.
    const int a = x % 56, b = (x + 20) % 96;
    const int peak = a < 28 ? a : 56 - a;
    const int hill = b < 48 ? b : 96 - b;
    return 6 + peak * 10 / 28 + hill * 9 / 48;
}

// The emblem's tiles of plane B: a star on the field, the field alone.
constexpr uint16_t kEmblemStarTile = 12, kEmblemFieldTile = 13;
constexpr int kEmblemTiles = 2;
constexpr uint16_t emblem_tile(int line, int cell) { return (line + cell) % 2 == 0 ? kEmblemStarTile : kEmblemFieldTile; }

}  // namespace mira2
