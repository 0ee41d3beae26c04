/*
 * Keeps one checked object-data file in memory and answers tile lookups from it. A load reads into
 * the spare buffer, checks every tile, switches g_in_force to that buffer and then uploads the
 * cells. Lookups and unpacking go through g_in_force and rely on that check for their offsets.
 * Loading also sets the display mode and runs the stage loader again.
 */
#include "games/mira2/framework/loaders/object_data.h"

#include <cstring>
#include <string>

#include "console/io/io.h"
#include "games/mira2/framework/loaders/file_load.h"
#include "games/mira2/framework/loaders/sld.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

namespace {
// Two buffers: a file is read into the one not in force, and takes its place
// only when it is sound.
alignas(4) uint8_t g_buffers[2][kObjectDataCapacity];
int32_t g_in_force = -1;  // the buffer in force, -1 none
uint32_t g_size = 0;      // its file's size

const uint8_t* in_force() { return g_in_force < 0 ? nullptr : g_buffers[g_in_force]; }

// Copied out with memcpy because the bytes may come from any caller and need not be aligned for an
// int32.
int32_t entry_of(const uint8_t* bytes, int32_t tile) {
    int32_t v;
    std::memcpy(&v, bytes + kObjectCellBytes + 4 * static_cast<uint32_t>(tile), 4);
    return v;
}

// Null when every tile of the table lies inside the file, else what is wrong.
const char* check_tiles(const uint8_t* bytes, uint32_t size) {
    const uint8_t* table = bytes + kObjectCellBytes;
    const uint8_t* end = bytes + size;
    // Offsets count from the table, not from the file's start. The subtraction cannot wrap,
    // because object_data_take refuses a file shorter than cells and table before it calls this.
    const uint32_t after_table = size - kObjectCellBytes;
    uint8_t scratch[kSldBlockBytes];
    for (int32_t t = 0; t < kObjectTileCount; ++t) {
        const int32_t v = entry_of(bytes, t);
        if (v == 0) continue;
        if (v < 0) {
            // The complement lets a raw tile have offset 0 while the entry 0 still means no tile:
            // -1 gives 0, -129 gives 128.
            const uint32_t offset = static_cast<uint32_t>(~v);
            // The first test keeps the subtraction from wrapping; comparing the room left avoids
            // an overflow in offset + 128.
            if (offset > after_table || after_table - offset < kSldBlockBytes) return "a raw tile lies past the file's end";
        } else if (static_cast<uint32_t>(v) >= after_table || !sld_unpack(table + v, end, scratch)) {
            return "a tile's packed block is damaged or runs past the file's end";
        }
    }
    return nullptr;
}
}  // namespace

const char* object_data_file(int32_t mode) {
    if (mode == 1) return "M2OBJ2US.DAT";
    if (mode == 2) return "M2OBJ3US.DAT";
    return "M2OBJ1US.DAT";
}

bool object_data_take(const uint8_t* bytes, uint32_t size, const char** what) {
    if (size < kObjectCellBytes + kObjectTableBytes || size > kObjectDataCapacity) {
        *what = size > kObjectDataCapacity ? "the file is larger than the game reads"
                                           : "the file is too short for its cells and tile table";
        return false;
    }
    if (const char* wrong = check_tiles(bytes, size)) {
        *what = wrong;
        return false;
    }
    // Buffer 0 is next when none or buffer 1 is in force. object_data_load makes the same choice,
    // and the two must agree.
    const int32_t next = g_in_force == 0 ? 1 : 0;
    // Bytes that object_data_load read straight into the spare buffer are already in place, and
    // memcpy may not copy a buffer onto itself.
    if (bytes != g_buffers[next]) std::memcpy(g_buffers[next], bytes, size);
    // Switched only after every check has passed, so a refused file leaves the old data in use.
    g_in_force = next;
    g_size = size;
    return true;
}

void object_data_clear() {
    g_in_force = -1;
    g_size = 0;
}

int32_t tile_table_entry(uint32_t tile) {
    const uint8_t* bytes = in_force();
    if (!bytes || tile >= static_cast<uint32_t>(kObjectTileCount)) return 0;
    return entry_of(bytes, static_cast<int32_t>(tile));
}

bool object_tile_unpack(uint32_t tile, uint8_t* out) {
    const int32_t v = tile_table_entry(tile);
    if (v == 0) return false;
    // A nonzero entry means a buffer is in force, so in_force() is not null here.
    const uint8_t* table = in_force() + kObjectCellBytes;
    if (v < 0) {
        std::memcpy(out, table + ~v, kSldBlockBytes);
        return true;
    }
    // The table was checked when the file was taken: the block unpacks.
    return sld_unpack(table + v, in_force() + g_size, out) != nullptr;
}

void object_cells_upload() {
    const uint8_t* bytes = in_force();
    if (!bytes) return;
    uint16_t cell[16];
    for (int32_t page = 25; page <= 27; ++page) {
        for (int32_t y = 256; y <= 504; y += 8) {
            // Each cell is 2 x 8 halfwords, 32 bytes, so 3 pages of 32 rows of 32 cells use up
            // exactly the 98304 bytes. The loops must keep this nesting, since bytes simply runs
            // on through the file.
            for (int32_t offset = 0; offset <= 62; offset += 2) {
                std::memcpy(cell, bytes, sizeof cell);
                bytes += sizeof cell;
                // Page 25 starts at x 576, and the last cell of page 27 lies at x 766.
                const PsxRect rect{static_cast<int16_t>(64 * (page - 16) + offset), static_cast<int16_t>(y), 2, 8};
                psx_vram_load_image(&rect, cell);
            }
        }
    }
}

void object_data_files_check() {
    // Straight through the console's files: the shell's reader would step the
    // loading screen at each open, and the start would take frames longer.
    for (int32_t mode = 0; mode <= 2; ++mode) {
        const std::string path = data_path(object_data_file(mode));
        const int fd = console::io::Open(path.c_str(), console::io::kReadOnly);
        if (fd >= 0) console::io::Close(fd);
    }
}

void object_data_load(int32_t mode) {
    if (mode < 0 || mode > 2) mode = 0;
    const std::string path = data_path(object_data_file(mode));
    const int32_t next = g_in_force == 0 ? 1 : 0;
    // Read into the buffer not in force, so a read that fails halfway does not harm the data in
    // use.
    const int32_t size = file_load(path.c_str(), g_buffers[next], kObjectDataCapacity);
    const char* what = nullptr;
    if (size > 0) {
        if (object_data_take(g_buffers[next], static_cast<uint32_t>(size), &what)) object_cells_upload();
        else data_file_refused(path, what);
    }
    // Set even when the object file failed, and before stage_load, which builds the graphics
    // file's name from it.
    current_display_mode = static_cast<uint8_t>(mode);
    if (loaded_stage != kNoStage) {
        const uint8_t stage = loaded_stage;
        // stage_load returns at once for the stage already loaded, so the number is kept aside and
        // the mark cleared to force the reload.
        loaded_stage = kNoStage;
        stage_load(stage);
    }
}

}  // namespace mira2
