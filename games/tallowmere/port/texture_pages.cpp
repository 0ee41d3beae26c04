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

void tile_pages_convert(const uint8_t* source, int page, int end, int big, int count) {
    if (end > kTexturePages) end = kTexturePages;
    while (page < end) {
        if (page == big) {
            for (int i = 0; i < count && page + i < kTexturePages; ++i) source = page_fill(TexturePages[page + i], source, 8, 32);
            page += count;
        } else {
            source = page_fill(TexturePages[page], source, 16, 16);
            page += 1;
        }
    }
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
