#include "games/tallowmere/port/texture_pages.h"

#include <cstring>

namespace tallowmere {

alignas(16) uint8_t TexturePages[kTexturePages][kTexturePageBytes];

namespace {

// Copies one page's tiles, `tiles` across and down, each `size` texels square.
const uint8_t* page_fill(uint8_t* page, const uint8_t* source, int tiles, int size) {
    const uint32_t tile_row_bytes = static_cast<uint32_t>(size) / 2;
    for (int ty = 0; ty < tiles; ++ty) {
        for (int tx = 0; tx < tiles; ++tx) {
            for (int y = 0; y < size; ++y) {
                std::memcpy(page + (ty * size + y) * kTexturePageRowBytes + tx * tile_row_bytes, source, tile_row_bytes);
                source += tile_row_bytes;
            }
        }
    }
    return source;
}

}  // namespace

namespace {

// Calls fill(page, tiles, size) for pages `page` up to `end` - 1 in order:
// the `count` pages from `big` on of 32 x 32 tiles, the others of 16 x 16.
template <typename Fill>
void pages_each(int page, int end, int big, int count, Fill fill) {
    if (end > kTexturePages) end = kTexturePages;
    while (page < end) {
        if (page == big) {
            for (int i = 0; i < count && page + i < kTexturePages; ++i) fill(page + i, 8, 32);
            page += count;
        } else {
            fill(page, 16, 16);
            page += 1;
        }
    }
}

}  // namespace

void tile_pages_convert(const uint8_t* source, int page, int end, int big, int count) {
    pages_each(page, end, big, count, [&](int p, int tiles, int size) { source = page_fill(TexturePages[p], source, tiles, size); });
}

void tile_pages_convert_in_place(int page, int end, int big, int count) {
    // Each page's tiles are exactly the page's own 32 KB of the source, so a
    // page at a time is copied out and filled back.
    static uint8_t tiles_of_page[kTexturePageBytes];
    pages_each(page, end, big, count, [&](int p, int tiles, int size) {
        std::memcpy(tiles_of_page, TexturePages[p], kTexturePageBytes);
        page_fill(TexturePages[p], tiles_of_page, tiles, size);
    });
}

uint32_t tile_pages_source_bytes(int page, int end, int big, int count) {
    uint32_t bytes = 0;
    while (page < end) {
        bytes += page == big ? static_cast<uint32_t>(count) * kTexturePageBytes : kTexturePageBytes;
        page += page == big ? count : 1;
    }
    return bytes;
}

}  // namespace tallowmere
