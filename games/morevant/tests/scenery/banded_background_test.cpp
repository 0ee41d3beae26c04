// The banded background: fourteen bands of eight rows from their patterns,
// the first row of each the edge row by turns (0, 2, 0, ...), the right half
// of every row tile 132 whatever the ROM holds; the upload request becomes
// four queue records of one source (request k reads $B769 + 4k), or waits
// while the queue has no room for four.
#include <gtest/gtest.h>

#include "games/morevant/program/scenery/banded_background.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class BandedBackgroundTest : public RuntimeTest {
protected:
    // Band b's pattern at offset 0x100 + 0x20 b, tile i = 0x100 b + i; the
    // edge rows at 0x400 (tiles 0xE00 + i) and 0x420 (0xF00 + i).
    static void band_rom() {
        for (uint32_t b = 0; b < kBands; ++b) {
            rom_word(kBandBank, kBandPatterns + 2 * b, 0x100 + 0x20 * b);
            for (uint32_t i = 0; i < 16; ++i)
                rom_word(kBandBank, kBandPatterns + 0x100 + 0x20 * b + 2 * i, 0x100 * b + i);
        }
        rom_words(kBandBank, kBandEdgeRows, {0x400, 0x420});
        for (uint32_t i = 0; i < 16; ++i) {
            rom_word(kBandBank, kBandPatterns + 0x400 + 2 * i, 0xE00 + i);
            rom_word(kBandBank, kBandPatterns + 0x420 + 2 * i, 0xF00 + i);
        }
    }
    static uint16_t tile(uint32_t row, uint32_t column) { return rd16(wram7f(kBandedMap + 64 * row + 2 * column)); }
};

TEST_F(BandedBackgroundTest, FourteenBandsWithAlternatingEdgeRowsAndARightHalfOfTile132) {
    band_rom();
    rom_word(kBandBank, kBandPatterns + 0x100 + 0x20 * 3 + 2 * 15, 0x1234);  // ROM beyond column 15 is not read
    wr16(wram7f(0xFC00), 0x5555);
    xr_build_banded_bg();
    for (uint32_t row = 0; row < 112; ++row) {
        const uint32_t b = row / 8;
        for (uint32_t column = 16; column < 32; ++column) ASSERT_EQ(tile(row, column), kBandRightTile) << row;
        for (uint32_t column = 0; column < 16; ++column) {
            const uint16_t want = row % 8 != 0 ? (b == 3 && column == 15 ? 0x1234 : 0x100 * b + column)
                                  : b % 2 == 0 ? 0xE00 + column
                                               : 0xF00 + column;
            ASSERT_EQ(tile(row, column), want) << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(rd16(wram7f(0xFC00)), 0x5555) << "nothing past the 112 rows";
    EXPECT_EQ(cells::b(kTileUploadRequest), 1);
    EXPECT_EQ(*reg_x.w, 112 * 64);
}

TEST_F(BandedBackgroundTest, ARequestBecomesFourRecordsOfItsSource) {
    rom_words(0, kBandedUploadSources + 4, {0xA000, 0x407F});  // request 1 at $B76D
    cells::b(kTileUploadRequest) = 1;
    cells::b(kTileQueueCount) = 2;
    xr_queue_tile_upload();
    EXPECT_EQ(cells::b(kTileUploadRequest), 0);
    EXPECT_EQ(cells::b(kTileQueueCount), 6);
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t r = kTileQueue + 8 * (2 + n);
        EXPECT_EQ(ram_bytes(r, 8), (std::vector<uint8_t>{0x00, static_cast<uint8_t>(0x10 + n), 0x00, 0xA0, 0x7F,
                                                         0x40, 0x02, 0x80}))
            << n;
    }
    EXPECT_EQ(cells::b(kTileQueueGo), 0) << "the queue's flag is not raised here";
    xr_queue_tile_upload();
    EXPECT_EQ(cells::b(kTileQueueCount), 6) << "no request, nothing";
}

TEST_F(BandedBackgroundTest, ARequestWaitsWhileTheQueueHasNoRoomForFour) {
    cells::b(kTileUploadRequest) = 1;
    cells::b(kTileQueueCount) = 21;
    cells::b(obj::slot(0)) = 0x5A;
    xr_queue_tile_upload();
    EXPECT_EQ(cells::b(kTileUploadRequest), 1);
    EXPECT_EQ(cells::b(kTileQueueCount), 21);
    EXPECT_EQ(cells::b(obj::slot(0)), 0x5A);
    cells::b(kTileQueueCount) = 20;
    xr_queue_tile_upload();
    EXPECT_EQ(cells::b(kTileQueueCount), 24);
    EXPECT_EQ(cells::b(obj::slot(0)), 0x5A) << "the 24th record ends before the player's slot";
}

}  // namespace
}  // namespace morevant::test
