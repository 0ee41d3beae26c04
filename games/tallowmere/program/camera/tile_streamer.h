// The tile streamer shared by the playfield camera and the background layer:
// it brings a layer's tile map up to date with its record's position, a
// column or a row of cells at a time, from the stage's block list and map
// blocks.
#pragma once
#include <cstdint>

namespace tallowmere {

// Record fields of the streamer (the camera record's layout).
namespace stream {
constexpr uint16_t kStreamedX = 66;  // word: X of the column last streamed
constexpr uint16_t kStreamedY = 70;  // word: Y of the row last streamed
constexpr uint16_t kDistanceX = 76;  // word: X - streamed X
constexpr uint16_t kDistanceY = 78;  // word: Y - streamed Y
constexpr uint16_t kCursorCell = 82;   // word: byte offset inside the block of the last cell
constexpr uint16_t kCursorBlock = 84;  // word: block-list index of the last cell
}  // namespace stream

// A layer's geometry: cells of 1 << cell_shift pixels, blocks of
// 1 << block_shift cells a side, `per_row` blocks to a block row, a tile map
// of `pages` pages of `page_bytes` (the cell's column 64 wide).
struct StreamGeometry {
    int32_t cell_shift;
    int32_t block_shift;
    int32_t per_row;
    uint32_t map;  // image offset of the tile map
    uint32_t page_bytes;
    uint32_t pages;
    uint32_t tile_base;  // added to each block entry written
    int32_t column_cells, row_cells;
    int32_t right_at;   // streamed X + this: the column written moving right
    int32_t left_at;    // streamed X - this: moving left; also the first row cell's X
    int32_t down_at;    // streamed Y - this: the row written moving down
    int32_t (*block_at)(int32_t stage, int32_t index);
    const uint32_t* (*block)(int32_t n);
};
extern const StreamGeometry kPlayfieldGeometry;
extern const StreamGeometry kBackgroundGeometry;

// The record at A5 displacement `record`: distances from its X and Y words
// (+10, +14) to the streamed ones, then columns and rows streamed until both
// lie within one cell.
void tiles_stream(uint16_t record, const StreamGeometry& g);

// The tile-map byte offset and the block-entry index of cell (column, row).
uint32_t stream_map_offset(const StreamGeometry& g, int32_t column, int32_t row);
int32_t stream_block_entry(const StreamGeometry& g, int32_t column, int32_t row);

}  // namespace tallowmere
