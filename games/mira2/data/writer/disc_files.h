// The files the writer puts into the test disc's MIRA2/PSX_DATA folder: our
// own stages 1-7 (each with its graphics in each display mode, its two
// plane maps, its stage file of lists, stage_lists_file.h), the object data of each display mode and the music and
// effect files (sound_files.h), in the formats the game's loaders read
// (games/mira2/framework/loaders/). Tiles and cells are plain shapes in colour numbers that tell them apart (data/README.md).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mira2::writer {

using Bytes = std::vector<uint8_t>;

struct DiscFile {
    std::string name;  // below PSX_DATA ("STAGE1/PCG1_1.SLD")
    Bytes bytes;
};

// How many tiles our stage graphics hold.
constexpr int kSmallTiles = 80;
constexpr int kLargeTiles = 12;
// Our maps' columns for stage file n (1-7; any other file, the title data's,
// has the first stage's): plane A's 16 pixels wide, plane B's 32, each long
// enough for the stage's lists (stage_lists_file.h).
int plane_a_columns(int stage);
int plane_b_columns(int stage);
// Our sprite tiles: 1 to kSpriteTiles - 1; the odd ones packed, the even
// ones raw (tile 0 has none).
constexpr int kSpriteTiles = 64;

// Tile k of the stage graphics of a display mode: a 16 x 16 tile (128 bytes,
// 8 a row) and a 32 x 32 tile (512 bytes, 16 a row).
Bytes small_tile(int stage, int mode, int k);
Bytes large_tile(int stage, int mode, int k);
// Sprite tile t of a display mode's object data (128 bytes).
Bytes sprite_tile(int mode, int t);
// The 98304 bytes of cells of a display mode's object data.
Bytes object_cells(int mode);

// The files, from tiles given whole: a PCG file packing each tile with our
// encoder (the large ones as four blocks of eight rows), and an object-data
// file with the tile table (`packed[t]`: tile t as an SLD block, else raw;
// empty tiles have none).
Bytes pcg_file(const std::vector<Bytes>& small, const std::vector<Bytes>& large);
Bytes object_data_file(const Bytes& cells, const std::vector<Bytes>& tiles, const std::vector<bool>& packed);

// Our stage's files and the object data.
Bytes stage_pcg(int stage, int mode);
Bytes plane_a_map(int stage);
Bytes plane_b_map(int stage);
Bytes stage_info(int stage);
Bytes object_data(int mode);

std::vector<DiscFile> disc_files();

}  // namespace mira2::writer
