/*
 * Builds the tile map band by band and queues tile transfers on request. For each band,
 * xr_build_bg_band writes eight rows and leaves X just past them; that end offset goes into A,
 * from which xr_patch_bg_band_row steps back to replace the first row. Scratch words carry the
 * band pointer, the edge choice and the count between steps. The finished build raises the request
 * byte that xr_queue_tile_upload consumes.
 */
#include "games/morevant/program/scenery/banded_background.h"

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint32_t kRowBytes = 64, kBandBytes = kRowBytes * kBandRows, kPatternTiles = 16;
constexpr uint32_t kBandPointer = 0x20, kBandsLeft = 0x22, kRowsLeft = 0x24, kTilesLeft = 0x26, kEdge = 0x28,
                   kEdgeTilesLeft = 0x2A;

// The mask keeps writes inside the 8 KiB from $7F:E000; a full build ends at 14 * 512 = 0x1C00,
// below the wrap.
void put_map(uint32_t offset, uint16_t word) { wr16(wram7f(kBandedMap + (offset & 0x1FFF)), word); }
uint16_t band_w(uint32_t address) { return cells::rom_w(kBandBank, address & 0xFFFF); }

}  // namespace

void xr_build_bg_band() {
    uint32_t x = *reg_x.w;
    const uint32_t y = *reg_y.w;
    cells::set_scratch_w(kRowsLeft, kBandRows);
    for (int row = 0; row < kBandRows; ++row) {
        const uint16_t p = band_w(kBandPatterns + y);
        cells::set_scratch_w(kTilesLeft, kPatternTiles);
        for (uint32_t i = 0; i < kPatternTiles; ++i, x += 2) {
            put_map(x, band_w(kBandPatterns + p + 2 * i));
            put_map(x + 0x20, kBandRightTile);
        }
        // The loop moved x over the left half only; these 32 bytes skip the right half, already
        // filled, and complete the 64-byte row.
        x += 32;
        cells::set_scratch_w(kRowsLeft, kBandRows - 1 - row);
    }
    *reg_x.w = static_cast<uint16_t>(x);
}

void xr_patch_bg_band_row() {
    // After the first band A is 0x200, and taking off kBandBytes (512) gives offset 0. Only the
    // left 16 tiles are replaced.
    const uint32_t a = *reg_a.w;
    const uint16_t q = band_w(kBandEdgeRows + cells::scratch_w(kEdge));
    cells::set_scratch_w(kEdgeTilesLeft, kPatternTiles);
    // $7F:DE00 + A: the first row of the band just written.
    for (uint32_t i = 0; i < kPatternTiles; ++i) put_map(a - kBandBytes + 2 * i, band_w(kBandPatterns + q + 2 * i));
}

void xr_build_banded_bg() {
    *reg_x.w = 0;
    cells::set_scratch_w(kBandPointer, 0);
    cells::set_scratch_w(kBandsLeft, kBands);
    cells::set_scratch_w(kEdge, 0);
    do {
        *reg_y.w = cells::scratch_w(kBandPointer);
        xr_build_bg_band();
        *reg_a.w = *reg_x.w;
        xr_patch_bg_band_row();
        // Flips between 0 and 2, so even bands take the first edge row and odd bands the second.
        cells::set_scratch_w(kEdge, cells::scratch_w(kEdge) ^ 2u);
        cells::set_scratch_w(kBandPointer, cells::scratch_w(kBandPointer) + 2u);
        cells::set_scratch_w(kBandsLeft, cells::scratch_w(kBandsLeft) - 1u);
    } while (cells::scratch_w(kBandsLeft) != 0);
    ++cells::b(kTileUploadRequest);
}

void xr_queue_tile_upload() {
    const uint8_t k = cells::b(kTileUploadRequest);
    if (k == 0) return;
    const uint8_t j = cells::b(kTileQueueCount);
    if (j + 4u > kTileQueueRoom) return;  // no room: the request waits for the next flush
    cells::b(kTileUploadRequest) = 0;
    // A source entry is 4 bytes, address word then bank word: k = 1 reads $B76D and $B76F. All
    // four records share it and differ in destination.
    const uint8_t source = static_cast<uint8_t>(4 * k);
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t record = kTileQueue + static_cast<uint8_t>(8 * (j + n));
        cells::set_w(record + kRecordDestination, 0x1000 + 0x100 * n);
        cells::set_w(record + kRecordSource, cells::rom_w(0, kBandedUploadSources + source));
        cells::set_w(record + kRecordBank, cells::rom_w(0, kBandedUploadSources + 2u + source));
        cells::set_w(record + 6, 0x8002);
    }
    cells::b(kTileQueueCount) = static_cast<uint8_t>(j + 4);
}

}  // namespace morevant
