// The object data of a display mode ("M2OBJ1US.DAT" to "M2OBJ3US.DAT"):
//   0       98304     three pages of 8 x 8 cells (pages 25, 26, 27), 1024
//                     cells of 32 bytes a page, 32 cells a row of cells
//   98304   4 x 9728  the tile table T, an int32 per sprite tile 0-9727:
//                     0 no tile; positive the offset from T of the tile's SLD
//                     block; negative: ~value is the offset from T of a raw
//                     128-byte tile
//   then the tiles T points to (and, after them, a picture nothing reads).
// A file is taken only whole and sound: long enough for its cells and table,
// and every tile of the table lying inside the file (an SLD block that
// unpacks within it, a raw tile wholly inside it). A refused file is named
// on standard error and the object data in force stays.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr uint32_t kObjectCellBytes = 98304;
constexpr int32_t kObjectTileCount = 9728;
constexpr uint32_t kObjectTableBytes = 4 * kObjectTileCount;
// The largest object file the game reads: cells, table, every tile raw, and
// room for the picture after them.
constexpr uint32_t kObjectDataCapacity = 2u << 20;

// The object-data file's name for a display mode ("M2OBJ1US.DAT" for mode 0
// and for any mode but 1 and 2).
const char* object_data_file(int32_t mode);

// Loads the mode's object data and uploads its cells; makes the mode (0-2,
// any other taken as 0) the current display mode, and when a stage is
// loaded, loads that stage again for the mode's graphics.
void object_data_load(int32_t mode);

// Names each display mode's object-data file that is not on the disc, as a
// missing data file is named (once, on standard error): the files of the
// modes not in force are read only when the player picks their mode, and a
// missing one would otherwise go unsaid until then. Reads nothing.
void object_data_files_check();

// Uploads the 98304 bytes of cells of the object data in force to pages
// 25-27 as 2 x 8 rectangles, a page's rows of cells from y 256 down.
void object_cells_upload();

// Checks and takes object-data bytes as the object data in force, without
// uploading; false (nothing changed) with what is wrong when they are
// damaged. file_load's counterpart for bytes already read.
bool object_data_take(const uint8_t* bytes, uint32_t size, const char** what);

// The tile table's entry for a sprite tile: 0 (no tile) for tiles past the
// table (9728 and above) and while no object data is in force.
int32_t tile_table_entry(uint32_t tile);

// Unpacks sprite tile t of the object data in force into out (128 bytes);
// false (out untouched) when the table names no tile for t.
bool object_tile_unpack(uint32_t tile, uint8_t* out);

// Back to no object data in force (the state at start).
void object_data_clear();

}  // namespace mira2
