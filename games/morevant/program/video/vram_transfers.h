// VRAM transfers while the display is blanked, and the map buffer: fills of
// the 2 KB map buffer at $7F:9000 (1024 tile-map words, sent by the frame
// routine while $0323 is set), the data port's preset, the uploads of the VRAM
// upload table's records through the data port with the renderer's
// tile-reconversion requests, the copy of a tile-map rectangle described at
// ROM 00:$A4BD, and the decoder of the packed map streams of ROM bank 04 into
// the map buffer.
//
// Every map-buffer write stays in the buffer: a word at an offset past 0x7FF
// (a fill's last offset or a stream's destination past the buffer) is not
// written. A record past the upload table's end uploads nothing; a record of
// 0 words or a rectangle of 0 rows moves nothing. A stream without its end
// byte stops once it has read a bank's 64 KB.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kMapBuffer = 0x9000;        // work RAM $7F
constexpr uint32_t kMapBufferBytes = 0x800;
constexpr uint32_t kMapBufferGo = 0x0323; // $7E byte
constexpr uint32_t kMapBufferVram = 0x0318;    // $7E word: VRAM word address
constexpr uint32_t kMapBufferBytesCell = 0x031A;  // $7E word: byte count
constexpr uint32_t kTilemapRects = 0xA4BD;     // ROM bank 00
constexpr uint32_t kMapStreamTable = 0xA122;   // ROM bank 04
constexpr uint8_t kMapStreamBank = 0x04;

// The renderer's three tile-reconversion requests (port_tile_reconvert_request):
// 1 the tiles from word 0x2000, 2 the background tiles at $210C's base, 3 the
// tiles from word 0x6000; they are the video layer's flags (video_state.h).
void port_tile_reconvert_request(int request);

// A = value: every word of the map buffer.
void xr_fill_map_buffer();
// A = value, X = offset of the last word: X, X - 2, ... down to 0 or 1.
void xr_fill_map_buffer_range();
// The loop of both: stores A at X, X -= 2, until X has bit 15 set.
void xr_fill_map_buffer_down();
// A = value: $2115 = 0x80, $2116/$2117 = 0, $2118/$2119 = A (no VRAM write).
void xr_vram_port_preset();
void xr_vram_port_preset_20();
// A = a record's byte offset (0-255): $2115 = 0x80, xr_vram_upload.
void xr_vram_upload_by_offset();
// A = a record number: $2115 = 0x80, $20/$21 = A, offset 7 A, xr_vram_upload.
void xr_vram_upload_by_index();
// X = a record's byte offset: its words through the data port, each raising
// the reconversion requests of its address's region; D = 0.
void xr_vram_upload();
// A = a rectangle record's byte offset: its rows of 16 words into the VRAM
// image; D = 0.
void xr_copy_tilemap_rect();
// X = a stream address in ROM bank 04.
void xr_unpack_map_stream();
// A = a byte offset into the stream table at ROM 04:$A122.
void xr_unpack_map_stream_by_index();
// Y = a stream address in ROM bank 04: the commands into the map buffer, then
// $0323 += 1.
void xr_decode_map_stream();

}  // namespace morevant
