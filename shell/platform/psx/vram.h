// The emulated video memory of the earlier console: the part its games use for
// textures (x 320-1023, y 0-511) as 22 pages of 64 x 256 16-bit pixels, and a
// CLUT store of 2176 rows of 16 colours directly after the pages, in one static
// block. Uploads, downloads and moves by rectangle, the texture-page and CLUT
// identifiers, and the TIM reader. Rectangles are clipped to the emulated area:
// what falls outside it is neither written nor read (reads give 0).
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

constexpr int kPsxVramPages = 22;
constexpr int kPsxVramPagesPerBand = 11;
constexpr int kPsxVramLeft = 320;    // first emulated column
constexpr int kPsxVramRight = 1024;  // one past the last
constexpr int kPsxVramBottom = 512;  // one past the last line
constexpr int kPsxPageWidth = 64;
constexpr int kPsxPageHeight = 256;
constexpr uint32_t kPsxPageBytes = 0x8000;
constexpr uint32_t kPsxClutRows = 2176;  // ids 2176 and above name no row
constexpr uint32_t kPsxClutRowBytes = 32;

// The emulated frame image in EDRAM (512 x 256 16-bit pixels, 1024-byte rows).
constexpr uint32_t kPsxFrameImageOffset = 0xD0000;
constexpr int kPsxFrameImageWidth = 512;
constexpr int kPsxFrameImageHeight = 256;

// What `psx_tim_read` gives: the pixel mode and the addresses (32-bit console
// addresses) of the CLUT rectangle, CLUT data, image rectangle and image data.
struct PsxTimInfo {
    int32_t mode;
    uint32_t clut_rect;
    uint32_t clut_data;
    uint32_t image_rect;
    uint32_t image_data;
};
static_assert(sizeof(PsxTimInfo) == 20);

// The page of the emulated memory (0-21), or null for any other number.
uint16_t* psx_vram_page(int page);
// The CLUT row of an id, or null for ids of 2176 and above. Up to 15 rows past
// the last read as zero, so 16 rows from any id can be handed over whole.
uint16_t* psx_clut_row(uint32_t id);

extern "C" {

// Identifiers.
uint16_t psx_tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y);
uint16_t psx_clut_id(int32_t x, int32_t y);
// The identifier rule of the modules whose palettes live in the 32 rows
// y = 480 to 511, twenty a row: (y - 480) x 20 + x / 16. A place above row
// 480 names no palette: 0xFFFF, past the store's end.
uint16_t psx_clut_id_from_row480(int32_t x, int32_t y);

// Uploads and downloads.
int32_t psx_vram_clear();
int32_t psx_vram_load_image(const PsxRect* rect, const uint16_t* pixels);
int32_t psx_vram_load_image_alt(const PsxRect* rect, const uint16_t* pixels);  // forwards
int32_t psx_vram_load_image_flip16(const PsxRect* rect, const uint16_t* pixels);
int32_t psx_vram_store_image(const PsxRect* rect, uint16_t* pixels);
int32_t psx_vram_move_image(const PsxRect* rect, int32_t x, int32_t y);
// Only x and y of `position` are read: the frame-image corner of the area.
int32_t psx_frame_image_to_vram(const PsxRect* position, const PsxRect* rect);
// Writes the w x h piece at (x, y) of one page, reading the source at
// (source x, source y) with rows of `stride` pixels; positions outside the
// page's columns 0-63 and lines 0-255 are skipped.
int32_t psx_vram_page_write(uint16_t* page, const uint16_t* pixels, int32_t x, int32_t y, int32_t w,
                            int32_t h, int32_t source_x, int32_t source_y, int32_t stride);

uint16_t psx_load_clut256(const uint16_t* colours, int32_t x, int32_t y);
uint16_t psx_load_clut16(const uint16_t* colours, int32_t x, int32_t y);
void psx_clut_copy_opaque(uint16_t* destination, const uint16_t* colours, int32_t count);
int32_t psx_clut_move(const PsxRect* rect, int32_t x, int32_t y);
uint16_t psx_load_tpage(const uint16_t* pixels, int32_t mode, int32_t blend, int32_t x, int32_t y,
                        int32_t w, int32_t h);

// Hooks the games call after runs of uploads; no effect.
void psx_image_upload_done();
void psx_texture_upload_done();
void psx_clut_upload_done();

// TIM images, read in place. The open returns 0, or -1 for a null image or a
// CLUT block too short to hold its own header; then the remembered record is
// all zero (no addresses), not the last image's.
int32_t psx_tim_open(const void* tim);
PsxTimInfo* psx_tim_read(PsxTimInfo* info);
// 0 when a TIM of `size` bytes holds its header, its CLUT block and its image
// block with all their data; -1 otherwise. Callers that read TIMs from files
// check them with this before opening them.
int32_t psx_tim_check(const void* tim, uint32_t size);

}  // extern "C"
