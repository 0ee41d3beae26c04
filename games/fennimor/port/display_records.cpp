/*
 * Holds the picture's records and gives them their start values. tile_map links to
 * tile_map_header, which links to map_index and map_cells, so a sort of the map reads the cells as
 * they stand at that moment. The scroll is worked out from the origin, and blanking the cells goes
 * with a shadow reset when the tiles are to be converted again.
 */
#include "games/fennimor/port/display_records.h"

#include <cstring>

#include "games/fennimor/data/graphics_sheets.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace fennimor {

int16_t origin_x = -129;
int16_t origin_y = -123;
FenGsTiledBg tile_map = {};
PsxGsMap tile_map_header = {};
PsxGsCell map_cells[kMapCellCount] = {};
int16_t map_index[kMapCellCount] = {};
FenGsSprite sprite_records[kSpriteRecords] = {};
uint8_t tile_shadow[2048] = {};

namespace {

constexpr int kMapDataHeader = 8;
constexpr int16_t kUnitScale = 4096;  // 1.0

}  // namespace

void screen_origin_init() {
    origin_x = -129;
    origin_y = -123;
}

// Takes the origin as it stands, so it has to run again after the origin changes. The start origin
// of -129, -123 gives a scroll of 33, 19.
void tile_map_scroll_set() {
    tile_map.gs.scroll_x = static_cast<int16_t>(-96 - origin_x);
    tile_map.gs.scroll_y = static_cast<int16_t>(-104 - origin_y);
}

void tile_map_init() {
    const uint8_t* map = tile_map_data();
    tile_map_header = {};
    tile_map_header.across = map[4];
    tile_map_header.down = map[5];
    tile_map_header.cell_w = map[6];
    tile_map_header.cell_h = map[7];
    // Copies 2304 entries whatever sizes the header names, so the data must hold the full 48 by 48
    // map.
    std::memcpy(map_index, map + kMapDataHeader, sizeof map_index);
    std::memcpy(map_cells, tile_cell_data() + kMapDataHeader, sizeof map_cells);
    tile_map_header.index = psx_link_to(map_index);
    tile_map_header.cells = psx_link_to(map_cells);

    tile_map = {};
    tile_map.gs.w = 320;
    tile_map.gs.h = 256;
    tile_map.gs.r = tile_map.gs.g = tile_map.gs.b = 128;
    tile_map.gs.map = psx_link_to(&tile_map_header);
    tile_map.centre_x = 160;
    tile_map.centre_y = 128;
    tile_map.scale_x = tile_map.scale_y = kUnitScale;
    tile_map_scroll_set();
}

void sprite_records_init() {
    for (FenGsSprite& s : sprite_records) {
        s = {};
        s.gs.h = 16;
        s.gs.tpage = psx_tpage_id(0, 0, kSheetPlaces[kSheetSprites].x, kSheetPlaces[kSheetSprites].y);
        s.gs.clut_x = 16;
        s.gs.r = s.gs.g = s.gs.b = 128;
        s.scale_x = s.scale_y = 1;
    }
}

void tile_shadow_reset() { std::memset(tile_shadow, 0xFF, sizeof tile_shadow); }

void tile_layer_clear() {
    tile_shadow_reset();
    for (PsxGsCell& c : map_cells) {
        c.u = 0;
        c.v = 24;
        c.clut = kBlankPalette;
    }
}

// Leaves the shadow copy as it was; restore_tile_layer brings the tiles back through
// tile_layer_clear, which resets it.
void tile_layer_clear_alt() {
    for (PsxGsCell& c : map_cells) {
        c.u = 0;
        c.v = 112;
        c.clut = kAltBlankPalette;
        c.tpage = kAltBlankPage;
    }
}

}  // namespace fennimor
