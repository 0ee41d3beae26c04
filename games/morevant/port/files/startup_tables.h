// Three small services the translated program and the video layer lean on:
// the start-up tables whose entries hold host addresses (built at run time,
// since the bank bytes depend on where EmuMemory lies), the title menu's text
// in a work-RAM tile map, and the rotated tile plane: a background drawn as a
// grid of textured quads turned by a rotation matrix (the console's rotating
// background mode).
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

// ---- Start-up tables (init_constant_tables) ----

constexpr int kLongBlockEntries = 32;
constexpr int kTaskRecordAddresses = 7;
constexpr uint32_t kTransferTablesBytes = 1024;
constexpr int kVideoTransferPointers = 4;

// Three-byte long addresses (address low, high, host bank) of work-RAM areas;
// the first is $7E:7400.
extern uint8_t long_address_block[kLongBlockEntries * 3];
// Work-RAM addresses $0125 + 48 i.
extern uint16_t task_record_addresses[kTaskRecordAddresses];
// The transfer descriptor tables, their console addresses made host long
// addresses.
extern uint8_t transfer_descriptor_tables[kTransferTablesBytes];
// EmuMemory at offsets 0x1F0740, 0x1F0980, 0x1F0BC0, 0x1F0E00.
extern uint8_t* video_transfer_pointers[kVideoTransferPointers];
// 0, 0, 10, 10.
extern uint8_t small_counters[4];

// The host long address of a console long address (bank << 16 | address):
// work RAM and ROM banks by the paged rule.
uint32_t host_long_address(uint32_t console_address);
// Fills the tables above (main, once before the first run).
void init_constant_tables();

// ---- Title-menu text ----

constexpr uint32_t kTitleMenuMap = 0x9412;  // work RAM $7F: rows of 64 two-byte cells
constexpr uint32_t kTitleMenuRowBytes = 128;
constexpr int kTitleMenuRows = 3;
constexpr int kTitleMenuCells = 10;
constexpr uint8_t kBlankTile = 69;
// Work RAM $7E: the text map's upload request, which every change of the map
// buffer ($7F:9000, the menu's rows among it) raises; the frame interrupt
// then sends the buffer to video memory.
constexpr uint32_t kTextMapUploadRequest = 0x0323;

// Set by the translated program (the title mode clears it).
extern uint8_t title_menu_flag;
// With the flag set: the menu area blanked (tile 69), then "game start",
// "option" and "exit", letter ch as tile ch - 87, a space keeping its cell;
// else the program's own rows as they stand. Each cell's low byte is its
// tile code; the high byte keeps its attributes. The rows written ask for the
// map's upload.
void write_title_menu_text();

// ---- The rotated tile plane ----

// The signed margin bytes m0-m31 the translated program writes for the window
// rules of the plane.
extern int8_t tile_plane_margins[32];

struct TilePlane {
    const uint8_t* map;    // 128 rows of 128 tile numbers
    int16_t width, height; // visible window in cells; a height of 41 selects the fixed-window plane
    int16_t columns, rows; // the quad grid
    uint16_t tpage, clut;
    uint16_t angle;        // 4096 a turn; its low 12 bits select the window rule
    int32_t translation[3];  // x, y, z (z starts at 512)
    const uint8_t* layer_flags;  // per tile number: non-zero puts its quad in the front entry
};

constexpr int kTilePlaneMapSize = 128;
constexpr int kTilePlaneFixedHeight = 41;

// Every quad of a columns x rows grid: colour 120, 120, 120, texture
// coordinates (0, 0), (0, 7), (7, 0), (7, 7), the page and palette, the
// textured-quad code.
void tile_grid_init(PsxPolyFT4* quads, int columns, int rows, uint16_t tpage, uint16_t clut);
// Fills the plane (angle 0, translation (0, 0, 512)) and prepares its quads.
void tile_plane_init(TilePlane* plane, PsxPolyFT4* quads, const uint8_t* map, int16_t width, int16_t height,
                     int16_t columns, int16_t rows, uint16_t tpage, uint16_t clut, const uint8_t* layer_flags);

// The scroll split into a cell offset and a pixel offset.
struct PlaneScroll {
    int32_t cell_x, cell_y;
    int32_t pixel_x, pixel_y;
};
PlaneScroll tile_plane_scroll(int32_t scroll_x, int32_t scroll_y);

// The window of the grid and the texel span of a cell for an angle.
struct PlaneWindow {
    int32_t first_column, end_column, first_row, end_row;
    int32_t span_u, span_v;
    bool cull;
};
PlaneWindow tile_plane_window(const TilePlane& plane);
// A tile's texture coordinates: ((t AND 15) x 8, (t / 16) x 8).
inline void tile_texel(uint8_t tile, int32_t* u, int32_t* v) {
    *u = (tile & 15) * 8;
    *v = (tile / 16) * 8;
}

// Builds the rotation and translation from the plane's angle and translation,
// projects the grid's corners and adds the visible cells' quads to the front
// or the back ordering-table entry by their tiles' layer flags.
void tile_plane_draw(uint32_t* front, uint32_t* back, PsxPolyFT4* quads, const TilePlane* plane, int32_t scroll_x,
                     int32_t scroll_y);

// The rotated grid of the video layer's scenes 3 and 4: one plane of 41
// columns and `rows` rows (41: the fixed-window variant, 38 the other) over a
// 128 x 128 map, kept here; drawn turned by `angle` with the scroll (x, y).
constexpr int kRotatedGridColumns = 41;
void rotated_grid_init(PsxPolyFT4* quads, const uint8_t* map, int32_t rows, uint16_t tpage, uint16_t clut,
                       const uint8_t* layer_flags);
void rotated_grid_draw(uint32_t* front, uint32_t* back, PsxPolyFT4* quads, int32_t angle, int32_t x, int32_t y);
// The grid's plane record.
const TilePlane& rotated_grid_plane();

}  // namespace morevant
