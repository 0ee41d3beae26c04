// The upload requests the frame routine serves: the layer records' column and
// row strips, the graphics requests by their number's form, the scroll pages,
// the clear requests (fills, the read-back into work RAM, the mode-7 block
// into the byte map), the sprite block while its cell stays set, the map
// buffer and the mode-7 map.
#include <gtest/gtest.h>

#include <cstring>

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/byte_tilemap.h"
#include "games/morevant/program/video/upload_requests.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace morevant::test {
namespace {

class UploadRequestsTest : public morevant_test::VideoCellsTest {
protected:
    // Graphics record n at offset o = 0x80 + 7 (n mod 16): VRAM `vram`, source
    // $01:$8000 + 0x100 n, `bytes`; ROM bank 01 word i = 0x4000 + i.
    static void gfx_record(uint32_t n, uint16_t vram, uint16_t bytes) {
        const uint32_t o = 0x80 + 7 * (n % 16);
        *rom_ptr(0, kGfxRecordOffsets + n) = static_cast<uint8_t>(o);
        wr16(rom_ptr(0, kGfxRecords + o, 2), vram);
        wr24(rom_ptr(0, kGfxRecords + o + 2, 3), 0x018000 + 0x100 * n);
        wr16(rom_ptr(0, kGfxRecords + o + 5, 2), bytes);
    }
    static void bank1_words() {
        for (uint32_t i = 0; i < 0x4000; ++i) wr16(rom_ptr(1, 0x8000 + 2 * i, 2), 0x4000 + i);
    }
};

// +0x50 = 1: one 32-word column (stride 32); 2 or more: two, the second at
// the address XOR 0x800; rows likewise at XOR 0x400, stride 1.
TEST_F(UploadRequestsTest, LayerRecordsSendOneOrTwoStripsOfEachKind) {
    const uint32_t d = kLayerRecords[1];
    for (uint32_t i = 0; i < 32; ++i) {
        cells::set_w(d + 0x53 + 2 * i, 0x1100 + i);
        cells::set_w(d + 0x93 + 2 * i, 0x2200 + i);
        cells::set_w(d + 0xD6 + 2 * i, 0x3300 + i);
        cells::set_w(d + 0x116 + 2 * i, 0x4400 + i);
    }
    for (uint8_t count : {1, 2, 7}) {
        SCOPED_TRACE(testing::Message() << "strips " << int(count));
        std::memset(vram_image(), 0, kVramImageBytes);
        cells::b(d + 0x50) = count;
        cells::set_w(d + 0x51, 0x0404);
        cells::b(d + 0xD3) = count;
        cells::set_w(d + 0xD4, 0x1300);
        *reg_d = 0x0581;
        xr_scroll_strips_upload();
        EXPECT_EQ(*reg_d, 0x0581);
        EXPECT_EQ(cells::b(d + 0x50), 0);
        EXPECT_EQ(cells::b(d + 0xD3), 0);
        for (uint32_t i = 0; i < 32; ++i) {
            ASSERT_EQ(vram_word(0x0404 + 32 * i), 0x1100 + i);
            ASSERT_EQ(vram_word((0x0404 ^ 0x800) + 32 * i), count == 1 ? 0 : 0x2200 + i);
            ASSERT_EQ(vram_word(0x1300 + i), 0x3300 + i);
            ASSERT_EQ(vram_word((0x1300 ^ 0x400) + i), count == 1 ? 0 : 0x4400 + i);
        }
    }
}

// A request below 0x80 sends words; 0x94 and 0x80-0x89 a repeated word; 0x8A
// and up (but 0x94) the high bytes' mode. The cell is cleared.
TEST_F(UploadRequestsTest, GraphicsRequestsPickTheirModeByTheirNumber) {
    bank1_words();
    struct Case {
        uint8_t r;
        uint8_t mode, reg;
        bool repeated;
    };
    const Case cases[] = {{0x05, 1, 0x18, false}, {0x94, 9, 0x18, true},  {0x89, 9, 0x18, true},
                          {0x8A, 0, 0x19, false}, {0xFF, 0, 0x19, false}, {0x80, 9, 0x18, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "request " << int(k.r));
        const uint32_t n = k.r & 0x7F;
        gfx_record(n, 0x2400, 8);
        std::memset(vram_image(), 0, kVramImageBytes);
        cells::b(kGfxRequests + 1) = k.r;
        xr_gfx_requests();
        EXPECT_EQ(cells::b(kGfxRequests + 1), 0);
        EXPECT_EQ(*dma_reg(0x4300), k.mode);
        EXPECT_EQ(*dma_reg(0x4301), ppu_bbus_byte(0x2100 + k.reg));
        EXPECT_EQ(*ppu_reg(0x2115), 0x80);
        EXPECT_EQ(*io_reg(0x420B), 1);
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(vram_word(0x2400 + i), 0x4000 + 0x80 * n + (k.repeated ? 0 : i)) << "word " << i;
        EXPECT_EQ(vram_word(0x2404), 0);
    }
}

// The scroll pages: a page difference of +1 sends record ((page + 1) & 3) + 6,
// of -1 record (page & 3) + 6; the page sent is recorded.
TEST_F(UploadRequestsTest, TheScrollPageSendsTheRecordOfTheNextPage) {
    bank1_words();
    for (uint32_t n = 6; n < 10; ++n) gfx_record(n, static_cast<uint16_t>(0x3000 + 0x100 * n), 2);
    struct Case {
        uint8_t on, page, sent;
        int record;  // -1: none
    };
    const Case cases[] = {{1, 5, 4, 6 + 2}, {1, 5, 6, 6 + 1}, {1, 5, 5, -1}, {0, 5, 4, -1}, {1, 0, 0xFF, 6 + 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "page " << int(k.page) << " sent " << int(k.sent));
        std::memset(vram_image(), 0, kVramImageBytes);
        cells::b(kScrollGfxOn) = k.on;
        cells::b(kScrollPage) = k.page;
        cells::b(kScrollPageSent) = k.sent;
        xr_scroll_gfx_upload();
        for (uint32_t n = 6; n < 10; ++n)
            EXPECT_EQ(vram_word(0x3000 + 0x100 * n), static_cast<int>(n) == k.record ? 0x4000 + 0x80 * n : 0) << n;
        EXPECT_EQ(cells::b(kScrollPageSent), k.record < 0 ? k.sent : k.page);
    }
}

// 1 and 14 only clear the cell; 4-9, 12 and 13 fill 4096 words of 0x0040
// from 0x1000, 0x2000, 0x3000 or 0; 10 and 11 read VRAM 0x7000 on back into
// $7F:1000; 2 and 3 write the 48 bytes of the mode-7 block into the byte map,
// eight a row from word 0x2312, 0x80 apart.
TEST_F(UploadRequestsTest, ClearRequestsFillReadBackOrWriteTheMode7Block) {
    for (uint32_t i = 0; i < 48; ++i) *rom_ptr(0, kMode7Block + i) = static_cast<uint8_t>(0xC0 + i);
    auto fresh_vram = [] {
        for (uint32_t w = 0; w < kVramWords; ++w) vram_put_word(w, static_cast<uint16_t>(w * 3));
    };
    struct Fill {
        uint8_t v;
        int32_t from;  // -1: no fill
    };
    const Fill fills[] = {{1, -1}, {14, -1}, {255, -1}, {4, 0x1000}, {5, 0x1000}, {6, 0x2000},
                          {9, 0x3000}, {12, 0x0000}, {13, 0x0000}};
    for (const Fill& f : fills) {
        SCOPED_TRACE(testing::Message() << "request " << int(f.v));
        fresh_vram();
        cells::b(kVramClearRequest) = f.v;
        xr_vram_clear_request();
        EXPECT_EQ(cells::b(kVramClearRequest), 0);
        for (uint32_t w = 0; w < kVramWords; w += 0x80) {
            const bool filled = f.from >= 0 && w >= static_cast<uint32_t>(f.from) && w < f.from + 0x1000u;
            ASSERT_EQ(vram_word(w), filled ? 0x0040 : static_cast<uint16_t>(w * 3)) << "word " << w;
        }
    }

    fresh_vram();
    std::memset(wram7f(0), 0, kWramBankBytes);
    cells::b(kVramClearRequest) = 11;
    xr_vram_clear_request();
    for (uint32_t i = 0; i < kReadBackBytes / 2; ++i)
        ASSERT_EQ(rd16(wram7f(kReadBackTarget + 2 * i)), static_cast<uint16_t>((kReadBackVram + i) * 3)) << i;
    EXPECT_EQ(*wram7f(kReadBackTarget + kReadBackBytes), 0);
    for (uint32_t w = 0; w < kVramWords; w += 0x40) ASSERT_EQ(vram_word(w), static_cast<uint16_t>(w * 3)) << "VRAM kept";

    std::memset(vram_image(), 0, kVramImageBytes);
    cells::b(kVramClearRequest) = 2;
    xr_vram_clear_request();
    for (uint32_t r = 0; r < 6; ++r)
        for (uint32_t i = 0; i < 10; ++i)
            EXPECT_EQ(vram_image()[kByteTileMap + 0x2312 + 0x80 * r + i], i < 8 ? 0xC0 + 8 * r + i : 0) << r << ", " << i;
    EXPECT_EQ(cells::w(0x0032), 0x2312 + 6 * 0x80);
    EXPECT_EQ(cells::b(0x0034), 0xFF);
}

// While $1EA8 is set, the 2 KB buffer after the channel images goes to VRAM
// word 0x1800 every time; the cell stays.
TEST_F(UploadRequestsTest, TheSpriteBlockIsSentEveryFrameWhileItsCellIsSet) {
    for (uint32_t i = 0; i < kChannelBufferBytes; i += 2) wr16(emu_at(kChannelBuffer + i, 2), 0x7000 + i);
    xr_sprite_block_upload();
    EXPECT_EQ(vram_word(kSpriteBlockVram), 0);
    cells::b(kSpriteBlockRequest) = 1;
    for (int frame = 0; frame < 2; ++frame) {
        std::memset(vram_image(), 0, kVramImageBytes);
        xr_sprite_block_upload();
        for (uint32_t i = 0; i < kChannelBufferBytes / 2; ++i) ASSERT_EQ(vram_word(kSpriteBlockVram + i), 0x7000 + 2 * i);
        EXPECT_EQ(vram_word(kSpriteBlockVram + kChannelBufferBytes / 2), 0);
        EXPECT_EQ(cells::b(kSpriteBlockRequest), 1);
    }
}

TEST_F(UploadRequestsTest, TheMapBufferGoesToItsAddressWhenAsked) {
    for (uint32_t i = 0; i < kMapBufferBytes; i += 2) wr16(wram7f(kMapBuffer + i), 0x0900 + i / 2);
    cells::set_w(kMapBufferVram, 0x5C00);
    cells::set_w(kMapBufferBytesCell, 0x0100);
    xr_map_buffer_upload();
    EXPECT_EQ(vram_word(0x5C00), 0);
    cells::b(kMapBufferGo) = 3;
    xr_map_buffer_upload();
    EXPECT_EQ(cells::b(kMapBufferGo), 0);
    for (uint32_t i = 0; i < 0x80; ++i) ASSERT_EQ(vram_word(0x5C00 + i), 0x0900 + i);
    EXPECT_EQ(vram_word(0x5C80), 0);
}

// The mode-7 map request m: the record through $8983 / $8984, a word a source
// byte (minus 64) for 32 of every 128 bytes.
TEST_F(UploadRequestsTest, TheMode7MapRequestSendsItsRecordsBytes) {
    *rom_ptr(0, kMode7RecordOffsets + 2) = 9;
    const uint8_t record[7] = {0x00, 0x01, 0x00, 0x90, 0x01, 0x40, 0x00};  // byte 0x100, $01:9000, 64 words
    for (int i = 0; i < 7; ++i) *rom_ptr(0, kMode7Records + 9 + i) = record[i];
    for (uint32_t i = 0; i < 256; ++i) *rom_ptr(1, 0x9000 + i) = static_cast<uint8_t>(0x50 + i % 64);
    cells::b(kMode7MapRequest) = 2;
    xr_mode7_map_upload();
    EXPECT_EQ(cells::b(kMode7MapRequest), 0);
    EXPECT_EQ(rd16(vram_image() + 0x100), 0x10);
    EXPECT_EQ(rd16(vram_image() + 0x100 + 2 * 31), 0x10 + 31);
    EXPECT_EQ(rd16(vram_image() + 0x100 + 2 * 32), static_cast<uint16_t>(0x50 + 0 - 64)) << "source byte 128";
    xr_mode7_map_upload();  // no request: nothing
}

}  // namespace
}  // namespace morevant::test
