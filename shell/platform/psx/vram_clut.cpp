// Texture-page and CLUT identifiers, the CLUT store's loads and moves, and the
// texture-page upload. CLUT rows from 2176 on do not exist: what would land
// there (or come from there) is left out.
#include <algorithm>
#include <cstring>
#include <vector>

#include "shell/platform/psx/vram.h"
#include "shell/platform/replaceable.h"

namespace {

// Copies up to `rows` rows of 16 colours from `colours` to the store from
// row `id` on, stopping at the store's end.
void store_rows(int64_t id, const uint16_t* colours, int64_t rows) {
    if (id < 0 || id >= kPsxClutRows) return;
    rows = std::min<int64_t>(rows, kPsxClutRows - id);
    if (rows > 0)
        psx_clut_copy_opaque(psx_clut_row(static_cast<uint32_t>(id)), colours, static_cast<int32_t>(rows * 16));
}

}  // namespace

extern "C" {

SHELL_REPLACEABLE uint16_t psx_tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y) {
    return static_cast<uint16_t>(mode << 7 | blend << 5 | ((y / 256) * 11 + (x - 320) / 64));
}

SHELL_REPLACEABLE uint16_t psx_clut_id(int32_t x, int32_t y) {
    return static_cast<uint16_t>(y * 4 + x / 16);
}

uint16_t psx_clut_id_from_row480(int32_t x, int32_t y) {
    const int32_t id = (y - 480) * 20 + x / 16;
    return id >= 0 ? static_cast<uint16_t>(id) : static_cast<uint16_t>(0xFFFF);
}

SHELL_REPLACEABLE void psx_clut_copy_opaque(uint16_t* destination, const uint16_t* colours, int32_t count) {
    const int32_t n = count / 16 * 16;
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t c = colours[i];
        destination[i] = c != 0 ? static_cast<uint16_t>(c | 0x8000) : 0;
    }
}

SHELL_REPLACEABLE uint16_t psx_load_clut256(const uint16_t* colours, int32_t x, int32_t y) {
    const uint16_t id = psx_clut_id(x, y);
    store_rows(id, colours, 16);
    return id;
}

SHELL_REPLACEABLE uint16_t psx_load_clut16(const uint16_t* colours, int32_t x, int32_t y) {
    const uint16_t id = psx_clut_id(x, y);
    store_rows(id, colours, 1);
    return id;
}

SHELL_REPLACEABLE int32_t psx_clut_move(const PsxRect* rect, int32_t x, int32_t y) {
    const int64_t from = int64_t{rect->y} * 4 + rect->x / 16;
    const int64_t to = int64_t{y} * 4 + x / 16;
    int64_t rows = rect->w / 16;
    if (from < 0 || from >= kPsxClutRows || rows <= 0) return 0;
    rows = std::min<int64_t>(rows, kPsxClutRows - from);
    // Read whole before writing: the two ranges may overlap.
    std::vector<uint16_t> buffer(static_cast<size_t>(rows) * 16);
    std::memcpy(buffer.data(), psx_clut_row(static_cast<uint32_t>(from)), buffer.size() * 2);
    store_rows(to, buffer.data(), rows);
    return 0;
}

SHELL_REPLACEABLE uint16_t psx_load_tpage(const uint16_t* pixels, int32_t mode, int32_t blend, int32_t x,
                                          int32_t y, int32_t w, int32_t h) {
    const PsxRect rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w / 4),
                       static_cast<int16_t>(h)};
    psx_vram_load_image(&rect, pixels);
    return psx_tpage_id(mode, blend, x, y);
}

}  // extern "C"
