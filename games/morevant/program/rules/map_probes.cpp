/*
 * Finds what the background holds at a point and sets objects on its surface. An entry writes the
 * point to $20/$22, a lookup leaves the block's top in $24 and its attribute in A and X, a surface
 * step refines $24, and the test compares that with $22 or moves the object. Results travel in the
 * emulated registers and flags, so nothing that changes A, X or Z may come between a step and its
 * reader.
 */
#include "games/morevant/program/rules/map_probes.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "shell/platform/psx/inert.h"

namespace morevant {

uintptr_t map_lookup_saved_stack = 0;

namespace {

using cells::scratch_b;
using cells::scratch_w;
using cells::set_scratch_w;

constexpr uint32_t kX = 0x20, kY = 0x22, kSurface = 0x24, kEntry = 0x27, kWork = 0x30, kSlope = 0x2C;
constexpr uint32_t kFound = 0x38, kCandidate = 0x3A;
// Bits 7-10 of an entry's byte offset are the block row within a screen (0x80 a row); bits 11-12
// pick the screen across and bit 13 the lower screens.
constexpr uint32_t kTopRowBits = 0x780;

uint8_t attribute_of(uint32_t block) { return cells::b(kBlockAttributes + (block & 0xFF)); }
// The byte subtraction lets a range wrap past 0xFF: start 0xF8 with length 0x10 takes in block 2,
// as 0x0A < 0x10. A length of 0 matches nothing.
bool in_range(uint32_t block, uint32_t range) {
    return ((block - cells::b(range)) & 0xFF) < cells::b(range + 1);
}

// A lookup's result: A = high byte and attribute, X = attribute, Z.
void result(uint32_t high, uint8_t attr) {
    *reg_a.w = static_cast<uint16_t>(high << 8 | attr);
    *reg_x.w = attr;
    cells::set_nz8(attr);
}
// A = 0 with Z set; A = v with Z clear (whatever v is).
void none() {
    *reg_a.w = 0;
    cells::set_nz8(0);
}
void found(uint32_t v) {
    *reg_a.w = static_cast<uint16_t>(v);
    cells::set_nz8(1);
}
bool zero() { return cells::flag(kFlagZ); }

void lookup_on_idle_stack() {
    map_lookup_saved_stack = psx_stack_pointer();
    xr_map_lookup();
    map_lookup_saved_stack = 0;
}

// The current object's probe table entry at byte offset i: dx, dy.
uint32_t probe_table() { return obj::w(obj::kProbeTable) ^ 0x8000u; }
uint16_t probe_word(uint32_t i) { return cells::rom_w(0, probe_table() + (i & 0xFFFF)); }

void tile_lookup(uint32_t offset) {
    *reg_a.w = static_cast<uint16_t>(offset);
    xr_map_lookup_tile();
}

}  // namespace

void xr_map_lookup() {
    const uint16_t y = scratch_w(kY);
    if (y & 0x8000) {
        none();
        return;
    }
    set_scratch_w(kSurface, y & 0xFFF0);
    if (scratch_w(kMapMode) != 0) {
        xr_map_lookup_block_map();
        return;
    }
    const uint16_t x = scratch_w(kX);
    // For x = 0x134, y = 0x58 this is 0x140 | 6 | 0x400 = 0x546, doubled to byte offset 0xA8C:
    // screen 1, block row 5, block column 3.
    const uint32_t half = ((y & 0xF0u) << 2 | (x & 0xF0u) >> 3) | ((x >> 8) & 3u) << 10 | ((y >> 8) & 1u) << 12;
    set_scratch_w(kWork, half);
    set_scratch_w(kEntry, 2 * half);
    tile_lookup(2 * half);
}

void xr_map_lookup_alt_entry() { xr_map_lookup(); }

void xr_map_lookup_tile() {
    const uint32_t o = *reg_a.w;
    uint16_t e = cells::w(kBackgroundMap + o);
    // A horizontal flip swaps the block's tiles, so its base tile number stands in the right-hand
    // entry.
    if (e & 0x4000) e = cells::w(kBackgroundMap + o + 2);
    // A block's base tile has an even column and an even row in the 16-wide tile sheet; an entry
    // with another tile counts as block 0.
    if (e & 0x11) e = 0;
    // Tile 0x26 gives 8 | 3 = block 11. The flip bit lands in bit 12, so a non-zero high byte of A
    // tells xr_map_surface_in_block that the block is mirrored.
    const uint32_t i = ((e & 0x43F0u) >> 2) | ((e >> 1) & 7u);
    scratch_b(kLastBlock) = static_cast<uint8_t>(i);
    if (in_range(i, kRange1)) scratch_b(kRange1Count) = static_cast<uint8_t>(scratch_b(kRange1Count) + 1);
    if (in_range(i, kRange2)) cells::b(kRange2Count) = static_cast<uint8_t>(cells::b(kRange2Count) + 1);
    result(i >> 8, attribute_of(i));
}

void xr_map_lookup_block_map() {
    // $24 holds y cut to its block row, so the shift by 2 makes 64 bytes a row. Unlike the tile
    // lookup, this one leaves $3E and $3F alone and reports no mirroring.
    const uint32_t k = (((scratch_w(kX) >> 4) & 63u) | ((scratch_w(kSurface) << 2) & 0xFC0u)) + cells::w(kBlockMapBase);
    const uint8_t b = static_cast<uint8_t>(cells::w(kBackgroundMap + (k & 0xFFFF)));
    if (in_range(b, kRange2)) cells::b(kRange2Count) = static_cast<uint8_t>(cells::b(kRange2Count) + 1);
    result(0, attribute_of(b));
}

void xr_map_surface_in_block() {
    const uint8_t attr = *reg_x.b;
    uint32_t offset;
    if ((attr & 0x70) == 0x70) {
        offset = attr & 15u;
    } else {
        uint32_t xin = scratch_w(kX) & 15u;
        // Attribute 0x1F at pixel 6 of the block: 6 >> 1 = 3, so the surface is 15 - 3 = 12 below
        // the top; mirrored, 6 becomes 9, 9 >> 1 = 4 and the surface is at 11.
        if ((*reg_a.w >> 8) != 0) xin ^= 15;
        xin >>= attr >> 4;
        scratch_b(kSlope) = static_cast<uint8_t>(xin);
        offset = ((attr & 15u) - xin) & 0xFF;
    }
    scratch_b(kSurface) = static_cast<uint8_t>(scratch_b(kSurface) | offset);
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | 1);
    cells::set_nz8(1);
}

void xr_map_surface_or_above() {
    if (*reg_x.b != 1) {
        xr_map_surface_in_block();
        return;
    }
    set_scratch_w(kSurface, scratch_w(kSurface) - 16u);
    uint32_t o = scratch_w(kEntry);
    // From a screen's top row the step up enters the bottom row of the other screen in that
    // column: 0x2014 becomes 0x0794. Elsewhere it is one block row back.
    o = (o & kTopRowBits) == 0 ? (o ^ 0x2000) | kTopRowBits : o - 0x80;
    tile_lookup(o & 0xFFFF);
    if (zero()) return;
    xr_map_surface_in_block();
}

void xr_map_probe_solid() {
    // A word store: it clears the last block number in $3F together with the count in $3E.
    set_scratch_w(kRange1Count, 0);
    lookup_on_idle_stack();
    const uint8_t attr = *reg_a.b;
    if (attr == 0 || attr == 1) {
        *reg_a.w = attr;
        cells::set_carry(attr == 1);
        return;
    }
    xr_map_surface_in_block();
    const bool solid = scratch_w(kY) >= scratch_w(kSurface);
    *reg_a.w = scratch_w(kY);
    cells::set_carry(solid);
}

void xr_map_land() {
    lookup_on_idle_stack();
    if (zero()) {
        none();
        return;
    }
    xr_map_surface_or_above();
    const uint16_t y = scratch_w(kY), surface = scratch_w(kSurface);
    if (y < surface) {
        none();
        return;
    }
    // The probe point keeps a fixed offset from the object, so the same shift puts the point on
    // the surface. As y >= surface here, the object moves up or stays.
    obj::set_w(obj::kY, obj::w(obj::kY) + surface - y);
    found(1);
}

void xr_map_find_ground() {
    lookup_on_idle_stack();
    if (zero()) {
        if (scratch_w(kMapMode) != 0) {
            none();
            return;
        }
        set_scratch_w(kSurface, scratch_w(kSurface) + 16u);
        uint32_t o = scratch_w(kEntry);
        o = (o & kTopRowBits) == kTopRowBits ? (o ^ 0x2000) & 0x387F : o + 0x80;
        tile_lookup(o & 0xFFFF);
        if (zero()) {
            none();
            return;
        }
    }
    xr_map_surface_or_above();
    // A's low byte is 0 only when a full block had an empty one above it; that is not reported as
    // ground.
    if (*reg_a.b == 0) {
        none();
        return;
    }
    // The distance is negative (modulo 65536) when the surface lies above the point. A distance of
    // 0 is still a find, so callers must test Z and not A.
    found(scratch_w(kSurface) - scratch_w(kY));
}

void xr_obj_probe_point() {
    const uint32_t i = obj::f(obj::kProbeEntry);
    set_scratch_w(kX, obj::w(obj::kX) + probe_word(i));
    set_scratch_w(kY, obj::w(obj::kY) + probe_word(i + 2));
}

void xr_obj_probe_point_entry() { xr_obj_probe_point(); }

// Writes only $20: $22 must still hold the y that xr_obj_probe_point stored.
void xr_obj_probe_point_mirror() {
    set_scratch_w(kX, obj::w(obj::kX) - probe_word(obj::f(obj::kProbeEntry)));
}

void xr_obj_probe_point_mirror_entry() { xr_obj_probe_point_mirror(); }

void xr_obj_map_probe() {
    scratch_b(kRange1Count) = 0;
    xr_obj_probe_point();
    xr_map_land();
    // A failed landing has not moved the object, so the y in $22 still fits the mirrored point.
    if (!zero()) return;
    xr_obj_probe_point_mirror();
    xr_map_land();
}

void xr_obj_map_adjust_y() {
    xr_obj_probe_point();
    xr_map_find_ground();
    if (zero()) {
        none();
        return;
    }
    const uint16_t y = static_cast<uint16_t>(obj::w(obj::kY) + *reg_a.w);
    obj::set_w(obj::kY, y);
    *reg_a.w = y;
    cells::set_nz16(y);
}

void xr_obj_map_probe_pair() {
    scratch_b(kRange1Count) = 0;
    scratch_b(kFound) = 0;
    const uint16_t y = obj::w(obj::kY);
    auto probe = [&] {
        xr_map_find_ground();
        if (!zero()) scratch_b(kFound) = static_cast<uint8_t>(scratch_b(kFound) + 1);
        return static_cast<uint16_t>(y + *reg_a.w);
    };
    xr_obj_probe_point();
    set_scratch_w(kCandidate, probe());
    scratch_b(kFound) = static_cast<uint8_t>(scratch_b(kFound) * 2);
    xr_obj_probe_point_mirror();
    const uint16_t c2 = probe();
    scratch_b(kFound) = static_cast<uint8_t>(scratch_b(kFound) * 2);
    const uint16_t first = scratch_w(kCandidate);
    uint16_t new_y = c2;
    bool z = true;
    // The two doublings leave 4 for the first point and 2 for the second, so 6 means both. Then
    // the smaller y, the higher ground, wins: 103 and 98 give 98. With neither found c2 is the
    // unchanged y.
    switch (scratch_b(kFound)) {
        case 0: new_y = c2, z = true; break;
        case 2: new_y = c2, z = false; break;
        case 4: new_y = first, z = first == 0; break;
        default:
            if (c2 < first) new_y = c2, z = false;
            else new_y = first, z = first == 0;
            break;
    }
    obj::set_w(obj::kY, new_y);
    *reg_a.w = new_y;
    cells::set_nz8(z ? 0 : 1);
}

void xr_obj_fall_to_ground() {
    const uint16_t y = static_cast<uint16_t>(obj::w(obj::kY) + obj::w(obj::kFallSpeed));
    set_scratch_w(kX, obj::w(obj::kX));
    obj::set_w(obj::kY, y);
    set_scratch_w(kY, y);
    lookup_on_idle_stack();
    if (zero()) return;
    // The probes below overwrite the flags and $3F, so both are kept: the caller gets Z clear and
    // the number of the block that was hit, whatever the probes find.
    const uint8_t saved_p = *reg_p;
    const uint8_t block = scratch_b(kLastBlock);
    // Lifts the object by the dy of its table's first entry, so that this point comes to the
    // height reached: y = 200 and dy = 16 give 184.
    obj::set_w(obj::kY, y - probe_word(2));
    if (cells::b(kFallLanding) == 0) xr_obj_map_probe_pair();
    else xr_obj_map_adjust_y();
    *reg_a.w = block;
    *reg_p = saved_p;
}

void xr_obj_map_probe_position() {
    set_scratch_w(kX, obj::w(obj::kX));
    set_scratch_w(kY, obj::w(obj::kY));
    xr_map_probe_solid();
}

void xr_obj_map_probe_at_index() {
    const uint8_t i = *reg_x.b;
    set_scratch_w(kX, obj::w(obj::kX) + probe_word(i));
    // The offset of dy wraps within a byte here, while xr_obj_map_probe_facing lets it run on past
    // 0xFF.
    set_scratch_w(kY, obj::w(obj::kY) + probe_word(static_cast<uint8_t>(i + 2)));
    xr_map_probe_solid();
}

void xr_obj_map_probe_facing() {
    const uint8_t i = *reg_x.b;
    uint32_t dx = probe_word(i);
    if (obj::f(obj::kDirection) != 0) dx = 0u - dx;
    set_scratch_w(kX, obj::w(obj::kX) + dx);
    set_scratch_w(kY, obj::w(obj::kY) + probe_word(i + 2u));
    xr_map_probe_solid();
}

void xr_obj_map_probe_player_column() {
    *reg_a.w = probe_word(*reg_x.b);
    xr_map_probe_player_offset();
}

void xr_obj_map_probe_player_column_back() {
    *reg_a.w = static_cast<uint16_t>(0u - probe_word(*reg_x.b));
    xr_map_probe_player_offset();
}

// Mixes two positions: x comes from the player word plus A, y from the current object plus its
// table's dy, so X must still hold the entry's index.
void xr_map_probe_player_offset() {
    set_scratch_w(kX, cells::w(kProbePlayerX) + *reg_a.w);
    const uint8_t i = static_cast<uint8_t>(*reg_x.b + 2);
    set_scratch_w(kY, obj::w(obj::kY) + probe_word(i));
    xr_map_probe_solid();
}

// Only measures: the object stays where it is, and A and Z are those of xr_map_find_ground.
void xr_obj_map_ground_distance() {
    xr_obj_probe_point();
    xr_map_find_ground();
}

}  // namespace morevant
