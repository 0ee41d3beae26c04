// The VRAM image's data port, the general DMA with its dirty marks and the
// page map of its sources, and the fixed-purpose transfers: every write stays
// inside the 64 KB image, every source read inside EmuMemory.
#include <gtest/gtest.h>

#include "games/morevant/tests/video/video_fixture.h"

#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"

namespace {

using namespace morevant;

// Drives the VRAM image through its emulated registers and reads the result back from the image,
// the address and the dirty masks. A transfer test sets up its address and source first, plus the
// increment mode in $2115 where the port is used, then runs one transfer. The base fixture clears
// the cells around every test, so a word still 0 was not written, or was written as 0. VRAM
// addresses count words, except in the text transfer, and may run past 0x7FFF while the write
// itself wraps.
class VramDmaTest : public morevant_test::VideoCellsTest {
protected:
    // Channel 0 set for a transfer of `bytes` from the 24-bit `source`.
    static void channel0(uint32_t source, uint32_t bytes, uint8_t control = 0x01) {
        *dma_reg(0x4300) = control;
        *dma_reg(0x4301) = ppu_bbus_byte(0x2118);
        wr24(dma_reg(0x4302), source);
        wr16(dma_reg(0x4305), bytes);
    }
};

TEST_F(VramDmaTest, TheDataPortAdvancesByTheIncrementMode) {
    struct Case {
        uint8_t mode;
        uint16_t from, next;
    };
    // The step is 1, 0x20, 0x40 or 0x80 by the low two bits, so 0x1234 in mode 0x83 goes to
    // 0x12B4; 0x87 and 0x0F leave the address alone. The mode 3 case must stay last, because the
    // write after the loop continues from its 0x8070.
    const Case cases[] = {
        {0x80, 0x1234, 0x1235}, {0x81, 0x1234, 0x1254}, {0x82, 0x1234, 0x1274}, {0x83, 0x1234, 0x12B4},
        {0x87, 0x1234, 0x1234}, {0x0F, 0x1234, 0x1234}, {0x03, 0x7FF0, 0x8070},
    };
    for (const Case& c : cases) {
        *ppu_reg(0x2115) = c.mode;
        vram_address_set(c.from);
        vram_data_set(0xBEEF);
        vram_data_write();
        EXPECT_EQ(vram_address(), c.next) << "mode " << int(c.mode);
        EXPECT_EQ(vram_word(c.from), 0xBEEF);
    }
    // After $7FF0 in mode 3 the next write lands at $0070 (modulo 0x8000 words).
    vram_data_set(0x5151);
    vram_data_write();
    EXPECT_EQ(vram_word(0x0070), 0x5151);
}

TEST_F(VramDmaTest, ColumnModesStepByEightAndMoveOnWithTheCounter) {
    *ppu_reg(0x2115) = 0x04;
    vram_address_set(0);
    std::vector<uint16_t> at;
    for (int i = 0; i < 7; ++i) {
        at.push_back(vram_address());
        vram_data_write();
    }
    // These are the addresses before each write. Seven steps of 8 cross the 32-word boundary once,
    // which is why the counter ends at 1.
    EXPECT_EQ(at, (std::vector<uint16_t>{0, 8, 16, 24, 32, 40, 48}));
    EXPECT_EQ(vram_block_counter, 1);
    // Mode 5 starting inside a column of 64: it moves on at 64.
    *ppu_reg(0x2115) = 0x05;
    vram_block_counter = 0;
    vram_address_set(60);
    vram_data_write();
    // A plain step of 8 would give 68; the address stops at the boundary instead.
    EXPECT_EQ(vram_address(), 64);
    EXPECT_EQ(vram_block_counter, 1);
}

TEST_F(VramDmaTest, ADmaWritesThroughThePortAndMarksEachBlock) {
    uint8_t* source = wram7f(0x2000);
    for (int i = 0; i < 0x300; ++i) wr16(source + 2 * i, static_cast<uint32_t>(0x4000 + i));
    *ppu_reg(0x2115) = 0x80;
    vram_address_set(0x51F0);
    channel0(0x7F2000, 2 * 0x120);
    dma_to_vram(1);
    EXPECT_EQ(vram_word(0x51F0), 0x4000);
    EXPECT_EQ(vram_word(0x530F), 0x411F);
    EXPECT_EQ(vram_address(), 0x5310);
    // The high nibble of the word address picks the mask and the next nibble the bit: 0x51F0 to
    // 0x530F touches bits 1, 2 and 3 of mask 5.
    EXPECT_EQ(vram_dirty_mask[5], (1u << 1) | (1u << 2) | (1u << 3)) << "blocks $5100, $5200, $5300";
    for (int m : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(vram_dirty_mask[m], 0) << m;
}

TEST_F(VramDmaTest, AByteCountOf0Writes32768WordsAndAFixedSourceRepeatsItsWord) {
    wr16(wram7e(0x0100), 0xA5A5);
    wr16(wram7e(0x0102), 0x1111);
    *ppu_reg(0x2115) = 0x80;
    vram_address_set(0x10);
    // Control bit 3 holds the source still, so both words are 0xA5A5 and the 0x1111 behind it is
    // never read.
    channel0(0x7E0100, 4, 0x09);
    dma_to_vram(1);
    EXPECT_EQ(vram_word(0x10), 0xA5A5);
    EXPECT_EQ(vram_word(0x11), 0xA5A5);
    EXPECT_EQ(vram_word(0x12), 0);

    vram_address_set(0);
    channel0(0x7E0100, 0, 0x09);
    dma_to_vram(1);
    EXPECT_EQ(vram_address(), 0x8000) << "32768 words";
    for (int m = 0; m < 8; ++m) EXPECT_EQ(vram_dirty_mask[m], 0xFFFF) << m;
}

TEST_F(VramDmaTest, SourcesGoThroughThePageMap) {
    struct Case {
        uint32_t source24;
        uint32_t offset;
    };
    // The upper half of bank 0 drops 0x8000, while bank $1F lies 0x8000 after $1E: 0x8000 + 0x9000
    // = 0x11000. Low addresses in banks 0 and 3 reach work RAM, but $15:0100 stays in its own
    // page.
    const Case cases[] = {
        {0x7E1234, kWram7E + 0x1234},  {0x7FA000, kWram7F + 0xA000},  {0x7F1000, kWram7F + 0x1000},
        {0x1E8000, kRomImage + 0x8000}, {0x1F9000, kRomImage + 0x11000}, {0x008873, kRomImage + 0x0873},
        {0x000200, kWram7E + 0x0200},  {0x030400, kWram7E + 0x0400},  {0x158000, kPageBase + 0x15 * 0x8000 + 0x8000},
        {0x150100, kPageBase + 0x15 * 0x8000 + 0x0100},
    };
    for (const Case& c : cases) EXPECT_EQ(map_long_address(c.source24), c.offset) << std::hex << c.source24;
}

// A bank byte that no page of the block answers (any bank past $8F here)
// reads 0 and writes only the image: the fault of an unchecked page.
TEST_F(VramDmaTest, ASourceBankPastTheBlockReadsZero) {
    ASSERT_EQ(emu_at(map_long_address(0xC08000)), nullptr);
    *ppu_reg(0x2115) = 0x80;
    // A nonzero word beforehand tells a written 0 from a skipped write.
    vram_put_word(0x100, 0x7777);
    vram_address_set(0x100);
    channel0(0xC08000, 64);
    dma_to_vram(1);
    EXPECT_EQ(vram_word(0x100), 0);
    EXPECT_EQ(vram_address(), 0x120);
}

TEST_F(VramDmaTest, TheTextTransferTakes32OfEvery128BytesAndWrapsInsideTheImage) {
    uint8_t* source = wram7e(0x3000);
    for (int i = 0; i < 256; ++i) source[i] = static_cast<uint8_t>(i);
    wr24(dma_reg(0x4302), 0x7E3000);
    // One word is written per source byte, so 40 goes past the first 32 and reaches the group that
    // starts at byte 128.
    wr16(dma_reg(0x4305), 40);
    vram_address_set(0xFFFE);  // a byte offset: the last word of the image
    dma_text_bytes();
    uint8_t* image = vram_image();
    EXPECT_EQ(rd16(image + 0xFFFE), static_cast<uint16_t>(0 - 64));
    EXPECT_EQ(rd16(image + 0), static_cast<uint16_t>(1 - 64)) << "word 1 wraps to the image's start";
    // Each word is its byte less 64 in 16 bits, here 31 - 64 = 0xFFDF. Byte 128 counts as unsigned
    // and gives 64.
    EXPECT_EQ(rd16(image + 2 * 30), 31 - 64 + 0x10000);
    EXPECT_EQ(rd16(image + 2 * 31), 128 - 64) << "word 32 takes byte 128";
    EXPECT_EQ(vram_address(), 0xFFFE) << "the address is not advanced";
}

TEST_F(VramDmaTest, TheBlockFrom7FAdvancesTheAddressAndWraps) {
    wr16(wram7f(0x9000), 0x1111);
    wr16(wram7f(0x9002), 0x2222);
    // The byte count is taken from $7E:031A, not from channel 0; 4 bytes make two words.
    wr16(wram7e(0x031A), 4);
    vram_address_set(0x7FFF);
    dma_block_from_7f();
    EXPECT_EQ(vram_word(0x7FFF), 0x1111);
    EXPECT_EQ(vram_word(0x0000), 0x2222);
    EXPECT_EQ(vram_address(), 0x8001);
}

TEST_F(VramDmaTest, TheTableEntryWritesWithoutDirtyMarksAndSetsTheRefreshFlags) {
    // The argument is a byte offset into the table, so 5 selects the second five-byte entry: a
    // 24-bit source, then a byte count.
    uint8_t* entry = rom_ptr(0, 0x8873 + 5, 5);
    wr24(entry, 0x7E0500);
    wr16(entry + 3, 6);
    for (int i = 0; i < 3; ++i) wr16(wram7e(0x0500 + 2 * i), static_cast<uint32_t>(0xC000 + i));
    // Three words from 0x5FFF straddle 0x6000, so one transfer has to raise both refresh flags.
    vram_address_set(0x5FFF);
    dma_table_entry(5);
    EXPECT_EQ(vram_word(0x5FFF), 0xC000);
    EXPECT_EQ(vram_word(0x6001), 0xC002);
    EXPECT_EQ(vram_address(), 0x6002);
    EXPECT_EQ(video.bg3_refresh_flag, 1);
    EXPECT_EQ(video.area6000_refresh_flag, 1);
    EXPECT_EQ(vram_dirty_mask[5], 0);
}

TEST_F(VramDmaTest, TheLabelTilesAreResetAndSwappedOncePerSet) {
    swap_label_tiles(0, true);
    EXPECT_EQ(vram_word(0x1157), 0xA3);
    EXPECT_EQ(vram_word(0x1177), 0xA6);
    EXPECT_EQ(vram_word(0x1000), 0);
    // Only every other word is filled, leaving zeros between them to show that the swap replaces
    // nonzero words alone.
    for (uint32_t w = 0x10D2; w < 0x10D2 + 40; w += 2) vram_put_word(w, 0x55);
    swap_label_tiles(3, false);  // set 1
    EXPECT_EQ(vram_word(0x10D2), 0xA8);
    EXPECT_EQ(vram_word(0x10D3), 0) << "zero words are passed over";
    EXPECT_EQ(vram_word(0x10D4), 0xBA);
    // Putting the marker back would expose a second write, which would turn it into 0xA8 again.
    // Arguments 3 and 1 choose the same set.
    vram_put_word(0x10D2, 0x55);
    swap_label_tiles(1, false);
    EXPECT_EQ(vram_word(0x10D2), 0x55) << "the set chosen last is not written again";
}

}  // namespace
