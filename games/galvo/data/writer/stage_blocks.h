// Our stage graphics blocks: a writer that lays a block out in the engine's
// format (the 768-byte header, then the maps, the pixel sheets, the texture
// areas the conversion fills and the image list that uploads them), fed
// either tile by tile or from pictures that it cuts into tiles (sharing a
// tile between cells that show it plain or mirrored), and the fifteen
// stages' pictures, palettes and ground strips.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace galvo::writer {

// A tile's pixels, 4-bit colour indices row by row (0 clear).
using Tile16 = std::array<uint8_t, 16 * 16>;
using Tile32 = std::array<uint8_t, 32 * 32>;
using Tile8 = std::array<uint8_t, 8 * 8>;

// A map cell: tile code (0 empty) and attribute (palette in bits 0-4, bit 5
// a horizontal flip, bit 6 a vertical flip).
struct MapCell {
    uint16_t code = 0;
    uint8_t attribute = 0;
};

// A pixel of a picture: its colour index in its palette row (index 0 clear).
struct PicturePixel {
    uint8_t index = 0;
    uint8_t row = 0;
};
using Picture = std::function<PicturePixel(int x, int y)>;

// A ground group: start value (AND 0xF0 the first line; 255 none), extent in
// lines and the texture page its quads sample.
struct GroundGroup {
    uint8_t start = 255, extent = 0, page = 0;
};

// Video pages of the planes' textures.
struct BlockPages {
    uint8_t cells = 10, layer1 = 6, layer2 = 8;
};

class StageBlockWriter {
public:
    StageBlockWriter();

    // Sheet tiles; tile 0 of each sheet is the blank one. Each returns the
    // tile's code.
    uint16_t layer1_tile(const Tile16& t);
    uint16_t layer2_tile(const Tile32& t);
    uint16_t cell_tile(const Tile8& t);

    MapCell layer1[768];  // cell n at column n / 16, row n % 16
    MapCell layer2[192];  // cell n at column n / 8, row n % 8
    MapCell ground[64 * 16];  // column-major, 16 rows a column (it names layer-1 tiles)
    // The cell map: 32 rows a column; `cell_columns` columns from 0.
    std::vector<MapCell> cells;
    int cell_first_unit = 0, cell_units = 0;  // in units of 32 columns
    GroundGroup groups[3];
    BlockPages pages;
    // Bytes 256-639 of the header: the engine core's ground quads (the
    // stage data that the pattern file carries repeats the header).
    std::array<uint8_t, 384> quads{};

    void cells_size(int first_unit, int units);
    MapCell& cell_at(int column, int row) { return cells[size_t(column) * 32 + size_t(row)]; }

    // A picture cut into tiles: every cell of the plane (layers 1 and 2:
    // 768 x 256 pixels; the cells: the columns set by cells_size), a tile
    // with nothing in it left empty, and a tile that mirrors one already cut
    // taking that one with its flip bits.
    void layer1_picture(const Picture& p);
    void layer2_picture(const Picture& p);
    void cells_picture(const Picture& p);
    // The ground map's rows from a picture (one 16 x 16 tile a cell, layer 1's
    // sheet), for every column and the rows from `first_row` on.
    void ground_picture(const Picture& p, int first_row, int rows);

    // The block: header, data, image list.
    std::vector<uint8_t> build() const;

    // Counts the block's conversion makes: distinct flipped tiles of each
    // layer and the cell runs.
    int layer1_flip_pairs() const;
    int layer2_flip_pairs() const;
    int cell_runs() const;
    int layer1_tiles() const { return int(l1_.size()); }
    int layer2_tiles() const { return int(l2_.size()); }

private:
    std::vector<Tile16> l1_;
    std::vector<Tile32> l2_;
    std::vector<Tile8> c_;
};

struct StageArt {
    std::vector<uint8_t> palettes;  // 4096 bytes: the stage's palette sets 0-7
    std::vector<uint8_t> block;
};
StageArt stage_art(int stage);

// The flow screens' block (layer 2 of the select, continue and between-match
// screens), in the select file (screen_art.cpp).
std::vector<uint8_t> screen_backdrop_block();

// The stage data a stage's pattern file ends with: the block's first 4096
// bytes (the header with its ground groups and ground quads).
std::vector<uint8_t> stage_pattern_data(const std::vector<uint8_t>& block);

}  // namespace galvo::writer
