// Texture-page and palette identifiers of the module's store, and the palette
// loads and moves. Palette ids from 32768 on name no row: what would land there
// is left out, and a load that runs past the last row stops at it.
#include <algorithm>
#include <cstring>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "shell/platform/psx/vram.h"

namespace {

// Up to `rows` rows of 16 colours from `colours` into the store from row `id`
// on, each non-zero colour with bit 15 set (the shell's opaque copy).
void store_rows(int64_t id, const uint16_t* colours, int64_t rows) {
    if (id < 0 || id >= mira2::kClutRows) return;
    rows = std::min<int64_t>(rows, mira2::kClutRows - id);
    if (rows > 0) psx_clut_copy_opaque(mira2::clut_row(static_cast<uint32_t>(id)), colours, static_cast<int32_t>(rows * 16));
}

// The id of a palette position, before it is cut to 16 bits (a position past
// the area gives an id that names no row).
int64_t wide_clut_id(int32_t x, int32_t y) { return int64_t{y} << 6 | x >> 4; }

}  // namespace

extern "C" {

uint16_t psx_tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y) {
    return static_cast<uint16_t>(mode << 7 | blend << 5 | (y / 256) << 4 | x / 64);
}

uint16_t psx_clut_id(int32_t x, int32_t y) { return static_cast<uint16_t>(y << 6 | x >> 4); }

uint16_t psx_load_clut256(const uint16_t* colours, int32_t x, int32_t y) {
    store_rows(wide_clut_id(x, y), colours, 16);
    return psx_clut_id(x, y);
}

uint16_t psx_load_clut16(const uint16_t* colours, int32_t x, int32_t y) {
    store_rows(wide_clut_id(x, y), colours, 1);
    return psx_clut_id(x, y);
}

// Rectangle-width colours (whole rows of 16) from the palette at the
// rectangle's corner to the palette at (x, y); read whole before writing, as
// the two may overlap.
int32_t psx_clut_move(const PsxRect* rect, int32_t x, int32_t y) {
    const int64_t from = wide_clut_id(rect->x, rect->y);
    int64_t rows = rect->w / 16;
    if (from < 0 || from >= mira2::kClutRows || rows <= 0) return 0;
    rows = std::min<int64_t>(rows, mira2::kClutRows - from);
    std::vector<uint16_t> buffer(static_cast<size_t>(rows) * 16);
    std::memcpy(buffer.data(), mira2::clut_row(static_cast<uint32_t>(from)), buffer.size() * 2);
    store_rows(wide_clut_id(x, y), buffer.data(), rows);
    return 0;
}

}  // extern "C"
