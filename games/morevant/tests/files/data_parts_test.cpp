// The data file's parts as the port loads them: the fixed images of a full
// start (and the video-memory backing store they fill), the data parts with
// their areas and the current part, and TIM uploads with and without a
// palette, refused when damaged.
#include "games/morevant/port/files/data_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/video_tables.h"
#include "games/morevant/port/files/stage_setup.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"
#include "games/morevant/tests/files/files_fixture.h"
#include "tools/testdisc/le_bytes.h"

namespace morevant::test {
namespace {

std::vector<uint16_t> vram_rect(int16_t x, int16_t y, int16_t w, int16_t h) {
    std::vector<uint16_t> out(size_t(w) * h);
    const PsxRect r{x, y, w, h};
    psx_vram_store_image(&r, out.data());
    return out;
}

TEST_F(FilesTest, TheFixedImagesFillTheROMImageAndTheBackingStore) {
    run_on_test_disc([] {
        load_fixed_images();
        const std::vector<uint8_t> part0 = writer::data_file_part(kPartProgramImage);
        const std::vector<uint8_t> part28 = writer::data_file_part(kPartBankHeaders);
        EXPECT_EQ(std::memcmp(emu_at(kRomImage), part0.data(), part0.size()), 0) << "part 0 from 0x110000";
        // The 256 x 384 rectangle at (768, 0) reads back EmuMemory from 0x150000.
        const std::vector<uint16_t> backing = vram_rect(768, 0, 256, 384);
        EXPECT_EQ(std::memcmp(backing.data(), emu_at(kVramBacking), kVramBackingBytes), 0);
        // Lines 384 on hold part 28: the bank header n (n >= 1) at line 380 + 4 n.
        const std::vector<uint16_t> headers = vram_rect(768, 384, 256, 40);
        EXPECT_EQ(std::memcmp(headers.data(), part28.data(), part28.size()), 0);
        const std::vector<uint16_t> header3 = vram_rect(768, 380 + 4 * 3, 256, 4);
        EXPECT_EQ(std::memcmp(header3.data(), part28.data() + 2 * kSectorBytes, kSectorBytes), 0);
        uint64_t bytes = 0;
        for (uint32_t n : data_file_reads()) bytes += n;
        EXPECT_EQ(bytes, part28.size() + part0.size()) << "part 28, then part 0, each once";
    });
}

// Part 0 carries our graphics request records at ROM $00:8871 + o, whose
// last five bytes are the table transfer's entry at $8873 + o: after a full
// start's loads, requests 0 and 1 move our data from ROM bank 1 into the VRAM
// image, one after the other from the address set.
TEST_F(FilesTest, ThePartZeroImageCarriesTheGraphicsRequestRecordsAtTheirAddress) {
    run_on_test_disc([] {
        load_fixed_images();
        *dma_reg(0x4300) = 1;  // words in turn
        vram_address_set(0x2000);
        dma_table_entry(writer::gfx_record_offset(0));
        dma_table_entry(writer::gfx_record_offset(1));
        const uint32_t words = (0x400 + 0x20) / 2;
        int wrong = 0;
        for (uint32_t i = 0; i < words; ++i)
            if (vram_word(0x2000 + i) != writer::transfer_data_word(i) && ++wrong <= 4)
                ADD_FAILURE() << "VRAM word " << std::hex << 0x2000 + i << ": " << vram_word(0x2000 + i);
        EXPECT_EQ(vram_address(), 0x2000 + 0x400 / 2 + 0x20 / 2) << "512 words, then 16";
        EXPECT_EQ(vram_word(0x2000 + words), 0) << "nothing past the two";
    });
}

TEST_F(FilesTest, DataPartsGoToTheirAreasAndTheCurrentPartIsNotReadAgain) {
    run_on_test_disc([] {
        load_data_part(3);
        const std::vector<uint8_t> part17 = writer::data_file_part(kPartFirstDataPart + 3);
        EXPECT_EQ(std::memcmp(emu_at(kDataPartArea), part17.data(), part17.size()), 0);
        EXPECT_EQ(current_data_part, 3);
        load_data_part(3);
        EXPECT_EQ(data_file_reads().size(), 1u) << "load_data_part (3) twice reads the file once";
        load_data_part(0);
        load_data_part(0);
        EXPECT_EQ(data_file_reads().size(), 3u) << "load_data_part (0) reads every time";
        EXPECT_EQ(current_data_part, 0);
        const std::vector<uint8_t> part14 = writer::data_file_part(kPartFirstDataPart);
        EXPECT_EQ(std::memcmp(emu_at(kDataPart0Area), part14.data(), kDataPart0AreaBytes), 0);
        // The largest data part fills its area to the bank-header cell.
        *emu_at(kBankHeaderCell) = 0x42;
        load_data_part(1);
        EXPECT_EQ(data_file_reads().back(), kDataPartAreaBytes);
        EXPECT_EQ(*emu_at(kBankHeaderCell), 0x42);
        // A number that names no part loads nothing and keeps the current one.
        for (int32_t n : {-1, 19, 200}) load_data_part(n);
        EXPECT_EQ(data_file_reads().size(), 4u);
        EXPECT_EQ(current_data_part, 1);
    });
}

// The port's per-stage set-up loads data part 2 but on the mode-7 stages 3
// and 4, where it loads the part whose byte 0x3800 (EmuMemory 0x1DE800)
// starts their plane's packed metatile source: the unpack table's entry 34
// makes of it 16 blocks of 16 x 16 metatile bytes at $7F:6000, each with the
// floor metatile (tile 0x20, metatile 8) in its rows 8-11 and the empty
// metatile 0 elsewhere, and 4 KB of zeros after them.
TEST_F(FilesTest, TheModeSevenStagesDataBlockCarriesTheirPlanesMetatileSource) {
    run_on_test_disc([] {
        init_constant_tables();
        for (uint8_t stage : {0, 3, 5, 4}) {
            *wram7e(0x028D) = stage;
            port_stage_setup();
            EXPECT_EQ(current_data_part, stage == 3 || stage == 4 ? 17 : 2) << "stage " << int{stage};
        }
        for (uint32_t a = 0x6000; a < 0x8000; ++a) *wram7f(a) = 0x77;
        *reg_y.w = 34 * 7;
        xr_unpack_entry();
        int wrong = 0;
        for (uint32_t i = 0; i < 0x2000; ++i) {
            const uint32_t row = i / 16 % 16;
            const uint8_t want = i < 0x1000 && row >= 8 && row < 12 ? 0x20 : 0;
            if (*wram7f(0x6000 + i) != want && ++wrong <= 4)
                ADD_FAILURE() << "$7F:" << std::hex << 0x6000 + i << ": " << int{*wram7f(0x6000 + i)};
        }
    });
}

// The mode-7 stages' name entries 0x70 and 0x7E are also the unpack table's
// offsets of entries 16 and 18, which put their plane's packed 4-bit tiles
// from that same part at $7F:0000: the floor metatile's tiles 0x20, 0x21,
// 0x30 and 0x31 (32 bytes each) have a colour in every pixel, every other
// tile and entry 16's further 0x1800 bytes are zeros.
TEST_F(FilesTest, TheModeSevenStagesDataBlockCarriesTheirPlanesTiles) {
    run_on_test_disc([] {
        init_constant_tables();
        for (const auto& [stage, offset, length] : {std::tuple{3, 0x70, 0x3800u}, std::tuple{4, 0x7E, 0x2000u}}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage);
            *wram7e(0x028D) = static_cast<uint8_t>(stage);
            port_stage_setup();
            for (uint32_t a = 0; a < 0x3808; ++a) *wram7f(a) = 0x77;
            *reg_y.w = static_cast<uint16_t>(offset);
            xr_unpack_entry();
            int wrong = 0;
            for (uint32_t i = 0; i < length; ++i) {
                const uint32_t tile = i / 32;
                const bool floor = tile == 0x20 || tile == 0x21 || tile == 0x30 || tile == 0x31;
                const uint8_t v = *wram7f(i);
                const bool good = floor ? (v & 0x0F) != 0 && (v & 0xF0) != 0 : v == 0;
                if (!good && ++wrong <= 4) ADD_FAILURE() << "$7F:" << std::hex << i << ": " << int{v};
            }
            EXPECT_EQ(*wram7f(length), 0x77) << "the entry's length, no more";
        }
    });
}

// A TIM image: flag, an optional palette block, the pixel block.
std::vector<uint8_t> tim(uint32_t flag, int16_t px, int16_t py, int16_t pw, int16_t ph, int16_t x, int16_t y,
                         int16_t w, int16_t h) {
    std::vector<uint8_t> t;
    testdisc::append_le32(t, 0x10);
    testdisc::append_le32(t, flag);
    const auto block = [&](int16_t bx, int16_t by, int16_t bw, int16_t bh, uint16_t first) {
        testdisc::append_le32(t, 12u + uint32_t(bw) * bh * 2);
        for (int16_t v : {bx, by, bw, bh}) testdisc::append_le16(t, static_cast<uint16_t>(v));
        for (int i = 0; i < bw * bh; ++i) testdisc::append_le16(t, static_cast<uint16_t>(first + i));
    };
    if (flag & 8) block(px, py, pw, ph, 0x0100);
    block(x, y, w, h, 0x2000);
    return t;
}

TEST_F(FilesTest, TimUploadsLoadTheImageAndAPaletteNotAtTheOrigin) {
    harness::run_console([] {
        // 16 colours at (32, 480): id 480 * 64 + 2.
        const std::vector<uint8_t> with16 = tim(0x08, 32, 480, 16, 1, 320, 10, 4, 2);
        ASSERT_EQ(upload_tim_bounded(with16.data(), uint32_t(with16.size())), 0);
        EXPECT_EQ(vram_rect(320, 10, 4, 2), (std::vector<uint16_t>{0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                                                  0x2006, 0x2007}));
        const uint16_t* row = mira2::clut_row(480 * 64 + 2);
        EXPECT_EQ(row[0], 0x8100) << "colours keep bit 15 set";
        EXPECT_EQ(row[15], 0x810F);
        // 256 colours for flag bit 0.
        const std::vector<uint8_t> with256 = tim(0x09, 0, 500, 256, 1, 400, 0, 2, 1);
        ASSERT_EQ(upload_tim_bounded(with256.data(), uint32_t(with256.size())), 0);
        EXPECT_EQ(mira2::clut_row(500 * 64)[0], 0x8100);
        EXPECT_EQ(mira2::clut_row(500 * 64 + 15)[15], 0x81FF);
        // A palette at (0, 0) is not loaded.
        const std::vector<uint8_t> origin = tim(0x08, 0, 0, 16, 1, 330, 10, 1, 1);
        ASSERT_EQ(upload_tim_bounded(origin.data(), uint32_t(origin.size())), 0);
        EXPECT_EQ(mira2::clut_row(0)[0], 0);
        EXPECT_EQ(vram_rect(330, 10, 1, 1)[0], 0x2000);
        // No palette: the direct-colour image alone.
        const std::vector<uint8_t> plain = tim(0x02, 0, 0, 0, 0, 340, 20, 2, 1);
        ASSERT_EQ(upload_tim_bounded(plain.data(), uint32_t(plain.size())), 0);
        EXPECT_EQ(vram_rect(340, 20, 2, 1), (std::vector<uint16_t>{0x2000, 0x2001}));
        // An image at an odd address loads the same.
        std::vector<uint8_t> odd(plain.size() + 1);
        std::memcpy(odd.data() + 1, plain.data(), plain.size());
        const PsxRect clear{340, 20, 2, 1};
        const uint16_t zero[2] = {};
        psx_vram_load_image(&clear, zero);
        ASSERT_EQ(upload_tim_bounded(odd.data() + 1, uint32_t(plain.size())), 0);
        EXPECT_EQ(vram_rect(340, 20, 2, 1), (std::vector<uint16_t>{0x2000, 0x2001}));
    });
}

TEST_F(FilesTest, DamagedTimImagesAreRefusedWholeAndLoadNothing) {
    harness::run_console([] {
        const std::vector<uint8_t> good = tim(0x08, 16, 490, 16, 1, 600, 30, 8, 4);
        struct Case {
            const char* what;
            std::vector<uint8_t> bytes;
        };
        std::vector<Case> cases;
        std::vector<uint8_t> b = good;
        b[0] = 0x11;
        cases.push_back({"a first word that is not 0x10", b});
        cases.push_back({"cut inside the pixels", std::vector<uint8_t>(good.begin(), good.end() - 2)});
        cases.push_back({"cut inside the palette", std::vector<uint8_t>(good.begin(), good.begin() + 30)});
        cases.push_back({"a header alone", std::vector<uint8_t>(good.begin(), good.begin() + 8)});
        b = good;
        b[8] = 0xFF, b[9] = 0xFF, b[10] = 0xFF, b[11] = 0x7F;  // the palette block's length past the image
        cases.push_back({"a block longer than the image", b});
        b = good;
        b[8 + 12 + 32 + 10] = 0xFF, b[8 + 12 + 32 + 11] = 0x7F;  // the pixel block's height
        cases.push_back({"a rectangle larger than its block", b});
        b = good;
        b[8 + 12 + 32 + 8] = 0xF0, b[8 + 12 + 32 + 9] = 0xFF;  // a negative width
        cases.push_back({"a negative width", b});
        for (const Case& c : cases) {
            EXPECT_EQ(upload_tim_bounded(c.bytes.data(), uint32_t(c.bytes.size())), -1) << c.what;
            EXPECT_EQ(vram_rect(600, 30, 8, 4), std::vector<uint16_t>(32, 0)) << c.what;
            EXPECT_EQ(mira2::clut_row(490 * 64 + 1)[0], 0) << c.what;
        }
        EXPECT_EQ(upload_tim_bounded(good.data(), uint32_t(good.size())), 0);
        EXPECT_EQ(vram_rect(600, 30, 8, 4)[31], 0x2000 + 31);
        // In EmuMemory an image is bounded by its region: one whose pixels
        // would run past the end of work RAM $7F is refused.
        uint8_t* at = emu_at(kWram7F + kWramBankBytes - good.size() + 4);
        std::memcpy(at, good.data(), good.size() - 4);
        EXPECT_EQ(upload_tim(at), -1);
        std::memcpy(emu_at(kWram7F), good.data(), good.size());
        EXPECT_EQ(upload_tim(emu_at(kWram7F)), 0);
    });
}

}  // namespace
}  // namespace morevant::test
