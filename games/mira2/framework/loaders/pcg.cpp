/*
 * Checks a stage's packed tiles and sends them to video memory. A block stores no length, so the
 * next one is found only by unpacking the one before. pcg_sections therefore walks the blocks into
 * a throwaway buffer to find both sections; pcg_upload repeats that walk, then unpacks again
 * through the staging ring and uploads tile by tile.
 */
#include "games/mira2/framework/loaders/pcg.h"

#include <algorithm>
#include <cstring>

#include "games/mira2/framework/loaders/sld.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

uint16_t stage_staging[kStagingBlocks][64];

namespace {

// The mask wraps the index and works only while kStagingBlocks is a power of two: block 256 lands
// in 0.
uint8_t* staging_bytes(int32_t block) { return reinterpret_cast<uint8_t*>(stage_staging[block & (kStagingBlocks - 1)]); }

bool read_count(const uint8_t* file, uint32_t size, uint32_t at, int32_t* count) {
    // Testing at first keeps size - at from wrapping.
    if (at > size || size - at < 4) return false;
    std::memcpy(count, file + at, 4);
    return true;
}

// 5 becomes 8, and 8 stays 8.
uint32_t align4(uint32_t at) { return (at + 3) & ~3u; }

// The shape of a PCG file: where its sections start and how many tiles of
// each it uploads.
struct Sections {
    uint32_t small_at;
    int32_t small_tiles;  // uploaded; the first section holds small_count blocks
    int32_t small_count;
    uint32_t large_at;
    int32_t large_tiles;
};

}  // namespace

const uint8_t* sld_decode_block(const uint8_t* source, const uint8_t* end, int32_t block) {
    return sld_unpack(source, end, staging_bytes(block));
}

namespace {
// Fills s from the file's counts, checking every block it will read.
const char* pcg_sections(const uint8_t* file, uint32_t size, Sections* s) {
    const uint8_t* end = file + size;
    int32_t n16 = 0, n32 = 0;
    if (!read_count(file, size, 0, &n16)) return "the file is too short for its count of 16 x 16 tiles";
    if (n16 < 0) return "a negative count of 16 x 16 tiles";
    uint8_t block[kSldBlockBytes];
    const uint8_t* p = file + 4;
    for (int32_t k = 0; k < n16; ++k) {
        p = sld_unpack(p, end, block);
        if (!p) return "a 16 x 16 tile is damaged or the file ends inside the tiles";
    }
    // The padding may lead past the end of the file; read_count then refuses the position.
    const uint32_t large_count_at = align4(static_cast<uint32_t>(p - file));
    if (!read_count(file, size, large_count_at, &n32)) return "the file ends before its count of 32 x 32 blocks";
    if (n32 < 0 || n32 % 4 != 0) return "the count of 32 x 32 blocks is not four blocks a tile";
    // 800 blocks make 200 tiles, of which 192 are kept.
    const int32_t large_tiles = std::min(n32 / 4, kStageLargeTiles);
    p = file + large_count_at + 4;
    for (int32_t k = 0; k < 4 * large_tiles; ++k) {
        p = sld_unpack(p, end, block);
        if (!p) return "a 32 x 32 tile is damaged or the file ends inside the tiles";
    }
    *s = {4, std::min(n16, kStageSmallTiles), n16, large_count_at + 4, large_tiles};
    return nullptr;
}
}  // namespace

const char* pcg_check(const uint8_t* file, uint32_t size) {
    Sections s;
    return pcg_sections(file, size, &s);
}

void pcg_upload(const uint8_t* file, uint32_t size) {
    Sections s;
    // Every block used below has unpacked once here, so the loops do not test p for null.
    if (pcg_sections(file, size, &s) != nullptr) return;
    const uint8_t* end = file + size;
    const uint8_t* p = file + s.small_at;
    int32_t b = 0;
    for (int32_t k = 0; k < s.small_tiles; ++k) {
        p = sld_decode_block(p, end, b);
        // Four halfwords hold 16 pixels of 4 bits. Tile 300 goes to x 384 + 64 + 48 = 496, y 32.
        const PsxRect rect{static_cast<int16_t>(384 + 64 * (k / 256) + 4 * (k % 16)),
                           static_cast<int16_t>(16 * ((k / 16) % 16)), 4, 16};
        psx_vram_load_image(&rect, stage_staging[b]);
        // The small tiles go round the first 64 staging blocks only.
        b = (b + 1) % 64;
    }
    p = file + s.large_at;
    int32_t e = 0;
    for (int32_t k = 0; k < s.large_tiles; ++k) {
        // The four blocks lie side by side in staging and form one 8 x 32 halfword image. e stays
        // a multiple of 4, so a tile never straddles the ring's end.
        for (int32_t i = 0; i < 4; ++i) p = sld_decode_block(p, end, e + i);
        // Tile 75 goes to x 384 + 64 + 24 = 472, y 256 + 32 = 288.
        const PsxRect rect{static_cast<int16_t>(384 + 64 * (k / 64) + 8 * (k % 8)),
                           static_cast<int16_t>(256 + 32 * ((k / 8) % 8)), 8, 32};
        psx_vram_load_image(&rect, stage_staging[e]);
        e = (e + 4) % kStagingBlocks;
    }
}

}  // namespace mira2
