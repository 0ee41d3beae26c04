/*
 * Collects tiles and the maps that name them, then serialises both into one byte block. A tile's
 * code is its index in its sheet, and the ground map shares layer 1's sheet, so a tile cut for one
 * can serve the other. The cell map has no room until cells_size is called, which therefore comes
 * before cells_picture. build works out every region's offset first, then writes header, maps,
 * sheets and image list, and leaves the writer unchanged.
 */
#include "games/galvo/data/writer/stage_blocks.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace galvo::writer {

namespace {

constexpr uint32_t kHeader = 768;
constexpr uint8_t kFlips = 0x60, kHFlip = 0x20, kVFlip = 0x40;
// The image list's flags of a side-dependent image: one the list goes on
// past, and the last.
constexpr uint8_t kSideImageGoesOn = 2, kSideImageLast = 3;

// Low byte first whatever the host's byte order; the buffer must already reach past the last byte
// written.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put16(b, at, uint16_t(v));
    put16(b, at + 2, uint16_t(v >> 16));
}

// Division rounded up: 17 tiles at 16 to a block take (17 + 15) / 16 = 2 blocks.
uint32_t blocks(uint32_t count, uint32_t per) { return (count + per - 1) / per; }

// Mirrors of an n x n tile.
template <size_t N>
std::array<uint8_t, N * N> mirrored(const std::array<uint8_t, N * N>& t, bool h, bool v) {
    // Mirroring twice gives the tile back, so the flip bits that turn a new tile into a known one
    // also turn the known one into the new.
    std::array<uint8_t, N * N> out{};
    for (size_t y = 0; y < N; ++y)
        for (size_t x = 0; x < N; ++x) out[y * N + x] = t[(v ? N - 1 - y : y) * N + (h ? N - 1 - x : x)];
    return out;
}

// A tile's code and flip bits, sharing a tile already cut when it shows it
// plain or mirrored; a new tile otherwise.
template <size_t N>
MapCell tile_find(std::vector<std::array<uint8_t, N * N>>& sheet, std::map<std::array<uint8_t, N * N>, uint16_t>& seen,
                  const std::array<uint8_t, N * N>& t, uint8_t palette) {
    // The plain orientation is tried first, so a symmetric tile gets no flip bits and does not add
    // to the flipped tiles that build must make room for.
    static const uint8_t kOrientations[4] = {0, kHFlip, kVFlip, kHFlip | kVFlip};
    for (uint8_t o : kOrientations) {
        const auto it = seen.find(mirrored<N>(t, (o & kHFlip) != 0, (o & kVFlip) != 0));
        if (it != seen.end()) return MapCell{it->second, uint8_t(palette | o)};
    }
    const uint16_t code = uint16_t(sheet.size());
    sheet.push_back(t);
    // Only colour indices form the key, so cells of different palettes can share a tile.
    seen[t] = code;
    return MapCell{code, palette};
}

// Cuts a picture into tiles of size N; cell(i, j) receives each tile.
template <size_t N, class Sheet, class Cell>
void picture_cut(const Picture& p, int columns, int rows, Sheet& sheet, Cell cell) {
    std::map<std::array<uint8_t, N * N>, uint16_t> seen;
    // Tiles already in the sheet can be shared too, which lets the ground reuse layer 1's. Tile 0
    // is left out because code 0 means an empty cell, and emplace keeps the lowest code of equal
    // tiles.
    for (size_t i = 1; i < sheet.size(); ++i) seen.emplace(sheet[i], uint16_t(i));
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            std::array<uint8_t, N * N> t{};
            // A map cell has one palette, so the first pixel that is not clear, going row by row,
            // sets it for the whole tile. A picture should not mix palette rows within a tile. -1
            // means that no such pixel has been met.
            int palette = -1;
            for (size_t y = 0; y < N; ++y) {
                for (size_t x = 0; x < N; ++x) {
                    const PicturePixel px = p(int(i * N + x), int(j * N + y));
                    t[y * N + x] = uint8_t(px.index & 15);
                    if (px.index != 0 && palette < 0) palette = px.row & 31;
                }
            }
            // A wholly clear tile still reaches the callback, as code 0, so it overwrites what the
            // map held there.
            cell(i, j, palette < 0 ? MapCell{} : tile_find<N>(sheet, seen, t, uint8_t(palette)));
        }
    }
}

// Where tile t of a sheet lies, and its pixels written there.
template <size_t N>
void sheet_write(std::vector<uint8_t>& b, uint32_t at, const std::vector<std::array<uint8_t, N * N>>& sheet,
                 uint32_t (*tile_at)(uint32_t)) {
    // Sheets are 128 bytes a line, two pixels a byte with the left one in the low nibble. Indices
    // above 15 would spill into the neighbouring pixel; picture_cut masks them, but tiles added
    // one by one must keep to the range.
    for (uint32_t t = 0; t < sheet.size(); ++t) {
        const uint32_t base = at + tile_at(t);
        for (size_t y = 0; y < N; ++y)
            for (size_t x = 0; x < N; x += 2)
                b[base + y * 128 + x / 2] = uint8_t(sheet[t][y * N + x] | sheet[t][y * N + x + 1] << 4);
    }
}

// Byte offset of a tile's top left corner: 16 tiles side by side, 8 bytes wide each, and 16 lines
// of 128 bytes to a row of tiles. Tile 17 lies at 2048 + 8 = 2056. The next two do the same for 8
// and 32 tiles a row.
uint32_t tile16_at(uint32_t t) { return (t >> 4) * 2048 + (t & 15) * 8; }
uint32_t tile32_at(uint32_t t) { return (t >> 3) * 4096 + (t & 7) * 16; }
uint32_t cell8_at(uint32_t t) { return (t >> 5) * 1024 + (t & 31) * 4; }

// The attribute counts with its palette bits, so one flipped tile used in two palettes makes two
// pairs.
int flip_pairs(const MapCell* map, int count) {
    std::set<std::pair<uint16_t, uint8_t>> pairs;
    for (int i = 0; i < count; ++i)
        if (map[i].code != 0 && (map[i].attribute & kFlips) != 0) pairs.insert({map[i].code, map[i].attribute});
    return int(pairs.size());
}

// The 16-line steps that the group's lines touch, counting from where its first line falls within
// a step. Start 0xD8 and extent 40 give 8 + 40 = 48, exactly 3; extent 41 would give 4.
int ground_columns(const GroundGroup& g) {
    int c = ((g.start & 15) + g.extent) >> 4;
    if (((g.start + g.extent) & 15) != 0) ++c;
    return c;
}

}  // namespace

// Each sheet starts with one zeroed tile, so that code 0 stays the blank and the first real tile
// gets code 1.
StageBlockWriter::StageBlockWriter() : l1_(1), l2_(1), c_(1) {}

// Appends without looking for an equal tile, unlike the picture functions, so adding a tile twice
// gives two codes.
uint16_t StageBlockWriter::layer1_tile(const Tile16& t) {
    l1_.push_back(t);
    return uint16_t(l1_.size() - 1);
}
uint16_t StageBlockWriter::layer2_tile(const Tile32& t) {
    l2_.push_back(t);
    return uint16_t(l2_.size() - 1);
}
uint16_t StageBlockWriter::cell_tile(const Tile8& t) {
    c_.push_back(t);
    return uint16_t(c_.size() - 1);
}

void StageBlockWriter::cells_size(int first_unit, int units) {
    // Columns before the first unit are allocated too, so that cells are indexed by absolute
    // column. The whole map is cleared, and earlier cells are lost.
    cell_first_unit = first_unit;
    cell_units = units;
    cells.assign(size_t(first_unit + units) * 32 * 32, MapCell{});
}

void StageBlockWriter::layer1_picture(const Picture& p) {
    picture_cut<16>(p, 48, 16, l1_, [this](int i, int j, MapCell c) { layer1[i * 16 + j] = c; });
}

void StageBlockWriter::layer2_picture(const Picture& p) {
    picture_cut<32>(p, 24, 8, l2_, [this](int i, int j, MapCell c) { layer2[i * 8 + j] = c; });
}

void StageBlockWriter::cells_picture(const Picture& p) {
    const int columns = (cell_first_unit + cell_units) * 32;
    // The cut starts at column 0 to keep the picture's coordinates those of the plane; only
    // columns from the first unit on are stored.
    picture_cut<8>(p, columns, 32, c_, [this](int i, int j, MapCell c) {
        if (i >= cell_first_unit * 32) cell_at(i, j) = c;
    });
}

void StageBlockWriter::ground_picture(const Picture& p, int first_row, int rows) {
    picture_cut<16>(p, 64, first_row + rows, l1_, [this, first_row](int i, int j, MapCell c) {
        if (j >= first_row) ground[i * 16 + j] = c;
    });
}

int StageBlockWriter::layer1_flip_pairs() const { return flip_pairs(layer1, 768); }
int StageBlockWriter::layer2_flip_pairs() const { return flip_pairs(layer2, 192); }

// A run is a stretch of filled cells in one row with the same palette, flips ignored. It also ends
// whenever r, the filled cells counted over the whole plane, reaches a multiple of 32, the cells
// in one row of the texture area. From r = 0, 20 cells, a gap and 20 more make runs of 20, 12 and
// 8.
int StageBlockWriter::cell_runs() const {
    int runs = 0;
    uint32_t r = 0;
    const int first = cell_first_unit * 32, end = (cell_first_unit + cell_units) * 32;
    for (int row = 0; row < 32; ++row) {
        for (int column = first; column < end;) {
            const MapCell& c = cells[size_t(column) * 32 + size_t(row)];
            if (c.code == 0) {
                ++column;
                continue;
            }
            ++runs;
            const uint8_t palette = uint8_t(c.attribute & ~kFlips);
            for (;;) {
                ++r;
                ++column;
                if (column >= end || (r & 31) == 0) break;
                const MapCell& n = cells[size_t(column) * 32 + size_t(row)];
                if (n.code == 0 || uint8_t(n.attribute & ~kFlips) != palette) break;
            }
        }
    }
    return runs;
}

std::vector<uint8_t> StageBlockWriter::build() const {
    const uint32_t cell_cells = uint32_t(cells.size());
    uint32_t total_cells = 0;
    for (int column = cell_first_unit * 32; column < (cell_first_unit + cell_units) * 32; ++column)
        for (int row = 0; row < 32; ++row)
            if (cells[size_t(column) * 32 + size_t(row)].code != 0) ++total_cells;
    if (cell_runs() > 264) throw std::runtime_error("a stage block of more than 264 cell runs");
    if (layer1_flip_pairs() > 192 || layer2_flip_pairs() > 192)
        throw std::runtime_error("a stage block of more than 192 flipped tiles in a layer");

    // The data area's regions, in order.
    uint32_t at = 0;
    // Reserves the next stretch, rounded up to 16 bytes, and returns its offset from the end of
    // the header. The first maps thus lie at 0, 3072 and 3840, and the cell map at 7936.
    const auto region = [&at](uint32_t bytes) {
        const uint32_t here = at;
        at += (bytes + 15) & ~15u;
        return here;
    };
    const uint32_t map1 = region(768 * 4), map2 = region(192 * 4), gmap = region(64 * 16 * 4);
    const uint32_t cmap = region(cell_cells * 4);
    const uint32_t sheet1 = region(blocks(uint32_t(l1_.size()), 16) * 2048);
    const uint32_t sheet2 = region(blocks(uint32_t(l2_.size()), 8) * 4096);
    const uint32_t csheet = region(blocks(uint32_t(c_.size()), 32) * 1024);
    // A layer's area has room for its sheet and for one more tile for each flipped pair, since a
    // mirrored copy takes a place of its own.
    const uint32_t area1_bytes = blocks(uint32_t(l1_.size() + layer1_flip_pairs()), 16) * 2048;
    const uint32_t area2_bytes = blocks(uint32_t(l2_.size() + layer2_flip_pairs()), 8) * 4096;
    // Here each filled map cell takes a place, even when several share a tile: 40 filled cells
    // need two rows of 32, or 2048 bytes.
    const uint32_t carea_bytes = blocks(total_cells, 32) * 1024;
    const uint32_t area1 = region(area1_bytes), area2 = region(area2_bytes), carea = region(carea_bytes);
    // An unused group reserves nothing and keeps offset 0.
    uint32_t garea[3] = {};
    for (int g = 0; g < 3; ++g)
        if (groups[g].start != 255) garea[g] = region(uint32_t(5 * ground_columns(groups[g])) * 2048);

    // Zero-filled, and the texture areas stay so: only their offsets and sizes are recorded below.
    std::vector<uint8_t> b(kHeader + at);
    put32(b, 4, gmap);
    put32(b, 16, cmap);
    put32(b, 20, map1);
    put32(b, 24, map2);
    put32(b, 32, csheet);
    put32(b, 36, sheet1);
    put32(b, 40, sheet2);
    put32(b, 48, carea);
    put32(b, 52, area1);
    put32(b, 56, area2);
    for (int g = 0; g < 3; ++g) {
        // The groups' offsets go to bytes 12, 28 and 44, between the others.
        put32(b, 12 + 16 * size_t(g), garea[g]);
        b[80 + 4 * g] = groups[g].start;
        b[81 + 4 * g] = groups[g].extent;
        b[82 + 4 * g] = groups[g].page;
    }
    put16(b, 64, total_cells != 0 ? 1 : 0);
    put16(b, 66, uint16_t(l1_.size()));
    put16(b, 68, uint16_t(l2_.size()));
    b[72] = pages.cells;
    b[73] = pages.layer1;
    b[74] = pages.layer2;
    b[76] = uint8_t(cell_first_unit);
    b[79] = uint8_t(cell_units);
    std::copy(quads.begin(), quads.end(), b.begin() + 256);

    // Four bytes a cell: the code, the attribute, and a last byte left at zero. The header's
    // offsets do not count the header, so it is added here.
    const auto map_write = [&b](uint32_t off, const MapCell* map, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            put16(b, kHeader + off + 4 * i, map[i].code);
            b[kHeader + off + 4 * i + 2] = map[i].attribute;
        }
    };
    map_write(map1, layer1, 768);
    map_write(map2, layer2, 192);
    map_write(gmap, ground, 64 * 16);
    map_write(cmap, cells.data(), cells.size());
    sheet_write<16>(b, kHeader + sheet1, l1_, tile16_at);
    sheet_write<32>(b, kHeader + sheet2, l2_, tile32_at);
    sheet_write<8>(b, kHeader + csheet, c_, cell8_at);

    // The image list: each texture area a page at a time (256 rows of 128
    // bytes). The pixels lie in the block itself, which is loaded side-relative
    // (into the second half of the stage buffer outside side mode 1, as in the
    // wireless versus), so every entry is a side-dependent image: flag 2 for
    // every entry but the last, 3 for the last (side-dependent, and the list
    // goes on only past a 1 or a 2). In side mode 1 both read the first half.
    struct Image {
        // The source counts from the end of the header, like the other offsets.
        uint32_t source, bytes;
        int page;
    };
    std::vector<Image> images;
    const auto pages_of = [&images](uint32_t source, uint32_t bytes, int page) {
        // An area above 32768 bytes runs on into the following pages: 40960 bytes fill one page
        // and put 8192 on the next. The page numbers chosen must leave room for that.
        for (uint32_t done = 0; done < bytes; done += 32768, ++page)
            images.push_back({source + done, std::min<uint32_t>(32768, bytes - done), page});
    };
    pages_of(area1, area1_bytes, pages.layer1);
    pages_of(area2, area2_bytes, pages.layer2);
    pages_of(carea, carea_bytes, pages.cells);
    for (int g = 0; g < 3; ++g)
        if (groups[g].start != 255) pages_of(garea[g], uint32_t(5 * ground_columns(groups[g])) * 2048, groups[g].page);
    // Entries take 16 bytes from byte 96 of the header, so ten of them end at 256, where the quads
    // begin; an eleventh would overwrite these.
    if (images.empty() || images.size() > 10) throw std::runtime_error("a stage block's image list of " + std::to_string(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        const size_t e = 96 + 16 * i;
        const Image& im = images[i];
        put32(b, e, im.source);
        // Pages stand 16 to a row, 64 apart across and 256 down: page 18 is at (128, 256).
        put16(b, e + 4, uint16_t((im.page % 16) * 64));
        put16(b, e + 6, uint16_t((im.page / 16) * 256));
        put16(b, e + 8, 256);
        // The height in lines of 128 bytes: a full page gives 256, a single row of 16 x 16 tiles
        // 16.
        put16(b, e + 10, uint16_t(im.bytes / 128));
        b[e + 12] = i + 1 < images.size() ? kSideImageGoesOn : kSideImageLast;
    }
    return b;
}

std::vector<uint8_t> stage_pattern_data(const std::vector<uint8_t>& block) {
    // The result is 4096 bytes whatever the block's size; a shorter block would be followed by
    // zeros.
    std::vector<uint8_t> d(4096);
    std::copy(block.begin(), block.begin() + std::min<size_t>(block.size(), d.size()), d.begin());
    return d;
}

}  // namespace galvo::writer
