// The stage graphics block's conversion: flipped tiles, ground groups and
// cell runs, run on a copy of the block so that a block refused at any fault
// is left as it was.
#include "games/galvo/engine/battle/planes/stage_block.h"

#include <cstring>

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

StageBlock current_stage_block;
uint8_t stage_block_accepted = 0;
uint8_t planes_built = 0;
int16_t ground_group0_line = 0;

namespace {

// The mark a converted block's header carries in bytes 0-3 (which the format
// leaves unread): converting it again would copy its flipped tiles over and
// cut its ground twice.
constexpr uint8_t kConvertedMark[4] = {'C', 'N', 'V', 0};

constexpr int kSheetRow = 128;  // bytes of a pixel-sheet row (256 pixels)

// A tile shape: bytes a row, rows, and where tile t lies in a sheet.
struct TileShape {
    int row_bytes;
    int rows;
    int64_t (*at)(uint32_t t);
};
constexpr TileShape kTile16{8, 16, [](uint32_t t) { return int64_t(t >> 4) * 2048 + int64_t(t & 15) * 8; }};
constexpr TileShape kTile32{16, 32, [](uint32_t t) { return int64_t(t >> 3) * 4096 + int64_t(t & 7) * 16; }};
constexpr TileShape kCell8{4, 8, [](uint32_t t) { return int64_t(t >> 5) * 1024 + int64_t(t & 31) * 4; }};

constexpr uint8_t kFlipBits = 0x60;
constexpr uint8_t kHorizontalFlip = 0x20;
constexpr uint8_t kVerticalFlip = 0x40;

int64_t tile_extent(const TileShape& s) { return int64_t(s.rows - 1) * kSheetRow + s.row_bytes; }

// Copies a tile from one place of the block to another with the flips of an
// attribute: byte (row x 128 + column) goes to ((row x 128 + column) XOR m),
// a horizontal flip also swapping the two pixels of each byte.
bool tile_copy(const StageBlock& b, int64_t from, int64_t to, const TileShape& s, uint8_t attribute) {
    const int64_t extent = tile_extent(s);
    const uint8_t* src = b.data(from, extent);
    uint8_t* dst = b.data(to, extent);
    if (src == nullptr || dst == nullptr) return false;
    const bool h = (attribute & kHorizontalFlip) != 0, v = (attribute & kVerticalFlip) != 0;
    const int m = (h ? s.row_bytes - 1 : 0) | (v ? (s.rows - 1) * kSheetRow : 0);
    uint8_t tile[32 * kSheetRow];
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.row_bytes; ++c) tile[r * kSheetRow + c] = src[r * kSheetRow + c];
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.row_bytes; ++c) {
            const int at = r * kSheetRow + c;
            uint8_t px = tile[at];
            if (h) px = uint8_t(px >> 4 | px << 4);
            dst[at ^ m] = px;
        }
    }
    return true;
}

uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void write16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

bool page_fits(int page) { return page >= kPlaneFirstPage && page <= kPlaneLastPage; }

// Every tile of a converted map lies on a page the planes have.
bool map_pages_fit(const StageBlock& b, int map_at, int cells, int code_shift, int page_base) {
    const uint8_t* map = b.data(b.s32(map_at), int64_t(cells) * 4);
    if (map == nullptr) return false;
    for (int i = 0; i < cells; ++i) {
        const uint16_t code = read16(map + 4 * i);
        if (code != 0 && !page_fits((code >> code_shift) + page_base)) return false;
    }
    return true;
}

// The runs gathered by the last cell_runs_build, committed to the cell plane
// when its block is accepted.
CellRun g_runs[kCellRunsMax];
CellRunPlace g_places[kCellRunsMax];
uint16_t g_run_count = 0;

alignas(8) uint8_t g_scratch[kStageHalfBytes];

bool runs_gather(const StageBlock& b, bool copy);

bool block_convert(const StageBlock& b, bool already) {
    if (!already) {
        for (int g = 0; g < kGroundGroups; ++g)
            if (!ground_group_convert(b, g)) return false;
        if (!layer_flips_convert(b, 2) || !layer_flips_convert(b, 1)) return false;
    }
    // A block converted before has its cells in place: only its runs are
    // gathered again.
    if (!runs_gather(b, !already)) return false;
    if (!map_pages_fit(b, kHdrLayer1Map, kLayer1Cells, 8, b.u8(kHdrLayer1Page))) return false;
    if (!map_pages_fit(b, kHdrLayer2Map, kLayer2Cells, 6, b.u8(kHdrLayer2Page))) return false;
    for (int r = 0; r < g_run_count; ++r)
        if (!page_fits(g_runs[r].page_offset + b.u8(kHdrCellPage))) return false;
    return true;
}

}  // namespace

uint8_t StageBlock::u8(int at) const { return valid() && at >= 0 && at < int(kStageHeaderBytes) ? base[at] : 0; }
uint16_t StageBlock::u16(int at) const { return uint16_t(u8(at) | u8(at + 1) << 8); }
int32_t StageBlock::s32(int at) const { return int32_t(uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16); }

uint8_t* StageBlock::data(int64_t offset, int64_t length) const {
    if (!valid() || offset < 0 || length < 0) return nullptr;
    const int64_t from = int64_t(kStageHeaderBytes) + offset;
    if (from + length > int64_t(size)) return nullptr;
    return base + from;
}

uint8_t* stage_buffer() { return side_graphics[0] + kStageColourBytes; }

StageBlock stage_block_half(uint8_t* buffer, bool second) {
    StageBlock b;
    if (buffer == nullptr) return b;
    uint8_t* base = second ? buffer + kStageHalfBytes : buffer;
    const uint32_t room = engine_buffer_room(base);
    b.base = base;
    b.size = room < kStageHalfBytes ? room : kStageHalfBytes;
    if (!b.valid()) b = StageBlock{};
    return b;
}

StageBlock stage_block_select(uint8_t* buffer) { return stage_block_half(buffer, side_mode != 1); }

bool ground_group_convert(const StageBlock& b, int g) {
    const uint8_t s = b.u8(kHdrGroundGroups + 4 * g);
    const uint8_t w = b.u8(kHdrGroundGroups + 4 * g + 1);
    if (s == kNoGroundGroup) return true;
    int c = ((s & 15) + w) >> 4;
    if (((s + w) & 15) != 0) ++c;
    const int64_t map = b.s32(kHdrGroundMap), sheet = b.s32(kHdrLayer1Sheet);
    const int64_t area = b.s32(kHdrGroundArea0 + 16 * g);
    if (map < 0 || sheet < 0 || area < 0) return false;
    static constexpr int kStripCells[5] = {16, 16, 16, 16, 4};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < c; ++j) {
            for (int k = 0; k < kStripCells[i]; ++k) {
                uint8_t* cell = b.data(map + 4 * (s >> 4) + 4 * j + 64 * k + 960 * i, 4);
                if (cell == nullptr) return false;
                const int64_t from = sheet + kTile16.at(read16(cell));
                if (!tile_copy(b, from, area + int64_t(j + c * i) * 2048 + 8 * k, kTile16, cell[2])) return false;
                if (i == 0 && k == 0 && !tile_copy(b, from, area + int64_t(j) * 2048 + int64_t(c) * 8192 + 32, kTile16, cell[2]))
                    return false;
                const bool keep = (j == 0 && (s & 15) != 0) || (j == c - 1 && ((s + w) & 15) != 0) || k == 15;
                if (!keep) std::memset(cell, 0, 4);
            }
        }
    }
    return true;
}

bool layer_flips_convert(const StageBlock& b, int layer) {
    const bool one = layer == 1;
    const TileShape& shape = one ? kTile16 : kTile32;
    const int64_t sheet = b.s32(one ? kHdrLayer1Sheet : kHdrLayer2Sheet);
    const int64_t area = b.s32(one ? kHdrLayer1Area : kHdrLayer2Area);
    uint32_t n = b.u16(one ? kHdrLayer1Free : kHdrLayer2Free);
    if (n == 0) return true;
    // The first n tiles: the sheet's rows of tiles that hold them (16 tiles
    // of 16 lines a row for layer 1, 8 of 32 for layer 2, 128 bytes a line).
    // A copy of n tiles' bytes from the sheet's start would cut the last row
    // of tiles short of its lower lines whenever n is not a whole row; a
    // block whose area has no room for the whole rows gets that copy.
    const int64_t tile_bytes = one ? 128 : 512, per_row = one ? 16 : 8;
    int64_t bytes = (int64_t(n) + per_row - 1) / per_row * per_row * tile_bytes;
    if (b.data(sheet, bytes) == nullptr || b.data(area, bytes) == nullptr) bytes = int64_t(n) * tile_bytes;
    const uint8_t* from = b.data(sheet, bytes);
    uint8_t* to = b.data(area, bytes);
    if (from == nullptr || to == nullptr) return false;
    std::memmove(to, from, size_t(bytes));
    const int cells = one ? kLayer1Cells : kLayer2Cells;
    uint8_t* map = b.data(b.s32(one ? kHdrLayer1Map : kHdrLayer2Map), int64_t(cells) * 4);
    if (map == nullptr) return false;
    struct Pair {
        uint8_t entry[4];
        uint16_t tile;
    };
    Pair pairs[kFlipPairsMax];
    int made = 0;
    for (int i = 0; i < cells; ++i) {
        uint8_t* cell = map + 4 * i;
        const uint16_t code = read16(cell);
        if (code == 0 || (cell[2] & kFlipBits) == 0) continue;
        int found = -1;
        for (int p = 0; p < made && found < 0; ++p)
            if (std::memcmp(pairs[p].entry, cell, 4) == 0) found = p;
        uint16_t tile;
        if (found >= 0) {
            tile = pairs[found].tile;
        } else {
            // Past 192 distinct flipped tiles, or a tile index past 16 bits,
            // the block is refused.
            if (made == kFlipPairsMax || n > 0xFFFF) return false;
            if (!tile_copy(b, sheet + shape.at(code), area + shape.at(n), shape, cell[2])) return false;
            std::memcpy(pairs[made].entry, cell, 4);
            pairs[made].tile = uint16_t(n);
            ++made;
            tile = uint16_t(n++);
        }
        write16(cell, tile);
        cell[2] = uint8_t(cell[2] & ~kFlipBits);
    }
    return true;
}

bool cell_runs_build(const StageBlock& b) { return runs_gather(b, true); }

namespace {

bool runs_gather(const StageBlock& b, bool copy) {
    g_run_count = 0;
    if (b.u16(kHdrHasCells) == 0) return true;
    const int64_t map = b.s32(kHdrCellMap), sheet = b.s32(kHdrCellSheet), area = b.s32(kHdrCellArea);
    const int first = b.u8(kHdrCellColumn) * 32;
    const int end = (b.u8(kHdrCellColumn) + b.u8(kHdrCellColumns)) * 32;
    // A run's column is kept in a byte: a cell map past 256 columns is refused.
    if (end > 256) return false;
    const auto cell_at = [&](int column, int row) { return b.data(map + 4 * (int64_t(column) * 32 + row), 4); };
    uint32_t r = 0;
    for (int row = 0; row < 32; ++row) {
        for (int column = first; column < end;) {
            const uint8_t* cell = cell_at(column, row);
            if (cell == nullptr) return false;
            if (read16(cell) == 0) {
                ++column;
                continue;
            }
            if (g_run_count == kCellRunsMax) return false;
            const uint32_t r0 = r;
            const uint8_t palette = uint8_t(cell[2] & ~kFlipBits);
            const int start = column;
            for (;;) {
                if (copy && !tile_copy(b, sheet + kCell8.at(read16(cell)), area + kCell8.at(r), kCell8, cell[2]))
                    return false;
                ++r;
                ++column;
                if (column >= end || (r & 31) == 0) break;
                const uint8_t* next = cell_at(column, row);
                if (next == nullptr) return false;
                if (read16(next) == 0 || uint8_t(next[2] & ~kFlipBits) != palette) break;
                cell = next;
            }
            CellRun& run = g_runs[g_run_count];
            run.u = uint16_t((r0 & 31) * 8);
            run.v = uint16_t(((r0 >> 5) * 8) & 255);
            run.width = uint16_t((column - start) * 8);
            run.x = uint16_t(start * 8);
            run.y = uint16_t(row * 8);
            run.page_offset = uint8_t(r0 / 1024);
            run.attribute = palette;
            g_places[g_run_count] = CellRunPlace{uint8_t(start), uint8_t(row)};
            ++g_run_count;
        }
    }
    return true;
}

}  // namespace

bool stage_block_convert(uint8_t* buffer) {
    planes_built = 0;
    const StageBlock selected = stage_block_select(buffer);
    current_stage_block = StageBlock{};
    stage_block_accepted = 0;
    cell_lists.run_count = 0;
    if (!selected.valid()) return false;
    const bool already = std::memcmp(selected.base, kConvertedMark, sizeof kConvertedMark) == 0;
    std::memcpy(g_scratch, selected.base, selected.size);
    const StageBlock copy{g_scratch, selected.size};
    if (!block_convert(copy, already)) {
        g_run_count = 0;
        return false;
    }
    std::memcpy(g_scratch, kConvertedMark, sizeof kConvertedMark);
    std::memcpy(selected.base, g_scratch, selected.size);
    std::memcpy(cell_lists.runs, g_runs, sizeof(CellRun) * g_run_count);
    std::memcpy(cell_lists.places, g_places, sizeof(CellRunPlace) * g_run_count);
    cell_lists.run_count = g_run_count;
    ground_group0_line = int16_t(selected.u8(kHdrGroundGroups) & 0xF0);
    current_stage_block = selected;
    stage_block_accepted = 1;
    return true;
}

void stage_graphics_convert() { stage_block_convert(stage_buffer()); }

}  // namespace galvo
