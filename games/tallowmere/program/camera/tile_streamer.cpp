/*
 * Brings a layer's tile map up to date as its record moves, writing the cells that come within
 * reach at the leading edge instead of redrawing the map. tiles_stream steps the record's streamed
 * position toward its X and Y words one cell at a time, and column_put and row_put turn a step
 * into a run of cells. cell_put finds the cell's block in the stage's list, picks its entry and
 * stores it in the map. The progress lives in the record's words, so a call continues where the
 * last one stopped.
 */
#include "games/tallowmere/program/camera/tile_streamer.h"

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/data/stage_maps.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Cells of 16 pixels, 16 to a block side, so a block covers 256 pixels. A page is 64 columns of 16
// longs, 0x1000 bytes; page_bytes has to agree with block_shift.
const StreamGeometry kPlayfieldGeometry = {
    4, 4, kPlayfieldBlocksPerRow, kImageScroll2Map, 0x1000, 4, 0x4800, 19, 35, 480, 64, 16,
    playfield_block_at, scroll2_block,
};
const StreamGeometry kBackgroundGeometry = {
    5, 3, kBackgroundBlocksPerRow, kImageScroll3Map, 0x800, 8, 0x1B00, 11, 15, 384, 32, 32,
    background_block_at, scroll3_block,
};

namespace {

constexpr uint16_t kXWord = 10, kYWord = 14;

int16_t word(uint16_t record, uint16_t field) { return a5_rw_s(static_cast<uint16_t>(record + field)); }
void set_word(uint16_t record, uint16_t field, int32_t v) { a5_ww(static_cast<uint16_t>(record + field), v); }

// One cell from the stage's block list into the tile map. A position the list
// does not hold, or a block past the table, gives the empty entry (0).
void cell_put(uint16_t record, const StreamGeometry& g, int32_t column, int32_t row) {
    // The index falls as rows rise: playfield column 37, row 18 is block column 2, block row 1,
    // index 2 - per_row.
    const int32_t index = (column >> g.block_shift) - g.per_row * (row >> g.block_shift);
    const int32_t entry = stream_block_entry(g, column, row);
    const int32_t n = g.block_at(a5_b(kStageNumber) & 15, index);
    const uint32_t* block = n >= 0 ? g.block(n) : nullptr;
    const uint32_t value = block != nullptr ? block[entry] : 0;
    // The base is added to an empty entry too, so an empty cell stores tile_base and not 0.
    m68k_write_l(image_address(g.map + stream_map_offset(g, column, row)), value + g.tile_base);
    set_word(record, stream::kCursorCell, 4 * entry);
    set_word(record, stream::kCursorBlock, index);
}

void column_put(uint16_t record, const StreamGeometry& g, int32_t x) {
    const int32_t cell = 1 << g.cell_shift;
    // Rounds up to a whole cell, then the column runs downward. With streamed Y 100 on the
    // playfield, top is 368, so rows 23 down to 5 are written.
    const int32_t top = (word(record, stream::kStreamedY) + 256 + cell - 1) & ~(cell - 1);
    const int32_t column = x >> g.cell_shift, row = top >> g.cell_shift;
    for (int32_t i = 0; i < g.column_cells; ++i) cell_put(record, g, column, row - i);
}

void row_put(uint16_t record, const StreamGeometry& g, int32_t y) {
    const int32_t column = (word(record, stream::kStreamedX) - g.left_at) >> g.cell_shift, row = y >> g.cell_shift;
    for (int32_t i = 0; i < g.row_cells; ++i) cell_put(record, g, column + i, row);
}

}  // namespace

// Rows count upward but are stored downward, and pages likewise. Playfield column 5, row 18 is
// page 1: 0x2000 + 0x140 + 0x34 = 0x2174. The mask needs a power of two in `pages`.
uint32_t stream_map_offset(const StreamGeometry& g, int32_t column, int32_t row) {
    const int32_t side = 1 << g.block_shift;
    const uint32_t page = static_cast<uint32_t>(row >> g.block_shift) & (g.pages - 1);
    return g.page_bytes * (g.pages - 1 - page) + 4u * side * static_cast<uint32_t>(column & 63) +
           4u * static_cast<uint32_t>(side - 1 - (row & (side - 1)));
}

// Same column-major, bottom-up order as a page: playfield column 5, row 18 gives 16 * 5 + 15 - 2 =
// 93.
int32_t stream_block_entry(const StreamGeometry& g, int32_t column, int32_t row) {
    const int32_t side = 1 << g.block_shift;
    return side * (column & (side - 1)) + side - 1 - (row & (side - 1));
}

void tiles_stream(uint16_t record, const StreamGeometry& g) {
    const int32_t cell = 1 << g.cell_shift;
    set_word(record, stream::kDistanceX, word(record, kXWord) - word(record, stream::kStreamedX));
    set_word(record, stream::kDistanceY, word(record, kYWord) - word(record, stream::kStreamedY));
    // The streamed position moves before the cells are written, since column_put and row_put
    // measure from it. A distance of 40 with 16-pixel cells writes two columns and leaves 8.
    while (word(record, stream::kDistanceX) >= cell) {
        set_word(record, stream::kStreamedX, word(record, stream::kStreamedX) + cell);
        set_word(record, stream::kDistanceX, word(record, stream::kDistanceX) - cell);
        column_put(record, g, word(record, stream::kStreamedX) + g.right_at);
    }
    while (word(record, stream::kDistanceX) <= -cell) {
        set_word(record, stream::kStreamedX, word(record, stream::kStreamedX) - cell);
        set_word(record, stream::kDistanceX, word(record, stream::kDistanceX) + cell);
        column_put(record, g, word(record, stream::kStreamedX) - g.left_at);
    }
    // Rows come after columns, so they start from the updated streamed X and also fill the corner
    // a diagonal move opens.
    while (word(record, stream::kDistanceY) >= cell) {
        set_word(record, stream::kStreamedY, word(record, stream::kStreamedY) + cell);
        set_word(record, stream::kDistanceY, word(record, stream::kDistanceY) - cell);
        row_put(record, g, word(record, stream::kStreamedY) + 256);
    }
    while (word(record, stream::kDistanceY) <= -cell) {
        set_word(record, stream::kStreamedY, word(record, stream::kStreamedY) - cell);
        set_word(record, stream::kDistanceY, word(record, stream::kDistanceY) + cell);
        row_put(record, g, word(record, stream::kStreamedY) - g.down_at);
    }
}

}  // namespace tallowmere
