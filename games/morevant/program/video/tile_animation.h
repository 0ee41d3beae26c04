// Tile animation and the VRAM transfer queue. Four channels of 16 bytes at
// work RAM $1562, $1572, $1582, $1592 step through frame scripts of ROM bank
// 00 (the table at $BD0B: a length byte and a script word per animation;
// 3-byte frames: duration, DMA list word); each new frame asks for the upload
// of its DMA list (8-byte entries: VRAM word address, source word, bank, byte
// count, continue flag), which the frame routine performs. The queue of single
// transfers at $037C (records in ../sprites/frame_changes.h's layout, count $037B,
// request $037A) is performed whole and emptied.
//
// A DMA list whose continue flags never end stops after 8192 entries (a whole
// bank); a queue count past the queue's 24 records performs those 24.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kTileAnimChannels = 0x1562;  // work RAM $7E, 4 x 16 bytes
constexpr uint32_t kTileAnimChannelBytes = 16;
constexpr int kTileAnimChannelCount = 4;
constexpr uint32_t kTileAnimTable = 0xBD0B;     // ROM bank 00
// Channel fields.
constexpr uint32_t kAnimActive = 0, kAnimIndex = 1, kAnimLength = 2, kAnimFrame = 3, kAnimUpload = 4,
                   kAnimFramesLeft = 5, kAnimScript = 6, kAnimList = 8, kAnimStarted = 12;

// Steps the four channels (the play frame, once a frame); D kept.
void xr_tile_anim_frame();
// D = a channel: its script from its animation index.
void xr_tile_anim_start();
// X = a channel's offset (0, 16, 32, 48): its current DMA list performed.
void xr_tile_anim_upload();
// The queue performed and emptied (the frame routine, while $0379 is set).
void xr_vram_queue_flush();

}  // namespace morevant
