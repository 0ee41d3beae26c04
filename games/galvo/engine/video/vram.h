// The engine's emulated video memory: the earlier console's 1024 x 512 area of
// 16-bit pixels as a page store the graphics engine samples directly, and a
// CLUT store.
//
// Page store: 32 slots of 64 x 256 pixels (32 KB each) for x 64-1023 and
// y 0-511, slot = (y / 256) * 16 + (x - 64) / 64; slots 15 and 31 are never
// addressed and columns left of x 64 have no storage. Inside a slot the
// pixels lie in the graphics engine's swizzled order for a row of 128 bytes
// (blocks of 8 pixels x 8 rows, 8 blocks to a block-row), so a slot is bound
// as a 256 x 256 4-bit or 128 x 256 8-bit swizzled texture as it stands.
//
// CLUT store: 256 slots of 16 colours for the CLUT rows y 490-505, 16 slots a
// row; a 256-colour table takes 16 consecutive slots. Stored colours carry
// bit 15 (opaque) when they are not 0; 0 stays 0 (transparent).
//
// Both stores are static data at console addresses, zero at start. These ids
// and slots are this store's own: they pass neither to nor from the shell's
// store or MIRA2's, whose geometries differ.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace galvo {

constexpr int kVramLeft = 64;      // first column with storage
constexpr int kVramRight = 1024;   // one past the last column
constexpr int kVramBottom = 512;   // one past the last line
constexpr int kPageWidth = 64;
constexpr int kPageHeight = 256;
constexpr int kPageSlotsPerBand = 16;
constexpr int kPageSlots = 32;
constexpr uint32_t kPageBytes = 0x8000;
constexpr int kClutSlots = 256;
constexpr int kClutSlotColours = 16;
constexpr int kClutFirstRow = 490;  // CLUT id 0 is (0, 490)

// Slot 0-31 of the page store, or null for any other number.
uint16_t* vram_page(int32_t slot);
// The 16 colours of CLUT slot 0-255, or null for any other id; 16 slots from
// an id are consecutive (a 256-colour table from slot id on).
uint16_t* clut_slot(int32_t id);

// The 16-bit index inside a page of the pixel at page column c, row r.
constexpr uint32_t vram_swizzle_index(uint32_t c, uint32_t r) {
    return ((c / 8) + (r / 8) * 8) * 64 + (r % 8) * 8 + (c % 8);
}

// Identifiers.
uint16_t clut_id(int32_t x, int32_t y);
uint16_t tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y);

// Uploads. Pixels are width x height 16-bit values in rows of width, read
// bytewise (low byte first), so they may lie at any address.
int32_t vram_load_image(const PsxRect* rect, const void* pixels);
void vram_load_image_band_flipped(const PsxRect* rect, const void* pixels);
// Writes the w x h piece at page column c0, row r0 of one page, reading the
// source at (source x, source y) with rows of `stride` pixels; pixels outside
// the page's 64 columns and 256 rows are skipped.
void vram_page_write(uint16_t* page, const void* pixels, int32_t c0, int32_t r0, int32_t w, int32_t h,
                     int32_t source_x, int32_t source_y, int32_t stride);
// `width` counts 4-bit texels whatever the colour mode: {x, y, width / 4,
// height} is uploaded.
uint16_t tpage_load(const void* pixels, int32_t mode, int32_t blend, int32_t x, int32_t y, int32_t width,
                    int32_t height);
uint16_t clut_load256(const void* colours, int32_t x, int32_t y);
uint16_t clut_load16(const void* colours, int32_t x, int32_t y);

// Calls the engine makes of the earlier console's drawing chip that have
// nothing to do here: the store is written at once and the engine's clears
// of areas of the picture have no effect.
int32_t draw_sync(int32_t mode);
int32_t vram_clear_rect(const PsxRect* rect, uint32_t colour);
void vram_upload_done();
void clut_upload_done();

}  // namespace galvo
