// The video-memory upload requests that the frame routine serves once a
// frame: the game code prepares data or names a transfer record in ROM and
// sets a request cell; each routine here programs the DMA channel 0 images
// ($4300-$4306, game-side source addresses: console bank and address), the
// VRAM address and increment images ($2115-$2117), writes $420B = 1 and lets
// the port's transfer carry the data into the VRAM image.
//
// The graphics request records: the byte at ROM 00:$8870 + n gives an offset
// o, and the 7 bytes at $8871 + o are the VRAM word address, the source
// (address, bank) and the byte count. The mode-7 map records likewise from
// 00:$8983 / $8984.
//
// The read-back (clear request 10 or 11) reads the VRAM image into work RAM
// $7F:1000, as its transfer's direction asks; the mode-7 block write puts its
// 48 bytes into the mode-7 map (the byte tile map) through the data port.
#pragma once
#include <cstdint>

namespace morevant {

// Request cells (work RAM $7E).
constexpr uint32_t kMode7MapRequest = 0x1F30;
constexpr uint32_t kGfxRequests = 0x031E;       // two bytes
constexpr uint32_t kScrollGfxOn = 0x1A7A;
constexpr uint32_t kScrollPage = 0x15DE;
constexpr uint32_t kScrollPageSent = 0x1A79;
constexpr uint32_t kVramClearRequest = 0x1F31;
constexpr uint32_t kSpriteBlockRequest = 0x1EA8;
constexpr uint32_t kLayerRecords[3] = {0x15A2, 0x16F8, 0x184E};
// ROM bank 00 tables.
constexpr uint32_t kGfxRecordOffsets = 0x8870;
constexpr uint32_t kGfxRecords = 0x8871;
constexpr uint32_t kMode7RecordOffsets = 0x8983;
constexpr uint32_t kMode7Records = 0x8984;
constexpr uint32_t kFillSource = 0xB2D4;
constexpr uint32_t kMode7Block = 0xA317;  // 48 bytes
// The read-back's target and the sprite block's source.
constexpr uint32_t kReadBackTarget = 0x1000;    // work RAM $7F
constexpr uint32_t kReadBackBytes = 0x1C00;
constexpr uint32_t kReadBackVram = 0x7000;
constexpr uint32_t kSpriteBlockVram = 0x1800;
constexpr uint32_t kSpriteBlockBytes = 0x0800;
// The channel buffer (EmuMemory 0x1FF600) as the DMA source names it.
constexpr uint32_t kChannelBufferSource = 0x1DF600;

void xr_mode7_map_upload();
// The column and row strips of the three layer records.
void xr_scroll_strips_upload();
void xr_scroll_strips_upload_entry();
// D = a layer record: its pending strips.
void xr_layer_strips_upload();
// Requests 0 and 1.
void xr_gfx_requests();
void xr_gfx_requests_entry();
void xr_gfx_request(uint32_t n);
// $1F31: the mode-7 block (2, 3), the fills (4-9, 12, 13), the read-back
// (10, 11); the cell cleared.
void xr_vram_clear_request();
void xr_mode7_block_write();
void xr_vram_fill();
void xr_vram_readback();
void xr_scroll_gfx_upload();
void xr_sprite_block_upload();
void xr_map_buffer_upload();

}  // namespace morevant
