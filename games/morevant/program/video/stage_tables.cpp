/*
 * Builds the current stage's parameter table and fills work RAM bank $7F with its graphics. The
 * parameters are laid down in layers, zeros, then defaults, then the change list, so the later
 * layer wins. The graphics copy is independent of them, but it rewrites the whole bank, including
 * the metatile source at $6000 and the pixel bytes from $A000.
 */
#include "games/morevant/program/video/stage_tables.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {
namespace {

constexpr uint32_t kStageNumber = 0x028D;
constexpr uint8_t kListEnd = 0xFF;
// Two bytes a pair: after 0x8000 pairs the 16-bit offset is back where it began.
constexpr uint32_t kMostPairs = 0x8000;

uint8_t rom04(uint32_t address) { return cells::rom_b(kStageTablesBank, address); }

// `bytes` bytes into work RAM $7F from `to` on, from the EmuMemory offset
// `from` on (a byte past the block reads 0), the highest byte first.
void copy_down(uint32_t to, uint32_t from, uint32_t bytes) {
    for (uint32_t i = bytes; i-- > 0;) {
        const uint8_t* p = emu_at(from + i);
        *wram7f(to + i) = p != nullptr ? *p : 0;
    }
}

}  // namespace

void xr_load_stage_params() {
    for (uint32_t i = 0; i < 256; ++i) cells::b(kStageParams + i) = 0;
    const uint8_t stage = cells::b(kStageNumber);
    if (stage < 2)
        for (uint32_t i = 0; i < kStageDefaultBytes; ++i) cells::b(kStageParams + i) = rom04(kStageDefaults + i);
    // Byte offset into the word tables, kept to 8 bits; it also goes to X, where the change list's
    // lookup expects it. Stage 3 gives 6.
    const uint8_t x = static_cast<uint8_t>(2 * stage);
    *reg_x.w = x;
    for (uint32_t i = 0; i < 2; ++i) {
        cells::b(kStageRange1 + i) = rom04(kStageRange1Table + x + i);
        cells::b(kStageWord3 + i) = rom04(kStageWord3Table + x + i);
        cells::b(kStageRange2 + i) = rom04(kStageRange2Table + x + i);
    }
    xr_apply_stage_param_list();
}

void xr_apply_stage_param_list() {
    uint32_t p = cells::rom_w(kStageTablesBank, kStageListOffsets + *reg_x.w);
    for (uint32_t pairs = 0; pairs < kMostPairs; ++pairs) {
        const uint8_t index = rom04(kStageDefaults + p);
        // The end mark is tested as an index, so a list cannot change entry 255.
        if (index == kListEnd) return;
        cells::b(kStageParams + index) = rom04(kStageDefaults + p + 1);
        p = (p + 2) & 0xFFFF;
    }
}

void xr_copy_stage_graphics() {
    if (cells::b(kStageNumber) == 0) {
        copy_down(0x0000, paged_offset(0x04, 0x8000, 0), 0x8000);
        copy_down(0x8000, paged_offset(0x05, 0x8000, 0), 0x2000);
        copy_down(0xA000, paged_offset(0x05, 0xA000, 0), 0x6000);
    } else {
        // This source holds whatever $7E:8000-$FFFF contains at the time of the call, and that
        // range includes the metatile maps, the parameter table and the palette buffer.
        copy_down(0x0000, kWram7E + 0x8000, 0x8000);
        copy_down(0x8000, paged_offset(0x14, 0x9000, 0), 0x2000);
        copy_down(0xA000, paged_offset(0x09, 0xA000, 0), 0x6000);
    }
}

}  // namespace morevant
