/*
 * Palette rows are copied aside once, then painted white and written back from that copy, one
 * flash for each count. The save has to come first, because it sets the source, the row count and
 * the copy that the other steps use. Both painting steps bump kPaletteGo after they change the
 * buffer.
 */
#include "games/morevant/program/events/palette_flash.h"

#include <algorithm>

#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kPaletteBuffer = 0xF400, kPaletteBytes = 0x200, kPaletteGo = 0x0331, kRowBytes = 32;
constexpr uint8_t kStates = 6;

// The bytes of the rows that lie inside the palette buffer.
uint32_t rows_bytes() {
    const uint32_t source = cells::w(kFlashSource);
    const uint32_t bytes = kRowBytes * cells::b(kFlashRows);
    // A start of 0x1E0 with 2 rows asks for 64 bytes but gets the 32 that remain.
    return source >= kPaletteBytes ? 0 : std::min(bytes, kPaletteBytes - source);
}

void set_state(uint8_t s) { cells::b(kFlashState) = s; }

void flash_white() {
    cells::set_w(kFlashCount, cells::w(kFlashCount) - 1u);
    const uint32_t source = kPaletteBuffer + cells::w(kFlashSource);
    const uint32_t bytes = rows_bytes();
    for (uint32_t i = 0; i < bytes; ++i) cells::b(source + i) = (i % kRowBytes) < 2 ? 0x00 : 0xFF;
    ++cells::b(kPaletteGo);
    set_state(2);
}

void flash_restore() {
    const uint32_t source = kPaletteBuffer + cells::w(kFlashSource);
    const uint32_t bytes = rows_bytes();
    for (uint32_t i = 0; i < bytes; ++i) cells::b(source + i) = cells::b(kFlashCopy + i);
    ++cells::b(kPaletteGo);
    set_state(4);
}

}  // namespace

void xr_palette_rows_save() {
    const uint32_t a = *reg_a.w;
    cells::set_w(kFlashState, 0);
    cells::set_w(kFlashSource, cells::rom_w(0, kFlashHeaders + a));
    const uint8_t rows = cells::rom_b(0, kFlashHeaders + a + 2);
    cells::b(kFlashRows) = rows;
    cells::scratch_b(0x21) = rows;
    cells::b(kFlashExtra) = cells::rom_b(0, kFlashHeaders + a + 3);
    const uint32_t source = kPaletteBuffer + cells::w(kFlashSource);
    const uint32_t bytes = rows_bytes();
    // The rows must hold their normal colours at this point, since this copy is what gets
    // restored.
    for (uint32_t i = 0; i < bytes; ++i) cells::b(kFlashCopy + i) = cells::b(source + i);
}

void xr_palette_rows_save_entry() { xr_palette_rows_save(); }

void xr_palette_flash_set_count() { cells::b(kFlashCount) = *reg_a.b; }

void xr_palette_flash_step() {
    // The state doubled in 8 bits indexes the routine table.
    const uint8_t state = static_cast<uint8_t>((2 * cells::b(kFlashState)) & 0xFF) / 2;
    // States 6 to 127 do nothing and stay as they are until a save clears them.
    if (state >= kStates) return;
    switch (state) {
        case 0:
            // The count is read only when idle. A flash takes 6 steps, with the rows white for 2
            // of them, so a count of 3 runs for 18 steps.
            if (cells::b(kFlashCount) != 0) set_state(1);
            break;
        case 1: flash_white(); break;
        case 2: set_state(3); break;
        case 3: flash_restore(); break;
        case 4: set_state(5); break;
        default: set_state(0); break;
    }
}

}  // namespace morevant
