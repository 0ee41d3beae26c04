/*
 * Prepares the display between screens by clearing sprite tables and tile maps, loading palettes
 * and priority masks, and switching layers. Loaders take a set number in D0; the stage variants
 * put the stage's set there first and then call the plain loader. The layer switches change a copy
 * in work RAM and then write the whole copy to the control register, so both must go through that
 * copy to keep each other's bits.
 */
#include "games/tallowmere/program/video/video_setup.h"

#include <cstring>
#include <initializer_list>

#include "games/tallowmere/data/palette_sets.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// A row is a set. The stage loader picks row stage + 1, so stage 0 gets 0x0000, 0x000F, 0x7FE0,
// 0x00FF.
const uint16_t kPriorityMaskSets[kPrioritySets][4] = {
    {0x0000, 0x0000, 0x0000, 0x0000}, {0x0000, 0x000F, 0x7FE0, 0x00FF}, {0x0000, 0x7C01, 0x7FFF, 0x0000},
    {0x0000, 0x7F7F, 0x0F80, 0x787F}, {0x0000, 0x7E07, 0x0000, 0x0000}, {0x0000, 0x7E21, 0x0000, 0x0000},
    {0x0000, 0x5DFD, 0x0F80, 0x3F80}, {0x0000, 0x000F, 0x0000, 0x0000}, {0x0000, 0x7F00, 0x0000, 0x0000},
    {0x0000, 0x01FF, 0x7FFF, 0x0000}, {0x0000, 0x7F80, 0xFFFF, 0x0000}, {0x0000, 0x03FF, 0x7800, 0x0000},
    {0x0000, 0x7FFE, 0x03F8, 0x03FF}, {0x0000, 0x01FF, 0x03FF, 0x7F00}, {0x0000, 0x003F, 0x1F00, 0x000F},
    {0x0000, 0x7F07, 0x7F80, 0x0000}, {0x0000, 0x00FF, 0x6201, 0x7E07}, {0x0000, 0x7FFF, 0x00FF, 0x0E3E},
    {0x0000, 0x7FFF, 0x0000, 0x0000},
};

namespace {

constexpr uint32_t kSpriteTables[4] = {kImageSpriteTable0, kImageSpriteTable1, kImageSpareSprites0,
                                       kImageSpareSprites1};

// (code, 0) word pairs from `first` up to `end` (image offsets).
void map_fill(uint32_t first, uint32_t end, uint16_t code) {
    M68kRegs.D1 = 0;
    // `end` is not written. The callers pass the start of the next area as the end, so moving one
    // of those image offsets also changes how much is cleared.
    for (uint32_t at = first; at < end; at += 4) {
        m68k_write_w(image_address(at), code);
        m68k_write_w(image_address(at + 2), 0);
    }
}

void bank_load(int32_t bank) {
    // A set the bank does not have loads nothing.
    const uint16_t* block = palette_set(bank, M68kRegs.D0);
    if (block == nullptr) return;
    // Banks lie 0x400 bytes apart, so bank 2 starts 0x800 into the palette. The set size counts
    // words, hence the factor 2.
    std::memcpy(image_ptr(kImagePalette + 0x400u * bank), block, 2 * kPaletteSetWords);
}

// Set 0 is the base set, so stage numbers from 0 map to sets from 1.
int32_t stage_set() { return a5_b(kStageNumber) + 1; }

void with_set(int32_t set, void (*routine)()) {
    M68kRegs.D0 = set;
    routine();
}

}  // namespace

void layer_enable() {
    // Adds bits and leaves the others on: a copy of 0x0006 with D0 = 0x0008 becomes 0x000E. The
    // sprite table and map addresses are written on each call as well.
    a5_ww(kLayerControlCopy, a5_rw(kLayerControlCopy) | m68k_low_w(M68kRegs.D0));
    M68kIo.layer_control = a5_rw(kLayerControlCopy);
    M68kIo.sprite_table = a5_rl(kSpriteTableDone);
    M68kIo.scroll1_map = image_address(kImageScroll1Map);
    M68kIo.scroll2_map = image_address(kImageScroll2Map);
    M68kIo.scroll3_map = image_address(kImageScroll3Map);
    M68kIo.scroll2_map_b = image_address(kImageLineScroll);
}

void layer_disable() {
    // The inverted word masks the bits out: 0x0008 becomes 0xFFF7. It stays in D0, so a caller
    // must reload D0 before it passes the same bits again.
    m68k_set_low_w(M68kRegs.D0, ~static_cast<uint32_t>(M68kRegs.D0));
    a5_ww(kLayerControlCopy, a5_rw(kLayerControlCopy) & m68k_low_w(M68kRegs.D0));
    M68kIo.layer_control = a5_rw(kLayerControlCopy);
}

void long_fill() {
    // Widened before the 1 is added, so a count word of 0xFFFF means 65536 pairs and not none. A
    // count of 0 still writes two longs.
    const uint32_t n = m68k_low_w(M68kRegs.D1) + 1u;
    for (uint32_t i = 0; i < 2 * n; ++i) {
        m68k_write_l(M68kRegs.A0, static_cast<uint32_t>(M68kRegs.D0));
        M68kRegs.A0 += 4;
    }
    // The count is used up on return and A0 stands behind the filled area, so a caller filling
    // several areas must set both each time.
    m68k_set_low_w(M68kRegs.D1, 0xFFFF);
}

void sprite_tables_clear() {
    for (uint32_t table : kSpriteTables) {
        M68kRegs.A0 = image_address(table);
        M68kRegs.D0 = 0;
        // 256 pairs of longs, which is 2048 bytes for each table.
        M68kRegs.D1 = 255;
        long_fill();
    }
}

void text_planes_clear() { map_fill(kImageScroll1Map, kImageScroll2Map, 0xC020); }
void scroll2_map_clear() { map_fill(kImageScroll2Map, kImageScroll3Map, 0x4800); }
void scroll3_map_clear() { map_fill(kImageScroll3Map, kImagePalette, 0x1B00); }

void palette_bank0_load() { bank_load(0); }
void palette_bank1_load() { bank_load(1); }
void palette_bank2_load() { bank_load(2); }
void palette_bank3_load() { bank_load(3); }

void priority_masks_load() {
    const int32_t set = M68kRegs.D0;
    // An unknown set leaves the masks as they were. The test is signed, so negative values in D0
    // are caught too.
    if (set < 0 || set >= kPrioritySets) return;
    std::memcpy(M68kIo.priority_masks, kPriorityMaskSets[set], sizeof M68kIo.priority_masks);
}

void palette_bank0_load_stage() { with_set(stage_set(), palette_bank0_load); }
void palette_bank2_load_stage() { with_set(stage_set(), palette_bank2_load); }
void palette_bank3_load_stage() { with_set(stage_set(), palette_bank3_load); }
void priority_masks_load_stage() { with_set(stage_set(), priority_masks_load); }
// Bank 1 takes set 0 whatever the stage is.
void palette_bank1_load_base() { with_set(0, palette_bank1_load); }

void palette_load_stage() {
    palette_bank0_load_stage();
    palette_bank1_load_base();
    palette_bank2_load_stage();
    palette_bank3_load_stage();
    priority_masks_load_stage();
    m68k_write_w(image_address(kImagePaletteTail), 0);
}

void palette_load_base() {
    for (void (*load)() : {palette_bank0_load, palette_bank1_load, palette_bank2_load, palette_bank3_load})
        with_set(0, load);
    // Just the palettes come from set 0 here; the masks still follow the current stage number.
    priority_masks_load_stage();
    m68k_write_w(image_address(kImagePaletteTail), 0);
}

}  // namespace tallowmere
