// VRAM transfers and the map buffer: the fills (exactly the buffer, the ranges
// down to 0 or 1, nothing past it), the data port's preset, the upload
// table's records through the data port with the renderer's reconversion
// requests by region (an upload across word 0x3FFF / 0x4000 asks for the
// reconversions), the tile-map rectangles, and the packed map streams into
// the buffer with the transfer request raised.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace morevant::test {
namespace {

class VramTransfersTest : public morevant_test::VideoCellsTest {
protected:
    void SetUp() override {
        VideoCellsTest::SetUp();
        init_constant_tables();
    }
    static uint16_t map_word(uint32_t offset) { return rd16(wram7f(kMapBuffer + offset)); }
    static void requests(bool r1, bool r2, bool r3, const char* what) {
        EXPECT_EQ(video.char_area_flag, r1) << what;
        EXPECT_EQ(video.bg3_refresh_flag, r2) << what;
        EXPECT_EQ(video.area6000_refresh_flag, r3) << what;
    }
    static void clear_requests() { video.char_area_flag = video.bg3_refresh_flag = video.area6000_refresh_flag = 0; }
    // Record 0 of the built upload table: source $7F:0000, VRAM word address,
    // word count.
    static void upload_record0(uint16_t vram, uint16_t words) {
        uint8_t* r = transfer_descriptor_tables + kVramUploadTableAt;
        wr24(r, long_address_of_offset(kWram7F));
        wr16(r + 3, vram);
        wr16(r + 5, words);
    }
};

TEST_F(VramTransfersTest, FillsCoverTheBufferOrTheirRangeDownToItsStart) {
    std::memset(wram7f(0x8FF0), 0x77, 0x820);
    *reg_a.w = 0x1234;
    xr_fill_map_buffer();
    for (uint32_t o = 0; o < kMapBufferBytes; o += 2) ASSERT_EQ(map_word(o), 0x1234) << o;
    EXPECT_EQ(rd16(wram7f(0x8FFE)), 0x7777);
    EXPECT_EQ(rd16(wram7f(0x9800)), 0x7777);
    EXPECT_EQ(*reg_x.w, 0xFFFE);

    struct Case {
        uint16_t last;
        std::vector<uint16_t> written;  // offsets
    };
    const Case cases[] = {{0, {0}}, {5, {5, 3, 1}}, {6, {6, 4, 2, 0}}};
    for (const Case& c : cases) {
        *reg_a.w = 0;
        xr_fill_map_buffer();
        *reg_a.w = 0xABCD;
        *reg_x.w = c.last;
        xr_fill_map_buffer_range();
        for (uint32_t o = 0; o < 16; ++o) {
            bool at_word = false;
            for (uint16_t w : c.written) at_word = at_word || o == w || o == w + 1u;
            EXPECT_EQ(*wram7f(kMapBuffer + o), at_word ? (o % 2 == c.last % 2 ? 0xCD : 0xAB) : 0)
                << "last " << c.last << " byte " << o;
        }
    }
    // A last offset past the buffer writes the buffer and nothing after it.
    *reg_a.w = 0x0F0F;
    *reg_x.w = 0x7FFE;
    xr_fill_map_buffer_range();
    EXPECT_EQ(map_word(0x7FE), 0x0F0F);
    EXPECT_EQ(rd16(wram7f(0x9800)), 0x7777);
    for (uint32_t a = 0x9800; a < 0x10000; a += 0x100) ASSERT_EQ(*wram7f(a), a < 0x9810 ? 0x77 : 0) << a;
    EXPECT_EQ(*wram7f(0x0FFE), 0) << "nothing wraps into the bank's start";
}

TEST_F(VramTransfersTest, ThePresetSetsThePortsImagesOnly) {
    vram_address_set(0x1234);
    *reg_a.w = 0xBEEF;
    xr_vram_port_preset();
    EXPECT_EQ(*ppu_reg(0x2115), 0x80);
    EXPECT_EQ(vram_address(), 0);
    EXPECT_EQ(vram_data(), 0xBEEF);
    xr_vram_port_preset_20();
    EXPECT_EQ(vram_data(), 0x0020);
    EXPECT_EQ(vram_word(0), 0) << "the VRAM image is not written";
}

// Our records: record n moves 0x1000 words from $7F:2000 (n mod 8) to VRAM
// 0x1000 (n mod 8) (but for the title's and the opening's). By number 37 is
// the record at offset 259; by offset 0xBD record 27; a number past the table
// uploads nothing.
TEST_F(VramTransfersTest, UploadsCopyTheirRecordsWordsThroughTheDataPort) {
    for (uint32_t i = 0; i < 0x10000; i += 2) wr16(wram7f(i), i / 2 ^ 0x5A5A);
    *reg_d = 0x0581;
    *reg_a.w = 37;
    xr_vram_upload_by_index();
    EXPECT_EQ(*reg_d, 0);
    for (uint32_t i = 0; i < 0x1000; ++i) ASSERT_EQ(vram_word(0x5000 + i), (0xA000 / 2 + i) ^ 0x5A5A) << i;
    EXPECT_EQ(vram_word(0x6000), 0);
    EXPECT_EQ(vram_address(), 0x6000);
    EXPECT_EQ(*ppu_reg(0x2115), 0x80);

    *reg_a.w = 0xBD;
    xr_vram_upload_by_offset();
    EXPECT_EQ(vram_word(0x3000), (0x6000 / 2) ^ 0x5A5A);

    std::memset(vram_image(), 0, kVramImageBytes);
    for (uint32_t n : {48u, 300u}) {
        *reg_a.w = static_cast<uint16_t>(n);
        xr_vram_upload_by_index();
    }
    upload_record0(0x2000, 0);
    *reg_a.w = 0;
    xr_vram_upload_by_offset();
    for (uint32_t w = 0; w < kVramWords; w += 0x100) ASSERT_EQ(vram_word(w), 0) << "word " << w;
}

// The reconversion requests by the high nibble of each word's address: 2-3
// request 1, 4-5 requests 1 and 2, 6-7 request 3, the others none.
TEST_F(VramTransfersTest, AnUploadRaisesTheReconversionsOfTheRegionsItWrites) {
    struct Case {
        uint16_t vram, words;
        bool r1, r2, r3;
    };
    const Case cases[] = {
        {0x1F00, 0x100, false, false, false}, {0x3FFF, 1, true, false, false}, {0x3FFF, 2, true, true, false},
        {0x5FFF, 2, true, true, true},        {0x6000, 16, false, false, true}, {0x7FF8, 16, false, false, true},
        {0x8000, 16, false, false, false},    {0x2000, 1, true, false, false},
    };
    for (const Case& c : cases) {
        clear_requests();
        upload_record0(c.vram, c.words);
        *reg_x.w = 0;
        xr_vram_upload();
        requests(c.r1, c.r2, c.r3, "");
        EXPECT_EQ(vram_block_counter, 0);
    }
}

// A rectangle record: rows of 16 words into the VRAM image 32 words apart,
// from a work-RAM source through the page map; no reconversion.
TEST_F(VramTransfersTest, ARectangleCopiesRowsOfSixteenWordsIntoTheImage) {
    const uint8_t record[7] = {0x10, 0x08, 0x00, 0x90, 0x7F, 3, 0};  // row 0x0810, $7F:9000, 3 rows
    for (int i = 0; i < 7; ++i) *rom_ptr(0, kTilemapRects + 14 + i) = record[i];
    for (uint32_t i = 0; i < 64; ++i) wr16(wram7f(0x9000 + 2 * i), 0x0300 + i);
    *reg_a.w = 14;
    *reg_d = 0x0581;
    xr_copy_tilemap_rect();
    EXPECT_EQ(*reg_d, 0);
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t i = 0; i < 20; ++i)
            EXPECT_EQ(vram_word(0x0810 + 0x20 * r + i), r < 3 && i < 16 ? 0x0300 + 16 * r + i : 0) << r << ", " << i;
    EXPECT_EQ(vram_address(), 0x0810 + 0x40 + 16);
    requests(false, false, false, "tile maps ask for no conversion");
    for (uint16_t m : vram_dirty_mask) EXPECT_EQ(m, 0);

    *rom_ptr(0, kTilemapRects + 14 + 5) = 0;  // no rows
    std::memset(vram_image(), 0, kVramImageBytes);
    xr_copy_tilemap_rect();
    EXPECT_EQ(vram_word(0x0810), 0);
}

// Stream commands: 0x45 a word five times (5 bytes), 0x05 five words (13
// bytes), a count of 0 256 words; the end byte raises $0323.
TEST_F(VramTransfersTest, MapStreamsLandInTheBufferAndAskForItsTransfer) {
    const std::vector<uint8_t> stream = {0x45, 0x40, 0x00, 0x11, 0x22,                                     // 5 bytes
                                         0x05, 0x60, 0x00, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0,                    // 13 bytes
                                         0xC0, 0x00, 0x02, 0x20, 0x00,                                     // 256 words
                                         0x00};
    for (size_t i = 0; i < stream.size(); ++i) *rom_ptr(4, 0xB000 + static_cast<uint32_t>(i)) = stream[i];
    wr16(rom_ptr(4, kMapStreamTable + 6, 2), 0xB000);
    cells::b(kMapBufferGo) = 2;
    *reg_a.w = 6;
    xr_unpack_map_stream_by_index();
    for (uint32_t o = 0x40; o < 0x4A; o += 2) EXPECT_EQ(map_word(o), 0x2211) << o;
    EXPECT_EQ(map_word(0x4A), 0);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(map_word(0x60 + 2 * i), i + 1);
    for (uint32_t o = 0x200; o < 0x400; o += 2) ASSERT_EQ(map_word(o), 0x0020) << o;
    EXPECT_EQ(map_word(0x400), 0);
    EXPECT_EQ(*reg_y.w, 0xB000 + stream.size());
    EXPECT_EQ(cells::b(kMapBufferGo), 3);

    // An empty stream changes no word but still asks.
    *rom_ptr(4, 0xB100) = 0;
    *reg_x.w = 0xB100;
    xr_unpack_map_stream();
    EXPECT_EQ(map_word(0x40), 0x2211);
    EXPECT_EQ(cells::b(kMapBufferGo), 4);
}

// A destination past the buffer writes nothing outside it; a stream without
// its end byte stops after a bank's bytes.
TEST_F(VramTransfersTest, AStreamWritesNothingPastTheBufferAndEnds) {
    const std::vector<uint8_t> stream = {0x42, 0xFE, 0x07, 0x99, 0x99,   // 0x7FE: the last word, then past it
                                         0x40, 0xFE, 0xFF, 0x88, 0x88,   // 256 words from 0xFFFE: 0 on
                                         0x00};
    for (size_t i = 0; i < stream.size(); ++i) *rom_ptr(4, 0xB200 + static_cast<uint32_t>(i)) = stream[i];
    std::vector<uint8_t> bank(wram7f(0), wram7f(0) + kWramBankBytes);
    *reg_y.w = 0xB200;
    xr_decode_map_stream();
    bank[0x97FE] = bank[0x97FF] = 0x99;
    std::memset(bank.data() + 0x9000, 0x88, 2 * 255);  // the offset wraps to the buffer's start
    EXPECT_EQ(0, std::memcmp(bank.data(), wram7f(0), kWramBankBytes)) << "the buffer's words alone changed";

    // Bank 04 from $0000 to $FFFF without a 0 byte: commands of one word at
    // 0x4141, past the buffer.
    for (uint32_t a = 0; a < 0x10000; ++a) *emu_at(paged_offset(4, a, 0)) = 0x41;
    *reg_y.w = 0;
    xr_decode_map_stream();
    EXPECT_EQ(cells::b(kMapBufferGo), 2);
    EXPECT_EQ(0, std::memcmp(bank.data(), wram7f(0), kWramBankBytes));
}

}  // namespace
}  // namespace morevant::test
