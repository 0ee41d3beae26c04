/*
 * Expands packed blocks from the emulated memory into work RAM bank $7F. A front end fills the
 * stream cells, puts the source in A and the destination in X, and calls xr_unpack_start, which
 * moves the source to Y. decode_groups then runs xr_unpack_group until the group count is 0. X, Y
 * and the stream cells carry the position from group to group, so nothing may change them in
 * between.
 */
#include "games/morevant/program/data/packed_data.h"

#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/data/builtin_tiles.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

uint32_t port_unpack_started = 0;

namespace {

// The second round's remaps: the offset asked for, the stage, the offset used.
constexpr uint16_t kSecondRoundBackground = 0x111;   // entry 39, with game mode 4
constexpr uint16_t kSecondRoundTiles = 0xCB;         // entry 29
constexpr uint8_t kRemapMode = 4;

uint16_t entry_word(uint32_t offset) { return transfer_table_word(kUnpackTableAt, kUnpackTableBytes, offset); }

// The number of groups of a block of `length` bytes (16-bit arithmetic).
uint16_t groups_of(uint32_t length) { return static_cast<uint16_t>(((length + 7) & 0xFFF8) >> 3); }

// The stream cells from the entry at table offset o, then xr_unpack_start.
void start_entry(uint32_t o) {
    cells::set_w(kStreamAddress, 0);
    cells::set_w(kStreamBank, entry_word(o + 4));
    // Rounds the length up to whole groups: 0x01A0 bytes give 0x34, and 1 to 8 bytes give 1.
    // Length 0 gives none, so nothing is decoded.
    cells::set_w(kGroupsLeft, groups_of(entry_word(o + 5)));
    *reg_a.w = entry_word(o + 2);
    *reg_x.w = entry_word(o);
    xr_unpack_start();
}

void decode_groups() {
    while (cells::w(kGroupsLeft) != 0) xr_unpack_group();
}

// The next stream byte: (long pointer + Y), then Y += 1 (into the next bank
// when it wraps).
uint8_t stream_byte() {
    uint16_t v = 0;
    w65_load8_long(&v, cells::bank7e() + kStreamAddress, cells::b(kStreamBank), *reg_y.w);
    *reg_y.w = static_cast<uint16_t>(*reg_y.w + 1);
    // The address word is 0, so Y alone is the place within the bank. After the byte at 0xFFFF it
    // is 0 again, and the next read has to come from the following bank.
    if (*reg_y.w == 0) cells::b(kStreamBank) = static_cast<uint8_t>(cells::b(kStreamBank) + 1);
    return static_cast<uint8_t>(v);
}

}  // namespace

// Table entries are 7 bytes long, so entry 39 becomes 8 x 39 - 39 = 273 = 0x111, an offset the
// setup may remap.
void xr_unpack_entry_by_index() {
    cells::set_scratch_w(0x20, *reg_y.w);
    *reg_y.w = static_cast<uint16_t>(8 * *reg_y.w - *reg_y.w);
    xr_unpack_entry();
}

void xr_unpack_entry() {
    const uint16_t d = *reg_d;
    *reg_saved_p = *reg_p;
    // Kept before the setup, which leaves the stream source in Y.
    const uint16_t asked = *reg_y.w;
    xr_unpack_entry_setup();
    if (*reg_a.b != 0) decode_groups();
    // Comes after the decoding so that the tiles replace the first 0x2000 of the 0x3000 bytes
    // entry 0 writes; the rest stays.
    if (asked == 0) std::memcpy(wram7f(0), builtin_tile_block(), kBuiltinTileBytes);
    *reg_d = d;
    *reg_p = *reg_saved_p;
}

void xr_unpack_entry_setup() {
    uint16_t y = *reg_y.w;
    const uint8_t stage = cells::b(kStageNumber);
    if (y == kSecondRoundBackground && cells::b(kGameMode) == kRemapMode) {
        if (stage == 8) y = 0x134;       // entry 44
        else if (stage == 9) y = 0x13B;  // entry 45
    }
    // Applies in any game mode, unlike the remap above.
    if (y == kSecondRoundTiles) {
        if (stage == 8) y = 0x149;       // entry 47
        else if (stage == 9) y = 0x142;  // entry 46
    }
    *reg_d = 0;
    start_entry(y);
}

void xr_unpack_start() {
    // Both bytes are ORed so that a count with a zero low byte is not taken for an empty block:
    // entry 0 has 0x0600 groups and gives 6.
    const uint8_t any = static_cast<uint8_t>(cells::b(kGroupsLeft) | cells::b(kGroupsLeft + 1));
    const uint16_t source = *reg_a.w;
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | any);
    *reg_y.w = source;
    cells::set_nz8(any);
}

void xr_unpack_group() {
    uint8_t* control = direct_cell(0x20);
    *control = stream_byte();
    *direct_cell(0x21) = stream_byte();
    const uint16_t x = *reg_x.w;
    for (uint32_t k = 0; k < 8; ++k) {
        // The shift moves the next control bit into the carry. Control 0xA0 takes output bytes 0
        // and 2 from the stream and fills the other six, so that group uses 4 stream bytes.
        w65_asl8(control);
        const uint8_t out = cells::flag(kFlagC) ? stream_byte() : *direct_cell(0x21);
        *wram7f(x + k) = out;
    }
    *reg_x.w = static_cast<uint16_t>(x + 8);
    cells::set_w(kGroupsLeft, cells::w(kGroupsLeft) - 1u);
}

void xr_unpack_stage_list() {
    const uint32_t stage = cells::b(kStageNumber);
    *reg_d = 0;
    const uint32_t at = stage_block_list_at(stage), bytes = stage_block_list_bytes(stage);
    if (bytes < kStageBlockHeaderBytes) return;
    cells::set_scratch_w(0x30, transfer_table_byte(at, bytes, 0));
    cells::set_scratch_w(0x32, transfer_table_byte(at, bytes, 1));
    for (uint32_t r = kStageBlockHeaderBytes;; r += kStageBlockRecordBytes) {
        // A count past the list's records stops at its last.
        if (transfer_table_bytes(at, bytes, r, kStageBlockRecordBytes) == nullptr) return;
        cells::set_w(kStreamAddress, 0);
        // Set afresh for each block, as stream_byte may have raised it during the one before.
        cells::b(kStreamBank) = transfer_table_byte(at, bytes, r + 2);
        cells::b(kStreamBank + 1) = transfer_table_byte(at, bytes, r + 3);
        const uint16_t length = transfer_table_word(at, bytes, r + 3);
        cells::set_scratch_w(0x34, length);
        cells::set_w(kGroupsLeft, groups_of(length));
        *reg_a.w = transfer_table_word(at, bytes, r);
        *reg_x.w = cells::scratch_w(0x32);
        xr_unpack_start();
        decode_groups();
        // Advances by the exact length, not by whole groups. Stage 3's blocks of 0x0BA0 and 0x0720
        // bytes put its third block at 0x12C0.
        cells::set_scratch_w(0x32, cells::scratch_w(0x32) + cells::scratch_w(0x34));
        cells::set_scratch_w(0x30, cells::scratch_w(0x30) - 1u);
        if (cells::scratch_w(0x30) == 0) return;
    }
}

void xr_task_unpack_stage_block() {
    port_unpack_started = 1;
    // Bypasses the remaps and the built-in tiles. The cell is a byte offset: 7 gives 343, which is
    // entry 49.
    start_entry(kFurtherBlockFirst + cells::b(kFurtherBlock));
    decode_groups();
    system_task_wait(0, 0);
}

}  // namespace morevant
