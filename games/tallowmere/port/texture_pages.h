// The 128 texture pages the renderer samples: 256 x 256 texels of 4 bits
// (128 bytes a texel row), pages 0-107 of 16 x 16 tiles (256 a page), pages
// 108-127 of 32 x 32 tiles (64 a page), filled from the two decompressed
// graphics files in tile order.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int kTexturePages = 128;
constexpr uint32_t kTexturePageBytes = 0x8000;
constexpr uint32_t kTexturePageRowBytes = 128;
constexpr int kFirstBigTilePage = 108;
constexpr int kBigTilePages = 20;

alignas(16) extern uint8_t TexturePages[kTexturePages][kTexturePageBytes];

// Fills pages `first_page` up to `end_page` - 1 from `source`: at page
// `big_first_page`, `big_page_count` pages of 32 x 32 tiles at once, every
// other page one page of 16 x 16 tiles. Reads exactly the bytes of those
// pages' tiles from `source`.
void tile_pages_convert(const uint8_t* source, int first_page, int end_page, int big_first_page, int big_page_count);

// The same with the source already in the pages' own storage (the bytes of
// page `first_page` on, in tile order): the pages are converted where they lie.
void tile_pages_convert_in_place(int first_page, int end_page, int big_first_page, int big_page_count);

// The number of source bytes tile_pages_convert reads for the same pages.
uint32_t tile_pages_source_bytes(int first_page, int end_page, int big_first_page, int big_page_count);

}  // namespace tallowmere
