// Graphics frame changes and the tile-transfer queue. An object's sprite
// tiles live in its tile slot (+0x29, counting 16-word tiles from VRAM word
// 0x6000); when its script reaches a frame with another graphics frame id
// (+0x25 against the loaded +0x26), the frame's tiles are queued for the
// slot: the object's graphics table (ROM bank 00 at +0x27, a word a frame id)
// names the frame's chunk list (a source address, byte count and bank; each
// further chunk after a destination step word; 0xFF where a step would begin
// ends it), and each chunk becomes a record of the queue at $7E:037C (count
// $037B), which the frame interrupt carries out.
//
// A record is 8 bytes in the queue's layout, which every writer of the queue
// and its flush share: word VRAM destination, word source address, byte
// source bank, word byte count, byte port mode (0x80). The queue holds 24
// records (the 25th would reach the object slots at $043C): a chunk that
// finds it full is not queued, and the walk of its list stops there.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kTileQueueGo = 0x037A;      // byte: the transfer request
constexpr uint32_t kTileQueueCount = 0x037B;   // byte: records queued
constexpr uint32_t kTileQueue = 0x037C;        // 8-byte records
constexpr uint32_t kTileQueueRoom = 24;
constexpr uint32_t kSourceAdjust = 0x1FC9;     // word added to the next frame's sources

// Record field offsets.
constexpr uint32_t kRecordDestination = 0, kRecordSource = 2, kRecordBank = 4, kRecordCount = 5, kRecordMode = 7;

// When +9 bit 6 (on screen) is set, xr_obj_update_animation.
void xr_obj_update_animation_if_visible();
// When +0x25 differs from +0x26: +0x26 = +0x25 and its tiles queued
// (xr_obj_start_animation); when equal, A = +0x25.
void xr_obj_update_animation();
// A = a graphics frame id: $1FC9 = 0 and the frame queued from record 8 x
// $037B, entry 2 x id (16-bit offsets).
void xr_obj_start_animation();
// A = a source-adjust offset, X: on screen and changed, +0x26 = +0x25, $1FC9 =
// the adjustment at ROM 00:$A75B + A, the frame queued with 8-bit offsets.
// X = the upload's Y.
void xr_obj_animation_event();
// A = the first record's byte offset from $037C, X = the entry offset into
// the graphics table: the frame's chunks queued. Y = the address of the
// closing 0xFF byte, A = 0x00FF.
void xr_obj_queue_tile_upload();

}  // namespace morevant
