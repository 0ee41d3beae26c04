#include "games/morevant/data/writer/object_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// The pool kinds' tile slots (16-word tiles from VRAM word 0x6000, 16 to a
// row): kind 0 eight 16 x 16 slots (rows 0-1), kind 1 four and kinds 8 and 9
// two each (rows 2-3), kind 2 eight 32 x 32 slots (rows 4-11), kinds 3-7 four
// each (four rows apiece from row 12).
struct PoolKind {
    uint32_t count;
    uint16_t first, step, row_step;  // a slot per step, each next four row_step further
};
constexpr PoolKind kKinds[kPoolKinds] = {
    {8, 0x000, 0x02, 0x00}, {4, 0x020, 0x02, 0x00}, {8, 0x040, 0x04, 0x30}, {4, 0x0C0, 0x04, 0x00},
    {4, 0x100, 0x04, 0x00}, {4, 0x140, 0x04, 0x00}, {4, 0x180, 0x04, 0x00}, {4, 0x1C0, 0x04, 0x00},
    {2, 0x028, 0x02, 0x00}, {2, 0x02C, 0x02, 0x00},
};

void put_boxes(std::vector<uint8_t>& image) {
    uint32_t at = 0xA4E9;
    for (const BoxMargins& m : kBoxMargins) {
        // Inside for screen x -m .. 255 + m: t = 0x80 - x + offset below the width.
        rom_put16(image, 0, at, 255u + m.x - 0x80);
        rom_put16(image, 0, at + 2, 256u + 2 * m.x);
        rom_put16(image, 0, at + 4, 223u + m.y - 0x80);
        rom_put16(image, 0, at + 6, 224u + 2 * m.y);
        at += 8;
    }
}

void put_colour_masks(std::vector<uint8_t>& image) {
    // Index 0 keeps the attribute; 1-4 put palettes 1-4 in bits 9-11.
    const uint8_t and_masks[5] = {0xFF, 0xF1, 0xF1, 0xF1, 0xF1};
    const uint8_t or_values[5] = {0x00, 0x02, 0x04, 0x06, 0x08};
    for (uint32_t i = 0; i < 5; ++i) {
        rom_put8(image, 0, 0x8000 + i, and_masks[i]);
        rom_put8(image, 0, 0x8005 + i, or_values[i]);
    }
}

void put_pools(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < kPoolKinds; ++k) rom_put8(image, 0, 0xA6A4 + k, kPoolBases[k]);
    // Every stage takes the one description after the stage bytes.
    const uint32_t description = kPoolStages;
    for (uint32_t s = 0; s < kPoolStages; ++s) rom_put8(image, 0, 0xA6AE + s, description);
    // Kinds 0-7 only (kPoolKindsGiven): the description ends before kind 8.
    uint32_t at = 0xA6AE + description;
    for (uint32_t k = 0; k < kPoolKindsGiven; ++k) {
        const PoolKind& kind = kKinds[k];
        rom_put8(image, 0, at++, kind.count);
        for (uint32_t i = 0; i < kind.count; ++i) {
            rom_put16(image, 0, at, kind.first + kind.step * i + kind.row_step * (i / 4));
            at += 2;
        }
    }
    rom_put8(image, 0, at, 0);
}

void put_source_adjustments(std::vector<uint8_t>& image) {
    // Twenty colour variants of a graphics frame, 0x200 bytes apart.
    for (uint32_t i = 0; i < 20; ++i) rom_put16(image, 0, 0xA75B + 2 * i, 0x200 * i);
}

void put_spawn_offsets(std::vector<uint8_t>& image) {
    // Entry i (byte offset 2 i): x from -24 to +32 by 8, y from -32 to +24.
    for (uint32_t i = 0; i < 112; ++i) {
        rom_put16(image, 0, 0xEA5F + 2 * i, static_cast<uint16_t>((static_cast<int>(i % 8) - 3) * 8));
        rom_put16(image, 0, 0xEB3F + 2 * i, static_cast<uint16_t>((static_cast<int>(i / 8 % 8) - 4) * 8));
    }
}

}  // namespace

void put_object_tables(std::vector<uint8_t>& image) {
    put_boxes(image);
    put_colour_masks(image);
    put_pools(image);
    put_source_adjustments(image);
    put_spawn_offsets(image);
}

}  // namespace morevant::writer
