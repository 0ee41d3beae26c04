/*
 * Builds the frame's sprite table in three stages that must run in order: the reset clears the
 * write index, high-bit state and piece budget; the sorting pass puts on-screen objects into eight
 * draw lists; the emitting pass draws the lists and hides unused entries. Objects are handed on
 * through the D register and the write position through X and its memory cell. Each drawn piece
 * fills a four-byte entry and adds two bits to a separate high table.
 */
#include "games/morevant/program/sprites/sprite_builder.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

// The lists' starts (a constant table of the program, copied into the fill
// offsets by every sorting pass).
constexpr uint16_t kListBase[kDrawListCount] = {0x000, 0x060, 0x0C0, 0x120, 0x180, 0x1A8, 0x1D0, 0x1F8};
// Room follows from the gaps between starts at two bytes an entry: 0x60 / 2 = 48 and 0x28 / 2 =
// 20. Change both tables together, or one list runs into the next.
constexpr uint16_t kListRoom[kDrawListCount] = {48, 48, 48, 48, 20, 20, 20, 20};

// ROM bank 00 tables: the screen boxes (8 bytes a class: x offset, x width,
// y offset, y height) and the colour-cycle masks.
constexpr uint32_t kScreenBoxes = 0xA4E9;
constexpr uint32_t kCycleAndMasks = 0x8000;
constexpr uint32_t kCycleOrValues = 0x8005;

constexpr uint32_t kCameraX = 0x15DD;
constexpr uint32_t kCameraY = 0x15E1;
constexpr uint32_t kFrameCounter = 0x02C3;

// Scratch cells of the passes.
constexpr uint32_t kLeftEdge = 0x20, kTopEdge = 0x22;                   // sorting
// The sorting pass uses cells 0x20 and 0x22 for its edges, so the two passes must not be
// interleaved.
constexpr uint32_t kPieces = 0x20, kScreenX = 0x22, kScreenY = 0x24;    // emitting
constexpr uint32_t kPieceX = 0x26, kAndMask = 0x30, kOrValue = 0x32, kPieceTile = 0x34, kTileBase = 0x3A;

// The last entry a piece may take (128 entries of 4 bytes).
constexpr uint32_t kLastEntry = 0x1FC;

void emit_pieces(uint32_t record, bool mirrored) {
    uint32_t x = *reg_x.w;
    uint32_t n = cells::scratch_w(kPieces);
    const uint16_t screen_x = cells::scratch_w(kScreenX);
    const uint16_t screen_y = cells::scratch_w(kScreenY);
    const uint16_t tile_base = cells::scratch_w(kTileBase);
    const uint16_t and_mask = cells::scratch_w(kAndMask);
    const uint16_t or_value = cells::scratch_w(kOrValue);
    // Stops at a full table even with pieces left. A piece record is 8 bytes: x, mirrored x, y and
    // tile word.
    for (; n != 0 && x <= kLastEntry; --n, record += 8) {
        const auto px = static_cast<uint16_t>(cells::w(record + (mirrored ? 2 : 0)) + screen_x);
        // The word writes overlap on purpose of the layout: y overwrites the high byte of x, and
        // the tile word the high byte of y, so this order must stay.
        cells::set_w(kSpriteTable + x, px);
        cells::set_scratch_w(kPieceX, px);
        const auto py = static_cast<uint16_t>(cells::w(record + 4) + screen_y);
        cells::set_w(kSpriteTable + 1 + x, py);
        // Keeps y from -32 to 223: -16 gives 16 and passes, 224 gives 256 and is skipped. X does
        // not advance, so a later piece or the final hiding pass overwrites the half-written
        // entry.
        if (((py + 32) & 0xFFFF) >= 256) continue;  // off the screen's rows: the entry is taken again
        const uint16_t tile = cells::w(record + 6);
        cells::set_scratch_w(kPieceTile, tile);
        auto word = static_cast<uint16_t>(((tile + tile_base) & and_mask) | or_value);
        // Toggles the horizontal flip bit, so a piece already flipped in its record turns back.
        if (mirrored) word ^= 0x4000;
        cells::set_w(kSpriteTable + 2 + x, word);
        // Must run once for each entry kept and not for skipped ones, or the high bits drift away
        // from their entries.
        xr_sprite_high_bits_push(px >> 8 & 1u, tile >> 13 & 1u);
        x += 4;
    }
    cells::set_scratch_w(kPieces, 0);
    *reg_x.w = static_cast<uint16_t>(x);
}

// The object at D drawn from the write index in $0374 (kept there).
void emit_at_write_index() {
    *reg_x.w = cells::w(kSpriteWriteIndex);
    // Returns with X unchanged when the object is not drawn, so storing X back is right in either
    // case.
    xr_emit_object_sprite();
    cells::set_w(kSpriteWriteIndex, *reg_x.w);
}

void emit_list(int k) {
    const uint8_t count = cells::b(kDrawListCounts + 2 * k);
    if (count == 0) return;
    *reg_a.w = count;
    *reg_x.w = kListBase[k];
    xr_emit_sprite_group();
}

void emit_player_if(bool layer_set) {
    // The player is drawn in one of two places, before list 2 or after list 5, depending on the
    // layer byte; the two calls with opposite arguments never both draw it.
    if (obj::at(obj::kSlotFirst, obj::kState) == 0 || (cells::b(kPlayerLayer) != 0) != layer_set) return;
    *reg_d = static_cast<uint16_t>(obj::kSlotFirst);
    emit_at_write_index();
}

}  // namespace

uint32_t draw_list_base(int k) { return kListBase[k & 7]; }
uint32_t draw_list_room(int k) { return kListRoom[k & 7]; }

void xr_sprite_high_bits_push(uint32_t x_bit8, uint32_t size_bit) {
    // Two bits into the accumulator from the top: x's bit 8, then the size.
    uint32_t acc = cells::w(kSpriteHighBits);
    // Bits enter at the top and move down, so after eight entries the first one's pair sits in
    // bits 0 and 1 and the word is complete.
    acc = acc >> 1 | (x_bit8 & 1u) << 15;
    acc = acc >> 1 | (size_bit & 1u) << 15;
    cells::set_w(kSpriteHighBits, acc);
    uint32_t left = (cells::w(kSpriteHighLeft) - 1u) & 0xFFFF;
    if (left == 0) {
        left = 8;
        const auto offset = static_cast<int8_t>(cells::b(kSpriteHighOffset));
        cells::set_w(kSpriteHighTable + offset, acc);
        cells::set_w(kSpriteHighOffset, cells::w(kSpriteHighOffset) + 2u);
    }
    cells::set_w(kSpriteHighLeft, left);
}

void xr_sprite_high_bits_add() { xr_sprite_high_bits_push(*reg_a.w >> 8 & 1u, 0); }

void xr_reset_sprite_builder() {
    cells::set_w(kFrameReady, 0);
    cells::set_w(kSpriteWriteIndex, 0);
    cells::set_w(kSpriteHighOffset, 0);
    cells::set_w(kSpriteHighBits, 0);
    // Eight entries of two bits fill one word; the count runs down from here.
    cells::set_w(kSpriteHighLeft, 8);
    for (uint32_t i = 0; i < 32; ++i) cells::b(kSpriteHighTable + i) = 0;
    cells::b(kSpriteBudget) = 0x80;
}

void xr_build_sprite_groups() {
    for (int k = 0; k < kDrawListCount; ++k) {
        cells::set_w(kDrawListCounts + 2 * k, 0);
        cells::set_w(kDrawListFills + 2 * k, kListBase[k]);
    }
    cells::set_scratch_w(kLeftEdge, cells::w(kCameraX) + 0x80u);
    cells::set_scratch_w(kTopEdge, cells::w(kCameraY) + 0x80u);
    const uint16_t left = cells::scratch_w(kLeftEdge);
    const uint16_t top = cells::scratch_w(kTopEdge);
    // Starts at slot 1: the player's slot is not sorted or box-tested here, and emit_player_if
    // draws it.
    for (int i = 1; i < kObjectSlots; ++i) {
        const uint32_t d = obj::slot(i);
        *reg_d = static_cast<uint16_t>(d);
        if (obj::f(obj::kState) == 0) continue;
        const uint32_t box = kScreenBoxes + obj::f(obj::kBoxClass);
        // One unsigned compare tests both edges: a negative distance wraps to a large number and
        // fails. For example, an offset of 0x90 and a width of 0x120 would accept distances from
        // -0x90 to 0x8F.
        bool inside = static_cast<uint16_t>(left - obj::w(obj::kX) + cells::rom_w(0, box)) < cells::rom_w(0, box + 2);
        if (inside)
            inside = static_cast<uint16_t>(top - obj::w(obj::kY) + cells::rom_w(0, box + 4)) < cells::rom_w(0, box + 6);
        if (!inside) {
            obj::f(obj::kRunFlags) &= static_cast<uint8_t>(~0x40);
            continue;
        }
        // Set before the drawable test, so an object that is not drawn still counts as on screen
        // for the frame-change routines.
        obj::f(obj::kRunFlags) |= 0x40;
        const uint8_t flags = obj::f(obj::kDrawFlags);
        if ((flags & 0x08) == 0) continue;
        const int k = flags & 7;
        const uint32_t count = cells::w(kDrawListCounts + 2 * k);
        if (count >= kListRoom[k]) continue;  // the list is full: the object is not drawn this frame
        const uint32_t fill = cells::w(kDrawListFills + 2 * k);
        cells::set_w(kDrawLists + fill, d);
        cells::set_w(kDrawListFills + 2 * k, fill + 2);
        cells::set_w(kDrawListCounts + 2 * k, count + 1);
    }
    *reg_d = static_cast<uint16_t>(obj::kSlotEnd);
}

// Needs the reset and the sorting pass done first. The data bank is left at $7E, and X ends as the
// byte offset of the first unused entry.
void xr_emit_sprites() {
    *reg_db = cells::bank7e_db();
    emit_list(0);
    emit_list(1);
    emit_player_if(false);
    for (int k = 2; k <= 5; ++k) emit_list(k);
    emit_player_if(true);
    emit_list(6);
    emit_list(7);
    const uint32_t x = cells::w(kSpriteWriteIndex);
    // Zero means that the last word was already stored, or that nothing was drawn.
    const uint32_t partial = cells::w(kSpriteHighLeft) & 7;
    if (partial != 0) {
        const auto offset = static_cast<int8_t>(cells::b(kSpriteHighOffset));
        // Brings a part-filled word down to bit 0: after 3 entries 5 are left, and the 6 bits at
        // the top move down by 10.
        cells::set_w(kSpriteHighTable + offset, cells::w(kSpriteHighBits) >> (2 * partial));
    }
    for (uint32_t i = x; i <= kLastEntry; i += 4) cells::b(kSpriteTable + 1 + i) = 0xE1;
    *reg_x.w = static_cast<uint16_t>(x);
}

void xr_emit_sprite_group() {
    // The count lives in memory because drawing an object changes the registers.
    cells::b(kDrawListLeft) = *reg_a.b;
    uint32_t entry = kDrawLists + *reg_x.w;
    while (cells::b(kDrawListLeft) != 0) {
        *reg_d = cells::w(entry);
        emit_at_write_index();
        entry += 2;
        cells::b(kDrawListLeft) = static_cast<uint8_t>(cells::b(kDrawListLeft) - 1);
    }
}

void xr_emit_object_sprite() {
    const uint8_t flags = obj::f(obj::kDrawFlags);
    const uint8_t frame = cells::b(kFrameCounter);
    if ((flags & 0x10) != 0 && (frame & 1) != 0) return;  // blinking: drawn on even frames only
    // Cycling steps through table entries 1 to 4, eight frames each; entry 0 is for objects that
    // do not cycle. Frame 26 gives (26 >> 3) + 1 = 4.
    const uint32_t cycle = (flags & 0x20) != 0 ? ((frame & 0x1Fu) >> 3) + 1 : 0;
    // The low byte 0xFF leaves the tile number's low byte alone; the tables change only the
    // attribute byte.
    cells::set_scratch_w(kAndMask, 0xFFu | cells::rom_b(0, kCycleAndMasks + cycle) << 8);
    cells::set_scratch_w(kOrValue, static_cast<uint32_t>(cells::rom_b(0, kCycleOrValues + cycle)) << 8);
    uint32_t record = (obj::w(obj::kScript) + obj::w(obj::kFrameOffset)) & 0xFFFF;
    const uint16_t n = cells::w(record);
    const uint16_t budget = cells::w(kSpriteBudget);
    // An object is drawn whole or refused, and one needing exactly the rest is refused: with 8
    // left, 8 pieces draw nothing and 7 leave 1. Pieces later skipped as off screen have still
    // been charged.
    if (n == 0 || n >= budget) return;
    cells::set_scratch_w(kPieces, n);
    cells::set_w(kSpriteBudget, budget - n);
    record += 2;
    cells::set_scratch_w(kScreenX, obj::w(obj::kX) - cells::w(kCameraX));
    cells::set_scratch_w(kScreenY, obj::w(obj::kY) - cells::w(kCameraY));
    cells::set_scratch_w(kTileBase, obj::w(obj::kTileSlot));
    // Run flag bits 4 and 5 give the priority inverted: both clear give 3, and 0x10 gives 0x2000,
    // priority 2.
    const uint32_t priority = ((static_cast<uint32_t>(obj::f(obj::kRunFlags)) << 8) ^ 0x3000) & 0x3000;
    cells::set_scratch_w(kOrValue, cells::scratch_w(kOrValue) | priority);
    // Read before D is cleared, while D still points at the object.
    const bool mirrored = (obj::f(obj::kFacing) & 1) != 0;
    *reg_d = 0;
    if (mirrored)
        xr_emit_object_pieces_mirrored(record);
    else
        xr_emit_object_pieces(record);
}

void xr_emit_object_pieces(uint32_t record) { emit_pieces(record, false); }
void xr_emit_object_pieces_mirrored(uint32_t record) { emit_pieces(record, true); }

}  // namespace morevant
