// The picture's records in the earlier console's Gs layout: the scrolling tile
// map of 48 x 48 cells of 8 x 8 (the arcade's 32 x 28 shown tiles sit in its
// cells 8-39, 5-32), the 24 sprite records, the shadow copy of the last
// converted tile codes and colours, and the picture's origin. The translated
// program's video memory becomes these records once a frame (picture.h).
#pragma once
#include <cstdint>

#include "shell/platform/draw/gs.h"

namespace fennimor {

// A Gs sprite record (36 bytes): the shell's sprite record and the rotation
// fields behind it. Attribute bit 23 mirrors horizontally, bit 22 vertically.
struct FenGsSprite {
    PsxGsSprite gs;
    int16_t centre_x, centre_y;
    int16_t scale_x, scale_y;
    int32_t rotation;
};
static_assert(sizeof(FenGsSprite) == 36);

// The Gs tiled-background record (36 bytes): the shell's record and the
// rotation fields behind it.
struct FenGsTiledBg {
    PsxGsTiledBg gs;
    int16_t centre_x, centre_y;
    int16_t scale_x, scale_y;
    int32_t rotation;
};
static_assert(sizeof(FenGsTiledBg) == 36);

constexpr int kMapColumns = 48;
constexpr int kMapRows = 48;
constexpr int kMapCellCount = kMapColumns * kMapRows;
constexpr int kSpriteRecords = 24;
constexpr int kShownRows = 28;      // video rows 2-29
constexpr int kFirstShownRow = 2;
constexpr int kMapColumnOfTile0 = 8;
constexpr int kMapRowOfTile0 = 5;

// Palette words and page words of the earlier console (a palette at x = (word
// & 63) * 16, y = word >> 6; a page at x = (bits 0-3) * 64, y = bit 4 * 256).
constexpr uint16_t kTilePalettes = 0x7800;  // (0, 480)
constexpr uint16_t kTilePage = 12;          // (768, 0), 4-bit
constexpr uint16_t kTilePageFlipped = 28;   // (768, 256): the tiles mirrored vertically
constexpr uint16_t kBlankPalette = 0x78C2;  // (32, 483)
constexpr uint16_t kAltBlankPalette = 0x7882;  // (32, 482)
constexpr uint16_t kAltBlankPage = 9;          // (576, 0), the font

extern int16_t origin_x;  // the picture's top-left corner in centred Gs coordinates
extern int16_t origin_y;
extern FenGsTiledBg tile_map;
extern PsxGsMap tile_map_header;
extern PsxGsCell map_cells[kMapCellCount];
extern int16_t map_index[kMapCellCount];
extern FenGsSprite sprite_records[kSpriteRecords];
extern uint8_t tile_shadow[2048];  // codes 0-1023, colours 1024-2047

void screen_origin_init();   // origin -129, -123
void tile_map_init();        // the record and the map from the module's map and cell data
void tile_map_scroll_set();  // scroll -96 - origin_x, -104 - origin_y
void sprite_records_init();
// Every cell to the first blank form (after the shadow reset), or to the
// second; the shadow copy to 0xFF, so that every tile is converted again.
void tile_layer_clear();
void tile_layer_clear_alt();
void tile_shadow_reset();

// The cell the tile of video row `row` (0-31) and column `column` shows in.
inline PsxGsCell& tile_cell(int column, int row) {
    return map_cells[(row - kFirstShownRow + kMapRowOfTile0) * kMapColumns + column + kMapColumnOfTile0];
}

}  // namespace fennimor
