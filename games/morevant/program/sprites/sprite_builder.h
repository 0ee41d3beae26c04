// The sprite-table builder: once a frame, after the object tasks have run,
// the visible objects become entries of the emulated sprite table ($7E:F100,
// 128 entries of x, y, tile and attribute word; the high table at $F300 with
// two bits an entry, x's bit 8 and the size). A reset before the object
// tasks; a sorting pass that tests every object against its screen box (its
// +9 bit 6 the result) and enters the drawable ones into eight draw lists;
// and an emit pass that walks the lists in a fixed order, the player between
// them, and writes each object's current animation frame as entries, within
// a budget of 128 pieces a frame, the rest of the table placed below the
// screen (y 0xE1).
//
// The draw lists are bounded: lists 0-3 take 48 entries, lists 4-7 take 20,
// and an object beyond a list's room is not entered (the lists would run into
// the counts and the free-slot stack after them). A frame record with no
// pieces is not drawn (a count of 0 would run its piece loop 65536 times).
#pragma once
#include <cstdint>

#include "games/morevant/port/video/video_state.h"

namespace morevant {

// Work-RAM cells of the builder.
constexpr uint32_t kDrawLists = 0x11B1;        // eight lists of slot addresses
constexpr uint32_t kDrawListCounts = 0x13D1;   // word a list
constexpr uint32_t kDrawListFills = 0x13E1;    // word a list: byte offset of the next entry
// The sprite table (128 entries of 4 bytes) and its high table (32 bytes):
// kSpriteTable and kSpriteHighTable, the port's cells (video_state.h).
constexpr uint32_t kSpriteWriteIndex = 0x0374; // word
constexpr uint32_t kSpriteHighOffset = 0x0376; // word, low byte used
constexpr uint32_t kSpriteHighBits = 0x0042;   // word: the high-table accumulator
constexpr uint32_t kSpriteHighLeft = 0x0044;   // word: entries before it is stored
constexpr uint32_t kSpriteBudget = 0x0344;     // word: pieces left this frame
constexpr uint32_t kDrawListLeft = 0x0378;     // byte
constexpr uint32_t kFrameReady = 0x0379;       // word cleared by the reset
constexpr uint32_t kPlayerLayer = 0x14C4;      // 0: the player after list 1, else after list 5
constexpr int kDrawListCount = 8;

// The lists' byte offsets from $7E:11B1 and their room in entries.
uint32_t draw_list_base(int k);
uint32_t draw_list_room(int k);

// Two bits of a sprite entry into the high-table accumulator $0042 from the
// top (x's bit 8, then the size); at every eighth entry ($0044 counting down
// from 8) the accumulator is stored at $F300 + $0376 (a signed byte) and
// $0376 += 2.
void xr_sprite_high_bits_push(uint32_t x_bit8, uint32_t size_bit);
// A = a sprite's 16-bit screen x: its bit 8 and the small size pushed.
void xr_sprite_high_bits_add();
// Words $0379, $0374, $0376, $0042 = 0; $0044 = 8; the high table cleared;
// byte $0344 = 0x80.
void xr_reset_sprite_builder();
// The sorting pass over slots 1-52; D is left past the last slot.
void xr_build_sprite_groups();
// The emit pass; the data bank is left at $7E.
void xr_emit_sprites();
// A = entry count, X = the list's byte offset from $7E:11B1: each entry's
// object drawn (the write index kept in $0374 between them).
void xr_emit_sprite_group();
// D = the object, X = the write index: the object drawn; X = the new write
// index; D = 0 when it drew.
void xr_emit_object_sprite();
// X = the write index, `record` the first piece record's address, the piece
// count in scratch $20: the pieces written (mirrored: from their mirrored x
// offsets, with the horizontal flip); X = the new write index, $20 ends at 0.
void xr_emit_object_pieces(uint32_t record);
void xr_emit_object_pieces_mirrored(uint32_t record);

}  // namespace morevant
