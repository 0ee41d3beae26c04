/*
 * Fills the palette buffer from whole sets or from colour lists, then bumps a request byte so the
 * new colours are taken up. List loads go through xr_copy_palette_words, which takes its arguments
 * in A, X and Y and raises no request itself; a caller that uses it alone has to raise one. Writes
 * pass through buffer_put, which drops those beyond the buffer.
 */
#include "games/morevant/program/video/palettes.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {
namespace {

constexpr uint32_t kStageNumber = 0x028D;

void raise_request() { cells::b(kPaletteRequest) = static_cast<uint8_t>(cells::b(kPaletteRequest) + 1); }

void buffer_put(uint32_t offset, uint32_t value) {
    if (offset + 2 > kPaletteBufferBytes) return;
    cells::set_w(kPaletteBuffer + offset, value);
}

uint16_t list_word(uint32_t offset) { return cells::rom_w(kColourListBank, kColourLists + offset); }

void copy_words(uint32_t count, uint32_t t, uint32_t y) {
    *reg_a.w = static_cast<uint16_t>(count);
    *reg_x.w = static_cast<uint16_t>(t);
    *reg_y.w = static_cast<uint16_t>(y);
    xr_copy_palette_words();
}

}  // namespace

void xr_load_palette_set(uint32_t mode) {
    const uint32_t set = mode == kSetOfA ? *reg_a.b : cells::b(kStageNumber);
    // Offset 64 is colour 32, so the other modes leave colours 0-31 as they were.
    const uint32_t first = mode == kSetOfStage || mode == kSetOfA ? 0 : 64;
    // Sets past the bank's end run on into the next bank's page, as a long
    // index does.
    const uint32_t base = paged_offset(kPaletteSetBank, kPaletteSets, 0) + 256 * set;
    for (uint32_t o = first; o != 256; o += 2) {
        const uint8_t* p = emu_at(base + o, 2);
        buffer_put(o, p != nullptr ? rd16(p) : 0);
    }
    raise_request();
}

void xr_copy_palette_words() {
    cells::set_scratch_w(0x20, *reg_a.w);
    uint32_t p = list_word(*reg_x.w);
    uint32_t o = *reg_y.w;
    uint16_t last = *reg_a.w;
    while (cells::scratch_w(0x20) != 0) {
        // A multiple of 32 bytes is colour 0 of a group. The list pointer stays put, so 64 colours
        // starting on a group use 60 list words.
        if ((o & 0x1F) == 0) {
            last = 0;
        } else {
            last = list_word(p);
            p = (p + 2) & 0xFFFF;
        }
        buffer_put(o, last);
        o = (o + 2) & 0xFFFF;
        cells::set_scratch_w(0x20, cells::scratch_w(0x20) - 1u);
    }
    *reg_a.w = last;
}

void xr_load_palette_entries() {
    xr_copy_palette_words();
    raise_request();
}

void xr_load_palette_by_index() {
    copy_words(64, 2u * *reg_a.w, 384);
    raise_request();
}

void xr_load_stage_palette() {
    *reg_a.w = cells::w(kStageNumber);
    xr_load_palette_by_index();
}

void xr_load_base_palettes() {
    // Neither copy raises a request; the stage palette's load at the end raises one for the three.
    copy_words(16, 28, 0);
    copy_words(64, 30, 256);
    xr_load_stage_palette();
}

void xr_load_palette_rows() {
    cells::set_scratch_w(0x20, 1);
    // 0x182 is colour 193, and the + 2 steps over the row's lead.
    for (uint32_t i = 0; i < 3; ++i) buffer_put(0x182 + 2 * i, cells::rom_w(kColourListBank, kPaletteRows + 2 + 2 * i));
    cells::set_scratch_w(0x20, 0);
    raise_request();
}

}  // namespace morevant
